#include "platform/sdl/FontLookup.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

#include "platform/Platform.h"

namespace zurvo::sdl {
namespace {

// The best installed match for a fontconfig pattern such as "courier new", if it serves the grid.
std::optional<FontFile> matchServingGrid(const char* name) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (wanted == nullptr) return std::nullopt;
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (match == nullptr) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* path = nullptr;
  int index = 0;
  if (holdsCyrillicCapitals(match) &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FontFile file{reinterpret_cast<const char*>(path), index};
    if (TTF_Font* font = openGridFont(file)) {
      TTF_CloseFont(font);
      found = file;
    }
  }
  FcPatternDestroy(match);
  return found;
}

int advanceOf(TTF_Font* font, Uint32 ch) {
  int advance = 0;
  if (TTF_GlyphMetrics32(font, ch, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return -1;
  return advance;
}

}  // namespace

bool holdsCyrillicCapitals(const FcPattern* face) {
  // fontconfig's getters take a non-const pattern but do not change it.
  auto* p = const_cast<FcPattern*>(face);
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(p, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  for (FcChar32 c = 0x0410; c <= 0x042F; ++c)
    if (!FcCharSetHasChar(chars, c)) return false;
  return true;
}

bool hasGridAdvance(TTF_Font* font) {
  // The Latin letters that the key legend shows: "New", "Esc", "Space", "Sound", "Level".
  constexpr std::string_view LegendLetters = "NewEscSpaceSoundLevel";
  const auto oneCell = [font](Uint32 ch) {
    return TTF_GlyphIsProvided32(font, ch) && advanceOf(font, ch) == CharWidth;
  };
  for (Uint32 ch = 0x0410; ch <= 0x042F; ++ch)
    if (!oneCell(ch)) return false;
  for (char ch : LegendLetters)
    if (!oneCell(static_cast<Uint32>(ch))) return false;
  return true;
}

std::optional<FontFile> findGridFont() {
  if (!FcInit()) return std::nullopt;
  for (const char* name : {GridFontFamily, "monospace:spacing=mono"})
    if (auto file = matchServingGrid(name)) return file;
  return std::nullopt;
}

TTF_Font* openGridFont(const FontFile& file) {
  // Liberation Mono gives an 11-pixel advance and a 22-pixel height at 19 pixels.
  // The advance grows with the size about in proportion, so the search starts a little above
  // the size at which the advance would reach CharWidth + 1, which spares a score of openings
  // at start-up.
  int first = 2 * LineHeight;
  if (TTF_Font* probe = TTF_OpenFontIndex(file.path.c_str(), first, file.index)) {
    const int advance = advanceOf(probe, 'W');
    TTF_CloseFont(probe);
    if (advance > 0) first = std::min(first, first * (CharWidth + 1) / advance + 2);
  }
  for (int size = first; size >= LineHeight / 2; --size) {
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    if (font == nullptr) return nullptr;
    if (advanceOf(font, 'W') == CharWidth && advanceOf(font, 0x0416) == CharWidth &&
        TTF_FontHeight(font) <= LineHeight) {
      if (hasGridAdvance(font)) return font;
      TTF_CloseFont(font);
      return nullptr;
    }
    TTF_CloseFont(font);
  }
  return nullptr;
}

}  // namespace zurvo::sdl
