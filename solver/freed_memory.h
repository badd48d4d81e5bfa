// A program that solves many cross-sections one after another (the batch,
// the benchmarks) calls this once, before its threads start. Each solve
// allocates its dense matrices afresh, megabytes of them; by default the C
// library hands blocks that large back to the system when they are freed,
// and the next solve's first writes to its new pages then fault them in
// again, which cost a quarter of a pair's solve here. Kept, the freed
// memory is reused: the program's resident memory stays at the peak of its
// largest solves in flight instead of falling back between rows.
#pragma once

namespace veltramond {

void keepFreedMemoryForReuse();

}  // namespace veltramond
