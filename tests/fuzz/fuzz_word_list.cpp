// libFuzzer target: the bytes are the word list. A new game reads it and the computer takes one
// turn after a pass; the board must hold only capitals, blanks and its edge throughout.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WorkFolder.h"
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zurvo::fuzz::enterWorkFolder();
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
