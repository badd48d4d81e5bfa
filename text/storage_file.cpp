#include "text/storage_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "text/printable_text.h"
#include "text/run_stop.h"

namespace veltramond {
namespace {

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

StorageFile::StorageFile(std::filesystem::path dir, std::filesystem::path guarded)
    : dir_(std::move(dir)), guarded_(std::move(guarded)) {}

StorageFile::~StorageFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void StorageFile::openFor(const std::string& name) {
  const std::filesystem::path path = dir_ / name;
  if (sameFile(path, guarded_)) {
    throw RunStop("Storage file '" + printable(name) +
                  "' cannot be opened: it is the defaults file");
  }
  struct stat info {};
  if (file_ != nullptr && ::stat(path.c_str(), &info) == 0 && info.st_dev == device_ &&
      info.st_ino == inode_) {
    return;
  }
  close();
  name_ = name;
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) fail("cannot be opened", errno);
  if (::fstat(fileno(file_), &info) == 0) {
    device_ = info.st_dev;
    inode_ = info.st_ino;
  }
}

void StorageFile::write(std::string_view bytes) {
  if (file_ == nullptr) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    fail("cannot be written", errno);
  }
}

void StorageFile::flush() {
  if (file_ != nullptr && std::fflush(file_) != 0) fail("cannot be written", errno);
}

void StorageFile::close() {
  if (file_ == nullptr) return;
  std::FILE* file = std::exchange(file_, nullptr);
  const bool flushed = std::fflush(file) == 0;
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) fail("cannot be written", flushed ? errno : error);
}

void StorageFile::fail(const char* what, int error) {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  throw RunStop("Storage file '" + printable(name_) + "' " + what + ": " + std::strerror(error));
}

}  // namespace veltramond
