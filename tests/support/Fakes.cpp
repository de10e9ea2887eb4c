/*
 * Gives tests a throwaway working folder, with or without a word list, and builds word lists and
 * clock times for them. Constructing a WordListDir changes the current folder of the whole
 * process, and its destructor goes back and deletes the folder. Nested objects must therefore end
 * in reverse order.
 */
#include "Fakes.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/Encoding.h"

namespace zurvo::testing {

namespace fs = std::filesystem;

namespace {
std::string makeTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "zurvo-test-XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return tmpl;
}
}  // namespace

WordListDir::WordListDir() : dir_(makeTempDir()), previous_(fs::current_path().string()) {
  fs::current_path(dir_);
}

WordListDir::WordListDir(const std::vector<std::string>& lines) : WordListDir() {
  std::ofstream out(fs::path(dir_) / "ZURVOD.TXT", std::ios::binary);
  for (const auto& l : lines) out << l << "\r\n";
}

WordListDir WordListDir::withBytes(const std::string& bytes) {
  WordListDir d;
  std::ofstream out(fs::path(d.dir_) / "ZURVOD.TXT", std::ios::binary);
  out << bytes;
  return d;
}

WordListDir::WordListDir(WordListDir&& other) noexcept
    : dir_(std::move(other.dir_)), previous_(std::move(other.previous_)) {
  // An empty dir_ marks an object that owns no folder, so only the move's target restores and
  // deletes.
  other.dir_.clear();
}

WordListDir::~WordListDir() {
  if (dir_.empty()) return;
  std::error_code ec;
  // Leaves the folder before deleting it; the error code keeps the destructor from throwing.
  fs::current_path(previous_, ec);
  fs::remove_all(dir_, ec);
}

std::vector<std::string> wordListWithStartWord(const std::string& five,
                                               const std::vector<std::string>& head) {
  std::vector<std::string> lines = head;
  const std::string filler = w("ЖЖЖЖЖЖ");
  while (lines.size() < 999) lines.push_back(filler);
  while (lines.size() < 1999) lines.push_back(five);
  return lines;
}

std::string bundledWordListPath() { return std::string(ZURVO_DATA_DIR) + "/ZURVOD.TXT"; }

}  // namespace zurvo::testing

namespace zurvo::testing {

std::deque<std::string> timesWithSeconds(const std::vector<int>& seconds) {
  std::deque<std::string> times;
  for (int s : seconds) {
    // Eight characters and the closing NUL: 7 gives "12:34:07".
    char text[9];
    std::snprintf(text, sizeof text, "12:34:%02d", s);
    times.emplace_back(text);
  }
  return times;
}

}  // namespace zurvo::testing
