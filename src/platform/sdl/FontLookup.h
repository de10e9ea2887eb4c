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

// Whether fontconfig lists the Cyrillic capitals А..Я, the game's letters, for a face.
bool holdsCyrillicCapitals(const FcPattern* face);

// Whether the face, opened at a size, draws every capital А..Я and every Latin letter of the
// key legend with an advance of exactly one character cell (CharWidth). The face itself is
// asked: fontconfig's answer to "spacing=mono" copies the request into its match, so a
// proportional face would pass a check of the match's spacing.
bool hasGridAdvance(TTF_Font* font);

// Looks up "courier new", then any fixed-pitch face, and answers the first whose face serves
// the grid (see openGridFont). SDL_ttf must be started.
std::optional<FontFile> findGridFont();

// Opens the face at the largest pixel size whose advance is one character cell (CharWidth) and
// whose height fits one text line (LineHeight), if every letter the screen shows has that
// advance at that size (hasGridAdvance); nullptr otherwise.
TTF_Font* openGridFont(const FontFile& file);

}  // namespace zurvo::sdl
