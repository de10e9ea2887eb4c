// The saved game in the browser's storage (the page's localStorage, one record under one key).
// Storage that is refused (private browsing, a policy) or full leaves the game without a saved
// one: reading gives "" and writing does nothing. A record is written whole in one call, so two
// tabs of the game never mix their records: the last one written stands.
#pragma once

#include <string>

#include "game/SavedGame.h"

namespace zurvo::web {

// The saved record, or "" when there is none or storage is refused.
std::string savedGame();
// Saves `record` in place of the saved one; "" removes it (when it is the one this page saved).
// A record the browser cannot store removes this page's older one, and the page says that the
// game is not being kept.
void keepGame(const std::string& record);
// Keeps `record` as the game the player may bring back; "" drops it.
void setAsideGame(const std::string& record);
// Both, as the keeper decided.
void keep(const KeptRecords& records);

}  // namespace zurvo::web
