#include "platform/raster/PictureCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zurvo::raster {
namespace {

constexpr Rect WholePicture{0, 0, ClientWidth, ClientHeight};

Rect intersect(const Rect& a, const Rect& b) {
  const int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
  const int x2 = std::min(a.x + a.w, b.x + b.w), y2 = std::min(a.y + a.h, b.y + b.h);
  if (x2 <= x1 || y2 <= y1) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

Rect unite(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
  const int x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace

Pixel blend(Color font, std::uint8_t alpha, Pixel under) {
  if (alpha == 0) return under;
  const Color d = unpack(under);
  const unsigned a = alpha;
  if (font == colors::White) {
    // White glyphs go through the blitter's unmodulated path: both terms rounded down by a
    // shift, full coverage copied.
    if (a == 255) return pack(font);
    const auto mix = [a](unsigned dc) {
      return static_cast<std::uint8_t>(((dc * (255 - a)) >> 8) + ((255 * a) >> 8));
    };
    return pack({mix(d.r), mix(d.g), mix(d.b)});
  }
  // Coloured glyphs go through the modulating path: the colour scaled by the coverage, the
  // background by the rest, each divided by 255.
  const auto mix = [a](unsigned sc, unsigned dc) {
    return static_cast<std::uint8_t>(sc * a / 255 + (255 - a) * dc / 255);
  };
  return pack({mix(font.r, d.r), mix(font.g, d.g), mix(font.b, d.b)});
}

// The picture starts navy, filled once: zeroing it first as well made up a good part of the
// browser's time to the first picture, where the code still runs unoptimised. What the screen
// shows is not filled at all: the picture starts invalid, so the first takeChanged() copies it
// whole before anything compares with it.
PictureCanvas::PictureCanvas(GlyphSet glyphs)
    : glyphs_(std::move(glyphs)),
      picture_(static_cast<std::size_t>(ClientWidth) * ClientHeight, pack(colors::Navy)),
      shown_(new Pixel[picture_.size()]) {
  markChanged(WholePicture);
}

void PictureCanvas::paintText(Pixel* target, int width, int height, int x, int y,
                              std::string_view cp1251) {
  const Rect text = intersect({x, y, static_cast<int>(cp1251.size()) * CharWidth, cellHeight()},
                              {0, 0, width, height});
  if (text.empty()) return;
  const Pixel brush = pack(brush_);
  for (int row = text.y; row < text.y + text.h; ++row)
    std::fill_n(target + row * width + text.x, text.w, brush);
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    const Glyph& g = glyphs_.glyphs[static_cast<unsigned char>(cp1251[i])];
    if (g.empty()) continue;
    const int gx = x + static_cast<int>(i) * CharWidth, gy = y + glyphs_.glyphTop;
    const Rect drawn = intersect({gx, gy, g.width, g.height}, text);
    for (int row = drawn.y; row < drawn.y + drawn.h; ++row) {
      const std::uint8_t* cover = g.coverage.data() + (row - gy) * g.width - gx;
      Pixel* out = target + row * width;
      for (int col = drawn.x; col < drawn.x + drawn.w; ++col)
        out[col] = blend(font_, cover[col], out[col]);
    }
  }
}

const std::vector<Pixel>& PictureCanvas::cell(unsigned char byte) {
  // The colours as 24 bits each, whatever the pixels' layout.
  const auto rgb = [](Color c) {
    return std::uint64_t{c.r} << 16 | std::uint64_t{c.g} << 8 | std::uint64_t{c.b};
  };
  const std::uint64_t key = byte | rgb(font_) << 8 | rgb(brush_) << 32;
  auto [it, added] = cells_.try_emplace(key);
  if (added) {
    it->second.resize(static_cast<std::size_t>(CharWidth) * cellHeight());
    const char text = static_cast<char>(byte);
    paintText(it->second.data(), CharWidth, cellHeight(), 0, 0, std::string_view(&text, 1));
  }
  return it->second;
}

void PictureCanvas::textOut(int x, int y, std::string_view cp1251) {
  if (cp1251.empty()) return;
  const int h = cellHeight();
  const Rect text{x, y, static_cast<int>(cp1251.size()) * CharWidth, h};
  if (cp1251.size() == 1) {
    // A single character (a star of a pause, a board cell, a key of the alphabet) is a copy of
    // its cell as drawn once before in the same colours: the same pixels, a fraction of the
    // work. Drawn where the picture already holds exactly this cell (a pause's star after the
    // first), it changes nothing and marks nothing for the screen.
    const std::vector<Pixel>& single = cell(static_cast<unsigned char>(cp1251[0]));
    const Rect inside = intersect(text, WholePicture);
    if (inside.empty()) return;
    const auto rowAt = [&](int row) { return picture_.data() + row * ClientWidth + inside.x; };
    const auto cellRow = [&](int row) {
      return single.data() + (row - y) * CharWidth + inside.x - x;
    };
    const std::size_t bytes = static_cast<std::size_t>(inside.w) * sizeof(Pixel);
    int row = inside.y;
    while (row < inside.y + inside.h && std::memcmp(rowAt(row), cellRow(row), bytes) == 0) ++row;
    if (row == inside.y + inside.h) return;
    for (; row < inside.y + inside.h; ++row) std::memcpy(rowAt(row), cellRow(row), bytes);
  } else {
    paintText(picture_.data(), ClientWidth, ClientHeight, x, y, cp1251);
  }
  markChanged(text);
}

void PictureCanvas::plot(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= ClientWidth || y >= ClientHeight) return;
  picture_[static_cast<std::size_t>(y) * ClientWidth + x] = pack(c);
}

void PictureCanvas::line(int x1, int y1, int x2, int y2) {
  // Bresenham's line, both ends included.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    plot(x, y, pen_);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  markChanged({std::min(x1, x2), std::min(y1, y2), dx + 1, -dy + 1});
}

void PictureCanvas::rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const int w = x2 - x1, h = y2 - y1;
  fillRect({x1, y1, w, h}, brush_);
  fillRect({x1, y1, w, 1}, pen_);
  fillRect({x1, y2 - 1, w, 1}, pen_);
  fillRect({x1, y1, 1, h}, pen_);
  fillRect({x2 - 1, y1, 1, h}, pen_);
}

