// A text file read line by line like a text file of the classic run-time library:
// bind a name, open at the first line, read a line, test for the end, close. Errors are never
// reported: a file that cannot be opened simply has no lines.
#pragma once

#include <cstdio>
#include <string>

namespace zurvo {

class TextFile {
 public:
  TextFile() = default;
  // A copy is bound to the same name and closed: every reader opens the file again from its
  // first line, so an open handle carries nothing that a copy would need.
  TextFile(const TextFile& other) : name_(other.name_) {}
  TextFile& operator=(const TextFile& other) {
    if (this != &other) {
      close();
      name_ = other.name_;
    }
    return *this;
  }
  ~TextFile();

  // Attaches the handle to a file name; the name stays attached until the next bind.
  void bind(std::string name);
  // Positions the handle at the first line, closing it first when it is open. A missing or
  // unreadable file leaves the handle closed and gives no error.
  void reset();
  // Reads the rest of the current line (without its CR LF or LF) and moves to the next line.
  // At the end of the file, or when the handle is closed, the line is empty.
  void readLine(std::string& line);
  // True when no character is left before the end of the file or before a Ctrl-Z (0x1A);
  // always true while the handle is closed.
  bool eof();
  // Closes the handle; closing a closed handle does nothing.
  void close();

  bool isOpen() const { return file_ != nullptr; }

 private:
  int peekByte();

  std::string name_;
  std::FILE* file_ = nullptr;
  bool ended_ = false;  // a Ctrl-Z or the end of the file has been reached
};

}  // namespace zurvo
