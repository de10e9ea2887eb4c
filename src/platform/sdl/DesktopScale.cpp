#include "platform/sdl/DesktopScale.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zurvo::sdl {
namespace {

// A factor above this is no real screen; a typo must not make a window of 10000 pixels.
constexpr int MaxScale = 8;

// The value of resource `name` in an X resource text of "name:\tvalue" lines.
std::string_view resource(std::string_view text, std::string_view name) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // A matching prefix is not enough: the colon must follow at once, so a longer name starting
    // the same way is passed over.
    if (line.substr(0, name.size()) != name) continue;
    line.remove_prefix(name.size());
    if (line.empty() || line.front() != ':') continue;
    line.remove_prefix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
  }
  return {};
}

}  // namespace

int scaleFromSettings(const char* gdkScale, std::string_view xResources) {
  // A number past what its type holds (ERANGE) is no setting at all, nor is a density whose
  // factor is past MaxScale: the factor is then 1, never a value converted out of range.
  if (gdkScale != nullptr && *gdkScale != '\0') {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(gdkScale, &end, 10);
    if (*end == '\0' && errno != ERANGE && v >= 1)
      return static_cast<int>(std::min<long>(v, MaxScale));
    if (errno == ERANGE) return 1;
  }
  const std::string dpiText(resource(xResources, "Xft.dpi"));
  if (!dpiText.empty()) {
    char* end = nullptr;
    errno = 0;
    const double dpi = std::strtod(dpiText.c_str(), &end);
    if (end != dpiText.c_str() && errno != ERANGE && std::isfinite(dpi) && dpi > 0) {
      const double factor = std::floor(dpi / 96 + 0.5);
      return factor > MaxScale ? 1 : std::max(1, static_cast<int>(factor));
    }
    if (errno == ERANGE || (end != dpiText.c_str() && !std::isfinite(dpi))) return 1;
  }
  return 0;
}

int fittingScale(int wanted, int x, int y, int width, int height, ScreenArea usable) {
  // The top left corner stays put while the factor shrinks; 1 is the answer even if that does not
  // fit.
  for (int k = wanted; k > 1; --k) {
    // Compared in 64 bits: a typo'd factor times the window must not overflow.
    const long long right = x + static_cast<long long>(k) * width;
    const long long bottom = y + static_cast<long long>(k) * height;
    if (x >= usable.x && y >= usable.y && right <= static_cast<long long>(usable.x) + usable.w &&
        bottom <= static_cast<long long>(usable.y) + usable.h)
      return k;
  }
  return 1;
}

int desktopScale(SDL_Window* window) {
  std::string_view resources;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before the call below.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    if (const char* text = XResourceManagerString(info.info.x11.display)) resources = text;
  }
#else
  (void)window;
#endif
  const int scale = scaleFromSettings(std::getenv("GDK_SCALE"), resources);
  return scale > 0 ? scale : 1;
}

}  // namespace zurvo::sdl
