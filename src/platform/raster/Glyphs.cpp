/*
 * Turns a glyph set into bytes and back. encode() writes the magic, the two cell measures and then
 * width, height and coverage for each of the 256 glyphs. decode() reads the same fields in the
 * same order, so the two must change together.
 */
#include "platform/raster/Glyphs.h"

namespace zurvo::raster {
namespace {

constexpr std::string_view Magic = "ZGLY1";

// Low byte first on every machine; bits above the low 16 are lost. 300 is written as 44, 1.
void put16(std::string& out, int v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// A failed read consumes nothing. Parts are views into the caller's bytes, so decode() copies the
// pixels out.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool take16(int& v) {
    if (in_.size() < 2) return false;
    v = static_cast<unsigned char>(in_[0]) | static_cast<unsigned char>(in_[1]) << 8;
    in_.remove_prefix(2);
    return true;
  }
  bool take(std::size_t n, std::string_view& part) {
    if (in_.size() < n) return false;
    part = in_.substr(0, n);
    in_.remove_prefix(n);
    return true;
  }
  bool done() const { return in_.empty(); }

 private:
  std::string_view in_;
};

}  // namespace

std::string encode(const GlyphSet& set) {
  std::string out(Magic);
  put16(out, set.cellHeight);
  put16(out, set.glyphTop);
  for (const Glyph& g : set.glyphs) {
    put16(out, g.width);
    put16(out, g.height);
    out.append(g.coverage.begin(), g.coverage.end());
  }
  return out;
}

std::optional<GlyphSet> decode(std::string_view bytes) {
  Reader in(bytes);
  std::string_view magic;
  GlyphSet set;
  if (!in.take(Magic.size(), magic) || magic != Magic || !in.take16(set.cellHeight) ||
      !in.take16(set.glyphTop))
    return std::nullopt;
  for (Glyph& g : set.glyphs) {
    std::string_view pixels;
    if (!in.take16(g.width) || !in.take16(g.height) ||
        !in.take(static_cast<std::size_t>(g.width) * g.height, pixels))
      return std::nullopt;
    g.coverage.assign(pixels.begin(), pixels.end());
  }
  // Bytes left after the last glyph also make the input invalid.
  if (!in.done()) return std::nullopt;
  return set;
}

}  // namespace zurvo::raster
