#include "game/TextFile.h"

#include <stdio.h>  // getc_unlocked: the file is only ever read from one thread

namespace zurvo {

namespace {
constexpr int kCtrlZ = 0x1A;
}

TextFile::~TextFile() { close(); }

void TextFile::bind(std::string name) {
  close();
  name_ = std::move(name);
}

void TextFile::reset() {
  close();
  ended_ = false;
  if (name_.empty()) return;
  file_ = std::fopen(name_.c_str(), "rb");
  if (file_ != nullptr) {
    // The list is read many times per turn; a large buffer keeps each scan to a few reads.
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  }
}

int TextFile::peekByte() {
  if (file_ == nullptr || ended_) return EOF;
  const int c = getc_unlocked(file_);
  if (c == EOF || c == kCtrlZ) {
    ended_ = true;
    return EOF;
  }
  std::ungetc(c, file_);
  return c;
}

bool TextFile::eof() { return peekByte() == EOF; }

void TextFile::readLine(std::string& line) {
  line.clear();
  if (file_ == nullptr || ended_) return;
  for (;;) {
    const int c = getc_unlocked(file_);
    if (c == EOF || c == kCtrlZ) {
      ended_ = true;
      return;
    }
    if (c == '\n') return;
    if (c == '\r') {
      const int next = getc_unlocked(file_);
      if (next == '\n') return;
      if (next != EOF) std::ungetc(next, file_);
      // A lone CR is kept as part of the line.
    }
    line += static_cast<char>(c);
  }
}

void TextFile::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  ended_ = false;
}

}  // namespace zurvo
