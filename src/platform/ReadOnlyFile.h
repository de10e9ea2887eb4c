// A file opened for reading its bytes as they stand (no text-mode translation of line ends),
// alike on Linux and on Windows. Opening never blocks and takes only a regular file: a folder,
// a FIFO or a device is refused. This is the only place where the word list's reading meets the
// operating system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zurvo {

class ReadOnlyFile {
 public:
  enum class OpenError { None, NotFound, CannotRead, NotRegularFile };

  // What tells one version of a file from another: which file it is, its size and its last
  // change. Two opens of an unchanged file give equal identities.
  struct Identity {
    std::uint64_t device = 0, file = 0;
    std::int64_t size = -1, changedNs = 0;
    friend bool operator==(const Identity&, const Identity&) = default;
  };

  ReadOnlyFile() = default;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile() { close(); }

  // Opens `name` at its first byte, closing first what is open. On success `identity` is the
  // file's.
  OpenError open(const std::string& name, Identity& identity);
  // Up to `size` bytes from the current place; 0 at the end of the file, on an error or when
  // nothing is open.
  std::size_t read(char* into, std::size_t size);
  // Moves the current place to `offset` bytes from the start; false when that fails.
  bool seek(std::int64_t offset);
  void close();
  bool isOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace zurvo
