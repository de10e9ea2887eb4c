// The saved game in the browser's storage (the page's localStorage, one record under one key).
// Storage that is refused (private browsing, a policy) or full leaves the game without a saved
// one: reading gives "" and writing does nothing. A record is written whole in one call, so two
// tabs of the game never mix their records: the last one written stands.
#pragma once

#include <string>

namespace zurvo::web {

// The saved record, or "" when there is none or storage is refused.
std::string savedGame();
// Saves `record` in place of the saved one; "" removes it.
void keepGame(const std::string& record);

}  // namespace zurvo::web
