// A text file read line by line like a text file of the classic run-time library: bind a name,
// open at the first line, read a line, test for the end, close. Reading never reports an error:
// a file that cannot be opened simply has no lines, and openError() says why.
//
// Opening never blocks and takes only a regular file: a folder, a FIFO or a device has no
// lines. A line is kept up to KeptBytes bytes; the rest of a longer line is passed over without
// being stored, and where such a line ends is remembered for the next scans of the same file,
// so that a scan takes no longer for a very long line than for a line of KeptBytes bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ReadOnlyFile.h"

namespace zurvo {

class TextFile {
 public:
  // Far more than any word of the game (a traced word has at most 10 letters).
  static constexpr std::size_t KeptBytes = 64;

  enum class OpenError { None, NotBound, NotFound, CannotRead, NotRegularFile };

  TextFile() = default;
  // A copy is bound to the same name and closed: every reader opens the file again from its
  // first line, so an open handle carries nothing that a copy would need.
  TextFile(const TextFile& other) : name_(other.name_) {}
  TextFile& operator=(const TextFile& other) {
    if (this != &other) {
      close();
      name_ = other.name_;
      skips_.clear();
    }
    return *this;
  }
  ~TextFile();

  // Attaches the handle to a file name; the name stays attached until the next bind.
  void bind(std::string name);
  // Positions the handle at the first line, closing it first when it is open. A missing,
  // unreadable or irregular file leaves the handle closed and gives no error here.
  void reset();
  // Why the last reset() left the handle closed (None when it opened the file).
  OpenError openError() const { return openError_; }
  // Reads the rest of the current line (without its CR LF or LF) and moves to the next line.
  // At the end of the file, or when the handle is closed, the line is empty. A lone CR is part
  // of the line.
  void readLine(std::string& line);
  // Whether the last line read was longer than KeptBytes (and so was cut).
  bool lineCut() const { return cut_; }
  // True when no character is left before the end of the file or before a Ctrl-Z (0x1A);
  // always true while the handle is closed.
  bool eof();
  // Closes the handle; closing a closed handle does nothing.
  void close();

  bool isOpen() const { return file_.isOpen(); }

 private:
  // The next byte without taking it, or -1 at the end of the data.
  int peek();
  int take();
  // Passes over the rest of a line from the current place, up to and including its line end.
  void skipRestOfLine();
  std::int64_t offset() const { return bufferStart_ + static_cast<std::int64_t>(at_); }
  void seek(std::int64_t to);

  std::string name_;
  ReadOnlyFile file_;
  OpenError openError_ = OpenError::NotBound;
  bool ended_ = false;  // a Ctrl-Z or the end of the file has been reached
  bool cut_ = false;
  std::vector<char> buffer_;
  std::size_t at_ = 0, end_ = 0;
  std::int64_t bufferStart_ = 0;  // file offset of buffer_[0]
  // Overlong lines of the file: where the part that is passed over starts, and where the next
  // line starts (or -1 when the file ends inside the line). Kept while the file is unchanged.
  std::map<std::int64_t, std::int64_t> skips_;
  ReadOnlyFile::Identity identity_;
};

}  // namespace zurvo
