// Draws Zurvo's icon, a letter tile like the ones on the board: a white "З" on a teal tile
// framed in navy. One description of the picture gives both the SVG and the PNG sizes,
// so the scalable icon and the bitmaps always show the same thing.
//
//   zurvo_icon OUTDIR SIZE...   writes OUTDIR/hicolor/scalable/apps/zurvo.svg and
//                               OUTDIR/hicolor/SIZExSIZE/apps/zurvo.png for every SIZE
//   zurvo_icon FILE.ico SIZE... writes a Windows icon with a PNG picture of every SIZE (up to 256)
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The picture is laid out on a 256 by 256 grid; y grows downwards, angles are in degrees
// from the +x axis towards +y (clockwise on the screen, as in SVG).
constexpr double Grid = 256.0;

struct Rgb {
  std::uint8_t r, g, b;
};
constexpr Rgb Navy{0, 0, 128};
constexpr Rgb Teal{0, 128, 128};
constexpr Rgb White{255, 255, 255};

struct RoundedRect {
  double x, y, w, h, radius;
  Rgb fill;
};

struct Point {
  double x, y;
};

// One piece of the letter's pen stroke: a circular arc when sweep is not zero, else the
// straight line from `from` to `to`.
struct StrokePiece {
  Point from, to;
  Point centre{};
  double radius = 0, startDeg = 0, sweepDeg = 0;
};

constexpr RoundedRect Frame{0, 0, 256, 256, 44, Navy};
constexpr RoundedRect Tile{20, 20, 216, 216, 28, Teal};
constexpr double PenWidth = 26;

StrokePiece arc(Point centre, double radius, double startDeg, double sweepDeg) {
  auto at = [&](double deg) {
    const double a = deg * std::numbers::pi / 180.0;
    return Point{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
  };
  return {at(startDeg), at(startDeg + sweepDeg), centre, radius, startDeg, sweepDeg};
}

// "З": a smaller upper bowl and a larger lower bowl, both open to the left, meeting at a
// short tongue in the middle.
std::vector<StrokePiece> letterZe() {
  return {
      arc({124, 92}, 34, 205, 245),
      {{106, 126}, {124, 126}},
      arc({124, 162}, 36, 270, 245),
  };
}

// ---- raster ----------------------------------------------------------------------------

bool insideRoundedRect(const RoundedRect& rr, Point p) {
  const double hx = rr.w / 2, hy = rr.h / 2;
  const double qx = std::abs(p.x - (rr.x + hx)) - (hx - rr.radius);
  const double qy = std::abs(p.y - (rr.y + hy)) - (hy - rr.radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - rr.radius <= 0;
}

double distanceToSegment(Point a, Point b, Point p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  const double t =
      len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double distanceToPiece(const StrokePiece& s, Point p) {
  if (s.sweepDeg == 0) return distanceToSegment(s.from, s.to, p);
  double deg = std::atan2(p.y - s.centre.y, p.x - s.centre.x) * 180.0 / std::numbers::pi;
  double along = std::fmod(deg - s.startDeg, 360.0);
  if (along < 0) along += 360.0;
  if (along <= s.sweepDeg)
    return std::abs(std::hypot(p.x - s.centre.x, p.y - s.centre.y) - s.radius);
  // Beyond the arc's ends the pen leaves round caps.
  return std::min(std::hypot(p.x - s.from.x, p.y - s.from.y),
                  std::hypot(p.x - s.to.x, p.y - s.to.y));
}

// The colour of the picture at one point of the grid, or nothing outside the frame.
bool colourAt(const std::vector<StrokePiece>& letter, Point p, Rgb& out) {
  if (!insideRoundedRect(Frame, p)) return false;
  out = Frame.fill;
  if (insideRoundedRect(Tile, p)) out = Tile.fill;
  for (const auto& piece : letter) {
    if (distanceToPiece(piece, p) <= PenWidth / 2) {
      out = White;
      break;
    }
  }
  return true;
}

// Straight (not premultiplied) RGBA rows, each pixel the average of a grid of samples so
// that edges come out smooth at every size.
std::vector<std::uint8_t> render(int size) {
  const auto letter = letterZe();
  const int samples = size <= 64 ? 8 : 4;
  const double cell = Grid / size;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      double r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Point p{(px + (sx + 0.5) / samples) * cell, (py + (sy + 0.5) / samples) * cell};
          Rgb c{};
          if (!colourAt(letter, p, c)) continue;
          r += c.r, g += c.g, b += c.b, covered += 1;
        }
      }
      auto* out = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      if (covered > 0) {
        out[0] = static_cast<std::uint8_t>(std::lround(r / covered));
        out[1] = static_cast<std::uint8_t>(std::lround(g / covered));
        out[2] = static_cast<std::uint8_t>(std::lround(b / covered));
      }
      out[3] = static_cast<std::uint8_t>(std::lround(255.0 * covered / (samples * samples)));
    }
  }
  return rgba;
}

