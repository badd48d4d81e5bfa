// Rows computed on worker threads and written in input order: a row is
// written as soon as it and every row before it are done, and every row
// handed over is written before the input is read again. At most a window
// of rows (four per worker) is in flight, so that the memory stays bounded
// whatever the input's length.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "batch/csv_text.h"

namespace veltramond::batch {

class OrderedRows {
 public:
  // Appends the row of a record to the text; returns whether it was
  // computed. Called on the workers, at the same time for different rows.
  using Compute = std::function<bool(const CsvRecord&, std::string&)>;
  // Writes the text and empties it (may throw); called under the lock, on
  // any thread.
  using Write = std::function<void(std::string&)>;

  // Starts `workers` threads (at least 2: one row at a time needs none);
  // `header` is written before the first row.
  OrderedRows(unsigned workers, Compute compute, Write write, std::string header);
  ~OrderedRows();
  OrderedRows(const OrderedRows&) = delete;
  OrderedRows& operator=(const OrderedRows&) = delete;

  // Hands a record to the workers; waits while the window is full.
  // Rethrows a worker's exception.
  void add(CsvRecord record);
  // Waits for the rows in flight and writes them: before the input is read
  // again, which may wait for its writer, so that every row of the lines
  // read so far stands in the output meanwhile.
  void writeAll();
  // Waits for every row and writes the rest; rethrows a worker's exception.
  // Returns whether every row was computed.
  bool finish();

 private:
  struct Slot {
    CsvRecord record;
    std::string text;
    bool computed = false;
    bool done = false;
  };

  void work();
  void writeDone();  // under the lock
  void stop();
  void rethrow();  // under the lock

  Compute compute_;
  Write write_;
  std::size_t window_;
  std::mutex mutex_;
  std::condition_variable work_;   // a slot to take, or the end
  std::condition_variable space_;  // a slot written, or an error
  std::deque<Slot> slots_;         // from the first row not yet written
  std::size_t nextToTake_ = 0;     // index in slots_
  std::string pending_;            // done, in order, not yet written
  bool allComputed_ = true;
  bool stopping_ = false;
  std::exception_ptr error_;
  std::vector<std::thread> workers_;
};

}  // namespace veltramond::batch
