// The game reads ZURVOD.TXT from the current folder, so a fuzz target works in a folder of its
// own, made in $TMPDIR like any temporary file. libFuzzer leaves through exit() when its time or
// run count is up, which removes the folder with the list in it; after a crash (_Exit) the folder
// stays, with the input that crashed.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/WordList.h"

namespace zurvo::fuzz {

inline std::string& workFolder() {
  static std::string folder;
  return folder;
}

// Makes the folder and works in it from now on; ends the process when it cannot.
inline void enterWorkFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
  pattern += "/zurvo-fuzz-XXXXXX";
  std::vector<char> folder(pattern.begin(), pattern.end());
  folder.push_back('\0');
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.data()) != 0) std::abort();
  workFolder() = folder.data();
  std::atexit([] {
    std::remove((workFolder() + "/" + WordListName).c_str());
    rmdir(workFolder().c_str());
  });
}

}  // namespace zurvo::fuzz