// ---- PNG -------------------------------------------------------------------------------

void putBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void putChunk(std::string& out, const char (&type)[5], const std::string& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  putBigEndian(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                     static_cast<uInt>(body.size()))));
}

bool encodePng(int size, const std::vector<std::uint8_t>& rgba, std::string& png) {
  // Every row starts with filter type 0 (none); zlib does the compressing.
  std::vector<std::uint8_t> raw;
  raw.reserve(rgba.size() + size);
  const std::size_t stride = static_cast<std::size_t>(size) * 4;
  for (int y = 0; y < size; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgba.begin() + y * stride, rgba.begin() + (y + 1) * stride);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);

  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(size));
  putBigEndian(header, static_cast<std::uint32_t>(size));
  header += std::string{8, 6, 0, 0,
                        0};  // 8 bits per channel, RGBA, deflate, no filter choice, no interlace

  png = "\x89PNG\r\n\x1a\n";
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", "");
  return true;
}

// ---- SVG -------------------------------------------------------------------------------

std::string hex(Rgb c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

std::string number(double v) {
  std::ostringstream s;
  s.precision(2);
  s << std::fixed << v;
  std::string text = s.str();
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string svgRect(const RoundedRect& rr) {
  return "  <rect x=\"" + number(rr.x) + "\" y=\"" + number(rr.y) + "\" width=\"" + number(rr.w) +
         "\" height=\"" + number(rr.h) + "\" rx=\"" + number(rr.radius) + "\" fill=\"" +
         hex(rr.fill) + "\"/>\n";
}

std::string svg() {
  std::string path;
  for (const auto& piece : letterZe()) {
    path += "M" + number(piece.from.x) + " " + number(piece.from.y) + " ";
    if (piece.sweepDeg == 0) {
      path += "L";
    } else {
      path += "A" + number(piece.radius) + " " + number(piece.radius) + " 0 " +
              (piece.sweepDeg > 180 ? "1" : "0") + " 1 ";
    }
    path += number(piece.to.x) + " " + number(piece.to.y) + " ";
  }
  path.pop_back();
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
         "256\">\n"
         "  <title>Zurvo</title>\n" +
         svgRect(Frame) + svgRect(Tile) + "  <path d=\"" + path + "\" fill=\"none\" stroke=\"" +
         hex(White) + "\" stroke-width=\"" + number(PenWidth) +
         "\" stroke-linecap=\"round\"/>\n</svg>\n";
}

bool writeFile(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::cerr << "zurvo_icon: cannot write " << file << "\n";
  return static_cast<bool>(out);
}

// A Windows icon file: a directory of the pictures, each stored as a PNG (Windows Vista and
// later read those); a size of 256 is written as 0 in the directory's one-byte fields.
std::string icoFile(const std::vector<std::pair<int, std::string>>& pngs) {
  std::string out;
  const auto put16 = [&out](unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8 & 0xFF);
  };
  const auto put32 = [&](std::uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  put16(0);
  put16(1);  // an icon, not a cursor
  put16(static_cast<unsigned>(pngs.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pngs.size());
  for (const auto& [size, png] : pngs) {
    out += static_cast<char>(size % 256);
    out += static_cast<char>(size % 256);
    out += '\0';  // no palette
    out += '\0';
    put16(1);   // colour planes
    put16(32);  // bits per pixel
    put32(static_cast<std::uint32_t>(png.size()));
    put32(offset);
    offset += static_cast<std::uint32_t>(png.size());
  }
  for (const auto& picture : pngs) out += picture.second;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: zurvo_icon OUTDIR SIZE... | zurvo_icon FILE.ico SIZE...\n";
    return 2;
  }
  if (std::string(argv[1]).ends_with(".ico")) {
    std::vector<std::pair<int, std::string>> pngs;
    for (int i = 2; i < argc; ++i) {
      const int size = std::atoi(argv[i]);
      std::string png;
      if (size < 1 || size > 256) {
        std::cerr << "zurvo_icon: not a Windows icon size: " << argv[i] << "\n";
        return 2;
      }
      if (!encodePng(size, render(size), png)) return 1;
      pngs.emplace_back(size, std::move(png));
    }
    return writeFile(argv[1], icoFile(pngs)) ? 0 : 1;
  }
  const fs::path hicolor = fs::path(argv[1]) / "hicolor";
  bool ok = writeFile(hicolor / "scalable" / "apps" / "zurvo.svg", svg());
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 1024) {
      std::cerr << "zurvo_icon: not an icon size: " << argv[i] << "\n";
      return 2;
    }
    std::string png;
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    ok = encodePng(size, render(size), png) &&
         writeFile(hicolor / dir / "apps" / "zurvo.png", png) && ok;
  }
  return ok ? 0 : 1;
}
