#include "platform/web/SavedGameStore.h"

#include <emscripten.h>

#include <vector>

namespace zurvo::web {
namespace {

// clang-format off
// The page reads the record once (the program waits for its answer) and hands out its UTF-8
// bytes: first their number, then the bytes themselves, so that a record another tab writes in
// between cannot cut this one.
EM_ASYNC_JS(int, jsSavedGameBytes, (), {
  ZurvoPage.savedGameText = await ZurvoPage.savedGame();
  return lengthBytesUTF8(ZurvoPage.savedGameText);
});
EM_JS(void, jsCopySavedGame, (char* out, int size), {
  stringToUTF8(ZurvoPage.savedGameText, out, size);
  delete ZurvoPage.savedGameText;
});
EM_JS(void, jsKeepGame, (const char* record), { ZurvoPage.keepGame(UTF8ToString(record)); });
EM_JS(void, jsSetAsideGame, (const char* record), {
  ZurvoPage.setAsideGame(UTF8ToString(record));
});
// clang-format on

}  // namespace

std::string savedGame() {
  const int n = jsSavedGameBytes();
  if (n <= 0) return {};
  std::vector<char> bytes(static_cast<std::size_t>(n) + 1);
  jsCopySavedGame(bytes.data(), n + 1);
  return std::string(bytes.data(), static_cast<std::size_t>(n));
}

void keepGame(const std::string& record) { jsKeepGame(record.c_str()); }

void setAsideGame(const std::string& record) { jsSetAsideGame(record.c_str()); }

void keep(const KeptRecords& records) {
  if (records.setAside) setAsideGame(*records.setAside);
  if (records.game) keepGame(*records.game);
}

}  // namespace zurvo::web
