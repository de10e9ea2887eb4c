// Finding and opening the fixed-pitch font of the character grid.
#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace zurvo::sdl {

// The face the screen is drawn in; fontconfig answers with its metric twin where the face
// itself is not installed (Liberation Mono on Debian).
inline constexpr const char* GridFontFamily = "courier new";

struct FontFile {
  std::string path;
  int index = 0;  // face index inside a font collection
};

// A face serves the grid when every character has the same advance and it holds the Cyrillic
// capitals А..Я, the game's letters.
bool servesGrid(const FcPattern* face);

// Looks up "courier new", then any fixed-pitch face, and answers the first that serves the grid.
std::optional<FontFile> findGridFont();

// Opens the face at the largest pixel size whose advance is one character cell (CharWidth) and
// whose height fits one text line (LineHeight); nullptr when no size does.
TTF_Font* openGridFont(const FontFile& file);

}  // namespace zurvo::sdl
