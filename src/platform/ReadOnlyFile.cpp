#include "platform/ReadOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zurvo {

#ifdef _WIN32

ReadOnlyFile::OpenError ReadOnlyFile::open(const std::string& name, Identity& identity) {
  close();
  // Looked at first: the C runtime refuses to open a folder with the same error as a file it
  // may not read.
  struct _stat64 before {};
  if (::_stat64(name.c_str(), &before) != 0)
    return errno == EACCES ? OpenError::CannotRead : OpenError::NotFound;
  if ((before.st_mode & _S_IFMT) != _S_IFREG) return OpenError::NotRegularFile;
  // Binary: in text mode the runtime would turn CR LF into LF and stop at Ctrl-Z on its own,
  // and the offsets the reader seeks to would no longer be the file's.
  const int fd = ::_open(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) return errno == ENOENT ? OpenError::NotFound : OpenError::CannotRead;
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    ::_close(fd);
    return OpenError::NotRegularFile;
  }
  const auto wide = [](DWORD high, DWORD low) {
    return static_cast<std::uint64_t>(high) << 32 | static_cast<std::uint64_t>(low);
  };
  identity.device = info.dwVolumeSerialNumber;
  identity.file = wide(info.nFileIndexHigh, info.nFileIndexLow);
  identity.size = static_cast<std::int64_t>(wide(info.nFileSizeHigh, info.nFileSizeLow));
  // The last write time counts 100 ns steps.
  identity.changedNs = static_cast<std::int64_t>(
      wide(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime) * 100);
  fd_ = fd;
  return OpenError::None;
}

std::size_t ReadOnlyFile::read(char* into, std::size_t size) {
  if (fd_ < 0) return 0;
  const int n = ::_read(fd_, into, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

bool ReadOnlyFile::seek(std::int64_t offset) {
  return fd_ >= 0 && ::_lseeki64(fd_, offset, SEEK_SET) >= 0;
}

void ReadOnlyFile::close() {
  if (fd_ >= 0) ::_close(fd_);
  fd_ = -1;
}

#else

ReadOnlyFile::OpenError ReadOnlyFile::open(const std::string& name, Identity& identity) {
  close();
  // Looked at before opening, so that a FIFO or a device is never opened for reading at all.
  struct stat before {};
  if (::stat(name.c_str(), &before) != 0)
    return errno == EACCES ? OpenError::CannotRead : OpenError::NotFound;
  if (!S_ISREG(before.st_mode)) return OpenError::NotRegularFile;
  // Non-blocking all the same, in case the name changed hands between the two looks.
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? OpenError::NotFound : OpenError::CannotRead;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return OpenError::NotRegularFile;
  }
  identity.device = static_cast<std::uint64_t>(st.st_dev);
  identity.file = static_cast<std::uint64_t>(st.st_ino);
  identity.size = static_cast<std::int64_t>(st.st_size);
  identity.changedNs =
      static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  fd_ = fd;
  return OpenError::None;
}

std::size_t ReadOnlyFile::read(char* into, std::size_t size) {
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, into, size);
    if (n < 0 && errno == EINTR) continue;
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }
}

bool ReadOnlyFile::seek(std::int64_t offset) {
  return fd_ >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

void ReadOnlyFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

#endif

}  // namespace zurvo
