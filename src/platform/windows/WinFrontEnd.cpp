#include "platform/windows/WinFrontEnd.h"

#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "app/TForm1.h"
#include "platform/VirtualKeys.h"

namespace zurvo::windows {

namespace {

constexpr wchar_t ClassName[] = L"Zurvo";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int ClientLeft = 192, ClientTop = 122;

// The keys the game names go down as their own virtual-key codes (Windows' codes are the
// game's), letters and digits by the key's place; the rest is no key the game knows.
int gameKey(WPARAM vk) {
  switch (vk) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_SHIFT:
    case VK_CONTROL: return static_cast<int>(vk);
    default: break;
  }
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
  return keys::None;
}

// A character the layout typed, as the game's Windows-1251 byte; none for what that code page
// lacks.
bool toCp1251(wchar_t ch, unsigned char& out) {
  if (ch < 0x80) {
    out = static_cast<unsigned char>(ch);
    return true;
  }
  char byte = 0;
  BOOL lost = FALSE;
  const int n = ::WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, &ch, 1, &byte, 1, nullptr, &lost);
  out = static_cast<unsigned char>(byte);
  return n == 1 && !lost;
}

// Plays the beeps one after another: the system's default sound, each to its end.
DWORD WINAPI playBeeps(void* semaphore) {
  for (;;) {
    if (::WaitForSingleObject(semaphore, INFINITE) != WAIT_OBJECT_0) return 0;
    if (!::PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr,
                      SND_ALIAS_ID | SND_SYNC | SND_NODEFAULT))
      ::MessageBeep(MB_OK);
  }
}

}  // namespace

void WindowScreen::send(HDC dc, const raster::Rect& band) const {
  // The band's rows as a top-down bitmap of their own, so that no source offset into the
  // picture has to be read in the bottom-up sense of GDI.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = ClientWidth;
  info.bmiHeader.biHeight = -band.h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::StretchDIBits(dc, band.x * scale_, band.y * scale_, band.w * scale_, band.h * scale_, band.x, 0,
                  band.w, band.h, pixels() + band.y * ClientWidth, &info, DIB_RGB_COLORS, SRCCOPY);
}

void WindowScreen::show() {
  const std::vector<raster::Rect> bands = takeChanged();
  if (bands.empty() || window_ == nullptr) return;
  HDC dc = ::GetDC(window_);
  ::SetStretchBltMode(dc, COLORONCOLOR);
  for (const raster::Rect& band : bands) send(dc, band);
  ::ReleaseDC(window_, dc);
}

WinFrontEnd::WinFrontEnd(raster::GlyphSet glyphs) : screen_(std::move(glyphs)) {
  beeps_ = ::CreateSemaphoreW(nullptr, 0, 1 << 20, nullptr);
  if (beeps_ != nullptr) beeper_ = ::CreateThread(nullptr, 0, playBeeps, beeps_, 0, nullptr);
}

WinFrontEnd::~WinFrontEnd() {
  if (window_ != nullptr) ::DestroyWindow(window_);
  // The beeper thread is left to end with the process: a beep still playing is not waited for.
  if (beeper_ != nullptr) ::CloseHandle(beeper_);
}

void WinFrontEnd::beep() {
  if (beeps_ != nullptr) ::ReleaseSemaphore(beeps_, 1, nullptr);
}

void WinFrontEnd::painted(TForm1& form) {
  if (std::exchange(told_, true)) return;
  if (const std::string problem = describe(form.wordListReport()); !problem.empty()) {
    char folder[MAX_PATH];
    const DWORD n = ::GetCurrentDirectoryA(sizeof folder, folder);
    std::fprintf(stderr, "zurvo: %s (looked for in %s)\n", problem.c_str(),
                 n > 0 && n < sizeof folder ? folder : "the current folder");
    std::fflush(stderr);
  }
}

bool WinFrontEnd::open(HINSTANCE instance) {
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = procedure;
  cls.hInstance = instance;
  cls.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
  cls.hIconSm = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                ::GetSystemMetrics(SM_CXSMICON),
                                                ::GetSystemMetrics(SM_CYSMICON), 0));
  cls.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  cls.hbrBackground = ::CreateSolidBrush(RGB(colors::Navy.r, colors::Navy.g, colors::Navy.b));
  cls.lpszClassName = ClassName;
  if (::RegisterClassExW(&cls) == 0) return false;
  // Made hidden at its place for one factor, then placed for the density of the screen it is on.
  window_ = ::CreateWindowExW(0, ClassName, L"Zurvo", Style, ClientLeft, ClientTop, ClientWidth,
                              ClientHeight, nullptr, nullptr, instance, this);
  if (window_ == nullptr) return false;
  const UINT dpi = ::GetDpiForWindow(window_);
  place(fittingScale(dpi), dpi);
  ::ShowWindow(window_, SW_SHOWNORMAL);
  ::UpdateWindow(window_);
  return true;
}

