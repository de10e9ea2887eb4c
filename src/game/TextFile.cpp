#include "game/TextFile.h"

#include <algorithm>

namespace zurvo {

namespace {
constexpr int CtrlZ = 0x1A;
constexpr std::size_t BufferSize = 1 << 16;
}  // namespace

TextFile::~TextFile() { close(); }

void TextFile::bind(std::string name) {
  close();
  if (name != name_) skips_.clear();
  name_ = std::move(name);
  openError_ = OpenError::NotBound;
}

void TextFile::reset() {
  close();
  ended_ = false;
  cut_ = false;
  if (name_.empty()) {
    openError_ = OpenError::NotBound;
    return;
  }
  ReadOnlyFile::Identity now;
  switch (file_.open(name_, now)) {
    case ReadOnlyFile::OpenError::None: break;
    case ReadOnlyFile::OpenError::NotFound: openError_ = OpenError::NotFound; return;
    case ReadOnlyFile::OpenError::CannotRead: openError_ = OpenError::CannotRead; return;
    case ReadOnlyFile::OpenError::NotRegularFile: openError_ = OpenError::NotRegularFile; return;
  }
  if (!(now == identity_)) skips_.clear();
  identity_ = now;
  openError_ = OpenError::None;
  buffer_.resize(BufferSize);
  at_ = end_ = 0;
  bufferStart_ = 0;
}

int TextFile::peek() {
  if (!file_.isOpen()) return -1;
  if (at_ == end_) {
    bufferStart_ += static_cast<std::int64_t>(end_);
    at_ = end_ = 0;
    end_ = file_.read(buffer_.data(), buffer_.size());
    if (end_ == 0) return -1;  // the end, or an error, which ends the file too
  }
  return static_cast<unsigned char>(buffer_[at_]);
}

int TextFile::take() {
  const int c = peek();
  if (c >= 0) ++at_;
  return c;
}

void TextFile::seek(std::int64_t to) {
  if (to >= bufferStart_ && to <= bufferStart_ + static_cast<std::int64_t>(end_)) {
    at_ = static_cast<std::size_t>(to - bufferStart_);
    return;
  }
  if (!file_.seek(to)) {
    ended_ = true;
    return;
  }
  bufferStart_ = to;
  at_ = end_ = 0;
}

bool TextFile::eof() {
  if (!file_.isOpen() || ended_) return true;
  const int c = peek();
  if (c < 0 || c == CtrlZ) ended_ = true;
  return ended_;
}

void TextFile::skipRestOfLine() {
  const std::int64_t from = offset();
  if (const auto known = skips_.find(from); known != skips_.end()) {
    if (known->second < 0)
      ended_ = true;
    else
      seek(known->second);
    return;
  }
  for (;;) {
    const int c = take();
    if (c < 0 || c == CtrlZ) {
      ended_ = true;
      skips_[from] = -1;
      return;
    }
    if (c == '\n') {
      skips_[from] = offset();
      return;
    }
  }
}

void TextFile::readLine(std::string& line) {
  line.clear();
  cut_ = false;
  if (!file_.isOpen() || ended_) return;
  for (;;) {
    // The bytes of the line that stand in the buffer and need no second look (no line end, no
    // Ctrl-Z, room left in the line) go over in one piece; the byte after them takes the way
    // below, byte by byte.
    if (at_ < end_ && line.size() < KeptBytes) {
      const std::size_t stop = std::min(end_, at_ + (KeptBytes - line.size()));
      std::size_t i = at_;
      while (i < stop && buffer_[i] != '\n' && buffer_[i] != '\r' && buffer_[i] != CtrlZ) ++i;
      line.append(buffer_.data() + at_, i - at_);
      at_ = i;
    }
    const int c = take();
    if (c < 0 || c == CtrlZ) {
      ended_ = true;
      return;
    }
    if (c == '\n') return;
    if (c == '\r' && peek() == '\n') {
      take();
      return;
    }
    // A lone CR is kept as part of the line.
    if (line.size() == KeptBytes) {
      cut_ = true;
      // The byte just taken belongs to the part passed over. After a lone CR the look for its LF
      // may have moved the buffer on, or met the end of the file, so the step back goes by the
      // file's offset, not within the buffer.
      seek(offset() - 1);
      skipRestOfLine();
      return;
    }
    line += static_cast<char>(c);
  }
}

void TextFile::close() {
  file_.close();
  ended_ = false;
}

}  // namespace zurvo
