/*
 * Gives tests a temporary current folder with an optional word list, and builds word lists and
 * clock times for them. The current folder belongs to the whole process, so overlapping
 * WordListDir objects must end in reverse order of creation.
 */
#include "Fakes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/Encoding.h"

namespace zurvo::testing {

namespace fs = std::filesystem;

namespace {
// A new folder of a random name: create_directory answers false when the name is taken, so two
// tests never share one.
std::string makeTempDir() {
  std::random_device device;
  const fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "zurvo-test-%08x", static_cast<unsigned>(device()));
    // Errors also give false, so an unwritable base folder reaches the throw after 100 tries.
    std::error_code ec;
    if (fs::create_directory(base / name, ec)) return (base / name).string();
  }
  throw std::runtime_error("cannot make a temporary folder");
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
  // A moved-from string has no guaranteed value; clearing it stops the old object's destructor
  // from deleting the folder.
  other.dir_.clear();
}

WordListDir::~WordListDir() {
  if (dir_.empty()) return;
  std::error_code ec;
  // Leave the folder before deleting it; the error_code overloads keep filesystem errors from
  // throwing out of the destructor.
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
    // Eight characters and the terminating NUL: 7 gives "12:34:07".
    char text[9];
    std::snprintf(text, sizeof text, "12:34:%02d", s);
    times.emplace_back(text);
  }
  return times;
}

}  // namespace zurvo::testing
