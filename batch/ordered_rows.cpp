#include "batch/ordered_rows.h"

#include <utility>

namespace veltramond::batch {

namespace {

constexpr std::size_t rowsPerWorker = 4;

}  // namespace

OrderedRows::OrderedRows(unsigned workers, Compute compute, Write write, std::string header)
    : compute_(std::move(compute)),
      write_(std::move(write)),
      window_(rowsPerWorker * workers),
      pending_(std::move(header)) {
  workers_.reserve(workers);
  try {
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
  } catch (...) {
    stop();
    throw;
  }
}

OrderedRows::~OrderedRows() {
  stop();
}

void OrderedRows::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
}

void OrderedRows::rethrow() {
  if (error_) std::rethrow_exception(error_);
}

void OrderedRows::add(CsvRecord record) {
  std::unique_lock lock(mutex_);
  space_.wait(lock, [&] { return error_ || slots_.size() < window_; });
  rethrow();
  slots_.push_back({std::move(record), {}, false, false});
  lock.unlock();
  work_.notify_one();
}

void OrderedRows::writeAll() {
  std::unique_lock lock(mutex_);
  space_.wait(lock, [&] { return error_ || slots_.empty(); });
  rethrow();
  if (!pending_.empty()) write_(pending_);
}

bool OrderedRows::finish() {
  {
    std::unique_lock lock(mutex_);
    space_.wait(lock, [&] { return error_ || slots_.empty(); });
  }
  stop();
  const std::lock_guard lock(mutex_);
  rethrow();
  if (!pending_.empty()) write_(pending_);
  return allComputed_;
}

void OrderedRows::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || error_ || nextToTake_ < slots_.size(); });
    if (stopping_ || error_) return;
    Slot& slot = slots_[nextToTake_++];  // a deque keeps its elements in place
    lock.unlock();
    std::string text;
    bool computed = false;
    std::exception_ptr error;
    try {
      computed = compute_(slot.record, text);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    if (error) {
      error_ = error;
    } else {
      slot.text = std::move(text);
      slot.computed = computed;
      slot.done = true;
      writeDone();
    }
    space_.notify_all();
    if (error_) {
      work_.notify_all();
      return;
    }
  }
}

void OrderedRows::writeDone() {
  bool moved = false;
  while (!slots_.empty() && slots_.front().done) {
    pending_ += slots_.front().text;
    allComputed_ = allComputed_ && slots_.front().computed;
    slots_.pop_front();
    --nextToTake_;
    moved = true;
  }
  if (!moved) return;
  try {
    write_(pending_);
  } catch (...) {
    error_ = std::current_exception();
  }
}

}  // namespace veltramond::batch