int WinFrontEnd::fittingScale(UINT dpi) const {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  const POINT at{ClientLeft, ClientTop};
  ::GetMonitorInfoW(::MonitorFromPoint(at, MONITOR_DEFAULTTOPRIMARY), &monitor);
  int scale = std::max(1, static_cast<int>(dpi) / USER_DEFAULT_SCREEN_DPI);
  for (; scale > 1; --scale) {
    RECT r{ClientLeft, ClientTop, ClientLeft + ClientWidth * scale,
           ClientTop + ClientHeight * scale};
    ::AdjustWindowRectExForDpi(&r, Style, FALSE, 0, dpi);
    const RECT& work = monitor.rcWork;
    if (r.left >= work.left && r.top >= work.top && r.right <= work.right &&
        r.bottom <= work.bottom)
      break;
  }
  return scale;
}

void WinFrontEnd::place(int scale, UINT dpi) {
  scale_ = scale;
  screen_.attach(window_, scale);
  // The frame around the client area, so that the client area itself is at (192, 122).
  RECT r{ClientLeft, ClientTop, ClientLeft + ClientWidth * scale, ClientTop + ClientHeight * scale};
  ::AdjustWindowRectExForDpi(&r, Style, FALSE, 0, dpi);
  ::SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  screen_.invalidate();
}

void WinFrontEnd::takeEvents(EventSink& sink, double waitMs) {
  MSG msg;
  if (waitMs != 0 && pending_.empty() && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
    const DWORD ms = waitMs < 0 ? INFINITE : static_cast<DWORD>(std::ceil(waitMs));
    ::MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      pending_.push_back({WindowEvent{WindowEvent::Close}});
      break;
    }
    if (msg.message == WM_KEYDOWN && msg.hwnd == window_) {
      keyDown(msg);
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  std::vector<std::vector<WindowEvent>> taken;
  taken.swap(pending_);
  for (const auto& input : taken) sink.arrived(input);
}

void WinFrontEnd::keyDown(const MSG& msg) {
  std::vector<WindowEvent> input{{WindowEvent::KeyDown, gameKey(msg.wParam)}};
  // The characters the key types are posted by TranslateMessage right behind it.
  ::TranslateMessage(&msg);
  MSG ch;
  while (::PeekMessageW(&ch, window_, WM_CHAR, WM_CHAR, PM_REMOVE)) {
    unsigned char byte = 0;
    if (toCp1251(static_cast<wchar_t>(ch.wParam), byte))
      input.push_back({WindowEvent::KeyPress, byte});
  }
  pending_.push_back(std::move(input));
}

LRESULT CALLBACK WinFrontEnd::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<WinFrontEnd*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<WinFrontEnd*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  return self != nullptr ? self->handle(message, w, l) : ::DefWindowProcW(window, message, w, l);
}

LRESULT WinFrontEnd::handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT:
      // The game draws the screen afresh, and the layer shows all of it.
      ::ValidateRect(window_, nullptr);
      pending_.push_back({WindowEvent{WindowEvent::Paint}});
      return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN: {
      const int x = static_cast<short>(LOWORD(l)) / scale_,
                y = static_cast<short>(HIWORD(l)) / scale_;
      pending_.push_back({WindowEvent{WindowEvent::MouseDown, 0, x, y}});
      return message == WM_XBUTTONDOWN ? TRUE : 0;
    }
    case WM_CHAR: {
      // A character without a key down of its own (an input method, a paste into the window).
      unsigned char byte = 0;
      if (w >= 0x20 && toCp1251(static_cast<wchar_t>(w), byte))
        pending_.push_back({{WindowEvent::KeyDown, keys::None}, {WindowEvent::KeyPress, byte}});
      return 0;
    }
    case WM_CLOSE:  // the close button, Alt+F4, the taskbar's close
      pending_.push_back({WindowEvent{WindowEvent::Close}});
      return 0;
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ENDSESSION:
      // Signing out or shutting down: nothing is kept, so the program ends here and now.
      if (w != FALSE) ::ExitProcess(0);
      return 0;
    case WM_DPICHANGED: {
      const UINT dpi = HIWORD(w);
      place(fittingScale(dpi), dpi);
      return 0;
    }
    default: return ::DefWindowProcW(window_, message, w, l);
  }
}

}  // namespace zurvo::windows
