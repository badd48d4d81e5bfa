// The storage file: one report after another, from the first stored report
// of the run until the run ends.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace veltramond {

class StorageFile {
 public:
  // `dir` is the working directory that relative names are taken from;
  // `guarded` names a file that storage must never write (the defaults file).
  StorageFile(std::filesystem::path dir, std::filesystem::path guarded);
  ~StorageFile();
  StorageFile(const StorageFile&) = delete;
  StorageFile& operator=(const StorageFile&) = delete;

  // Makes `name` the file the next report is written into. The file that is
  // already open continues at its end; any other file is created or emptied,
  // and the open one is closed first. Throws RunStop when it cannot be opened.
  void openFor(const std::string& name);

  void write(std::string_view bytes);  // throws RunStop when writing fails
  void flush();                        // throws RunStop when writing fails
  void close();                        // flushes; throws RunStop when that fails
  bool isOpen() const { return file_ != nullptr; }

 private:
  [[noreturn]] void fail(const char* what, int error);

  std::filesystem::path dir_;
  std::filesystem::path guarded_;
  std::FILE* file_ = nullptr;
  std::string name_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace veltramond
