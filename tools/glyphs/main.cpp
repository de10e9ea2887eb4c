// zurvo-glyphs: bakes the grid font's glyphs, as the desktop renders them, into a file for the
// web edition, which has neither the font renderer nor the font lookup.
//
//   zurvo-glyphs OUT.cpp   a C++ source defining the bytes (see platform/web/GlyphData.h)
//   zurvo-glyphs OUT       the bytes themselves
//
// It prints the path of the font file it used.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/sdl/FontLookup.h"
#include "platform/sdl/GlyphRendering.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zurvo-glyphs OUT[.cpp]\n");
    return 2;
  }
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "zurvo-glyphs: cannot start the font renderer: %s\n", TTF_GetError());
    return 1;
  }
  const auto file = zurvo::sdl::findGridFont();
  TTF_Font* font = file ? zurvo::sdl::openGridFont(*file) : nullptr;
  if (font == nullptr) {
    std::fprintf(stderr, "zurvo-glyphs: no grid font (install fonts-liberation)\n");
    return 1;
  }
  const std::string bytes = zurvo::raster::encode(zurvo::sdl::renderGlyphs(font));
  TTF_CloseFont(font);
  TTF_Quit();

  const std::string out = argv[1];
  std::ofstream f(out, std::ios::binary);
  if (out.size() > 4 && out.ends_with(".cpp")) {
    f << "// Made by zurvo-glyphs from " << file->path << "; do not edit.\n"
      << "#include \"platform/web/GlyphData.h\"\n\n"
      << "namespace zurvo::web {\n\nconst unsigned char GlyphBytes[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i)
      f << (i % 24 == 0 ? "\n" : "") << static_cast<int>(static_cast<unsigned char>(bytes[i]))
        << ',';
    f << "\n};\nconst std::size_t GlyphByteCount = sizeof GlyphBytes;\n\n}  // namespace "
         "zurvo::web\n";
  } else {
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::printf("%s\n", file->path.c_str());
  if (!f.flush()) {
    std::fprintf(stderr, "zurvo-glyphs: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
