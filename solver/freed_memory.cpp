#include "solver/freed_memory.h"

#include <cstddef>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace veltramond {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Blocks up to the largest glibc allows (32 MiB: at the panel bound the
  // largest matrix is 18 MB) come from the heap instead of their own
  // mappings, and the heap is not trimmed until twice that lies free at
  // its top.
  constexpr int largestFromHeap = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, largestFromHeap);
  mallopt(M_TRIM_THRESHOLD, 2 * largestFromHeap);
#endif
}

}  // namespace veltramond