void PictureCanvas::fill(Color c) { fillRect(WholePicture, c); }

void PictureCanvas::fillRect(Rect r, Color c) {
  const Rect inside = intersect(r, WholePicture);
  if (inside.empty()) return;
  const Pixel p = pack(c);
  for (int row = inside.y; row < inside.y + inside.h; ++row)
    std::fill_n(picture_.data() + row * ClientWidth + inside.x, inside.w, p);
  markChanged(inside);
}

void PictureCanvas::markChanged(Rect r) { changed_ = unite(changed_, intersect(r, WholePicture)); }

Color PictureCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= ClientWidth || y >= ClientHeight) return {};
  return unpack(picture_[static_cast<std::size_t>(y) * ClientWidth + x]);
}

std::vector<Rect> PictureCanvas::takeChanged() {
  std::vector<Rect> parts;
  const Rect r = invalid_ ? WholePicture : changed_;
  changed_ = {};
  if (invalid_) {
    invalid_ = false;
    parts.push_back(r);
  } else if (!r.empty()) {
    // Rows that changed join the band above them while that costs fewer pixels than
    // MergeSlackPixels more than the two apart (a part of its own costs the screen a call).
    constexpr long MergeSlackPixels = 2048;
    const auto area = [](const Rect& a) { return static_cast<long>(a.w) * a.h; };
    const auto bytes = static_cast<std::size_t>(r.w) * sizeof(Pixel);
    Rect band;
    for (int y = r.y; y < r.y + r.h; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * ClientWidth + r.x;
      const Pixel* now = picture_.data() + at;
      const Pixel* was = shown_.get() + at;
      if (std::memcmp(now, was, bytes) == 0) continue;
      int first = 0, end = r.w;
      while (now[first] == was[first]) ++first;
      while (now[end - 1] == was[end - 1]) --end;
      const Rect row{r.x + first, y, end - first, 1};
      const Rect joined = unite(band, row);
      if (band.empty() || area(joined) <= area(band) + area(row) + MergeSlackPixels) {
        band = joined;
      } else {
        parts.push_back(band);
        band = row;
      }
    }
    if (!band.empty()) parts.push_back(band);
  }
  for (const Rect& part : parts) {
    const std::size_t at = static_cast<std::size_t>(part.y) * ClientWidth + part.x;
    if (part.w == ClientWidth) {
      // Whole rows lie end to end: one copy (the whole picture at the first call).
      std::copy_n(picture_.data() + at, static_cast<std::size_t>(part.h) * ClientWidth,
                  shown_.get() + at);
      continue;
    }
    for (int row = 0; row < part.h; ++row)
      std::copy_n(picture_.data() + at + static_cast<std::size_t>(row) * ClientWidth, part.w,
                  shown_.get() + at + static_cast<std::size_t>(row) * ClientWidth);
  }
  return parts;
}

}  // namespace zurvo::raster
