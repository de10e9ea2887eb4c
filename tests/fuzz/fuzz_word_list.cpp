// libFuzzer target: the bytes are the word list. A new game reads it and the computer takes one
// turn after a pass; the board must hold only capitals, blanks and its edge throughout.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "game/WordList.h"
#include "platform/Headless.h"

namespace {

void checkBoard(const zurvo::BoardGrid& board) {
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 7; ++c) {
      const char ch = board.at(r, c);
      const bool edge = r == 1 || r == 7 || c == 1 || c == 7;
      if (edge ? ch != zurvo::EdgeCell : !(ch == zurvo::EmptyCell || zurvo::isCapital(ch)))
        std::abort();
    }
}

// The folder this process works in, removed with the list in it when the process exits.
std::string workFolder;

void removeWorkFolder() {
  if (workFolder.empty()) return;
  std::remove((workFolder + "/" + zurvo::WordListName).c_str());
  rmdir(workFolder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The game reads ZURVOD.TXT from the current folder: work in a folder of our own, in $TMPDIR
  // like any temporary file. libFuzzer leaves through exit() when its time or run count is up,
  // which removes the folder; after a crash (_Exit) it stays, with the input that crashed.
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
  pattern += "/zurvo-fuzz-XXXXXX";
  std::vector<char> folder(pattern.begin(), pattern.end());
  folder.push_back('\0');
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.data()) != 0) std::abort();
  workFolder = folder.data();
  std::atexit(removeWorkFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (std::FILE* f = std::fopen("ZURVOD.TXT", "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  zurvo::HeadlessPlatform headless;
  zurvo::TForm1 form(headless.platform());
  form.FormCreate();
  checkBoard(form.State.Board);
  form.FormKeyDown(32);  // Space: the player passes, the computer moves
  checkBoard(form.State.Board);
  return 0;
}
