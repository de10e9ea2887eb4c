// libFuzzer target: the bytes are zurvo-search's standard input, read into a board. A board it
// accepts holds only capitals and blanks in its field and the edge around it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/FieldText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto board = zurvo::fieldFromText(zurvo::textLines(input), error);
  if (!board) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    for (const char c : error)
      if (static_cast<unsigned char>(c) < 0x20) std::abort();  // control bytes are escaped
    return 0;
  }
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 7; ++c) {
      const char ch = board->at(r, c);
      const bool edge = r == 1 || r == 7 || c == 1 || c == 7;
      if (edge ? ch != zurvo::EdgeCell : !(ch == zurvo::EmptyCell || zurvo::isCapital(ch)))
        std::abort();
    }
  return 0;
}
