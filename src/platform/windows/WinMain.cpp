// The Windows edition: one Win32 window drawn with GDI from the shared picture, its messages
// handed to the control layer as the game's window events, and the program's entry. The program
// takes no command line; the word list is read from the current folder (a start from Explorer
// has the program's own folder as its current folder).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Encoding.h"
#include "platform/KeyInput.h"
#include "platform/Session.h"
#include "platform/VirtualKeys.h"
#include "platform/raster/PictureCanvas.h"
#include "platform/web/GlyphData.h"

using namespace zurvo;

namespace {

constexpr wchar_t ClassName[] = L"Zurvo";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int ClientLeft = 192, ClientTop = 122;

// The keys the game names go down as their own virtual-key codes (Windows' codes are the
// game's), letters and digits by the key's place; the rest is no key the game knows.
int gameKey(WPARAM vk) {
  const bool named =
      vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_SPACE || (vk >= VK_LEFT && vk <= VK_DOWN);
  const bool place = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  return named || place ? static_cast<int>(vk) : keys::None;
}

// Plays the beeps one after another: the system's default sound, each to its end.
DWORD WINAPI playBeeps(void* semaphore) {
  while (::WaitForSingleObject(semaphore, INFINITE) == WAIT_OBJECT_0) {
    if (!::PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr,
                      SND_ALIAS_ID | SND_SYNC | SND_NODEFAULT))
      ::MessageBeep(MB_OK);
  }
  return 0;
}

// The picture, shown in the window at a whole factor: each changed band of it goes to the
// window's device context as it is, one GDI call a band.
class WindowScreen : public raster::PictureCanvas {
 public:
  using PictureCanvas::PictureCanvas;
  HWND window = nullptr;
  int scale = 1;

  void show() override {
    const std::vector<raster::Rect> bands = takeChanged();
    if (bands.empty() || window == nullptr) return;
    HDC dc = ::GetDC(window);
    ::SetStretchBltMode(dc, COLORONCOLOR);
    for (const raster::Rect& band : bands) {
      // The band's rows as a top-down bitmap of their own, so that no source offset into the
      // picture is read in GDI's bottom-up sense.
      BITMAPINFO info{};
      info.bmiHeader = {sizeof info.bmiHeader, ClientWidth, -band.h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
      ::StretchDIBits(dc, band.x * scale, band.y * scale, band.w * scale, band.h * scale, band.x, 0,
                      band.w, band.h, pixels() + band.y * ClientWidth, &info, DIB_RGB_COLORS,
                      SRCCOPY);
    }
    ::ReleaseDC(window, dc);
  }
};

class WinFrontEnd : public FrontEnd {
 public:
  explicit WinFrontEnd(raster::GlyphSet glyphs) : screen_(std::move(glyphs)) {
    beeps_ = ::CreateSemaphoreW(nullptr, 0, 1 << 20, nullptr);
    // The beeper thread ends with the process: a beep still playing is not waited for.
    if (beeps_ != nullptr) ::CloseHandle(::CreateThread(nullptr, 0, playBeeps, beeps_, 0, nullptr));
  }
  WinFrontEnd(const WinFrontEnd&) = delete;
  WinFrontEnd& operator=(const WinFrontEnd&) = delete;

  // Creates the window and shows it; false (with GetLastError()) when the system refuses.
  bool open(HINSTANCE instance) {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = procedure;
    cls.hInstance = instance;
    cls.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    cls.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    cls.hbrBackground = ::CreateSolidBrush(RGB(colors::Navy.r, colors::Navy.g, colors::Navy.b));
    cls.lpszClassName = ClassName;
    if (::RegisterClassExW(&cls) == 0) return false;
    // Made hidden for one factor, then placed for the density of the screen it is on.
    if (::CreateWindowExW(0, ClassName, L"Zurvo", Style, ClientLeft, ClientTop, ClientWidth,
                          ClientHeight, nullptr, nullptr, instance, this) == nullptr)
      return false;
    place(::GetDpiForWindow(window_));
    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::UpdateWindow(window_);
    return true;
  }

  Surface& surface() override { return screen_; }

  void takeEvents(EventSink& sink, double waitMs) override {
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
      ::TranslateMessage(&msg);
      if (msg.message == WM_KEYDOWN) {
        // A key down and the characters it types, which TranslateMessage has just posted. Ctrl
        // (without Alt, which makes a layout's third characters) with a letter key types its
        // control character by the key's virtual-key code: the layout's letter on a Latin
        // layout, the key's place on a Russian one.
        const int key = gameKey(msg.wParam);
        const bool ctrl = ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0;
        const bool control = ctrl && key >= 'A' && key <= 'Z';
        std::vector<WindowEvent> input{{WindowEvent::KeyDown, key}};
        if (control) input.push_back({WindowEvent::KeyPress, key - 'A' + 1});
        MSG ch;
        while (::PeekMessageW(&ch, msg.hwnd, WM_CHAR, WM_CHAR, PM_REMOVE))
          if (const auto byte = codePointToCp1251(static_cast<wchar_t>(ch.wParam));
              byte && !control)
            input.push_back({WindowEvent::KeyPress, *byte});
        pending_.push_back(std::move(input));
        continue;
      }
      ::DispatchMessageW(&msg);
    }
    std::vector<std::vector<WindowEvent>> taken;
    taken.swap(pending_);
    for (const auto& input : taken) sink.arrived(input);
  }

  void beep() override {
    if (beeps_ != nullptr) ::ReleaseSemaphore(beeps_, 1, nullptr);
  }

  // After the first paint: a word list the game cannot use, or one with lines that are no word,
  // is told once on the standard error, with the folder it was looked for in (the message panel
  // tells the player). Reading the whole list so does not stand before the window.
  void painted(TForm1& form) override {
    if (!std::exchange(told_, true)) tellWordListProblem(form, "zurvo");
  }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
      auto* self = static_cast<WinFrontEnd*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
      self->window_ = self->screen_.window = window;
      ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<WinFrontEnd*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return self != nullptr ? self->handle(message, w, l) : ::DefWindowProcW(window, message, w, l);
  }

  LRESULT handle(UINT message, WPARAM w, LPARAM l) {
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
        const int x = static_cast<short>(LOWORD(l)) / screen_.scale;
        const int y = static_cast<short>(HIWORD(l)) / screen_.scale;
        pending_.push_back({WindowEvent{WindowEvent::MouseDown, 0, x, y}});
        return message == WM_XBUTTONDOWN ? TRUE : 0;
      }
      case WM_CHAR: {
        // A character without a key down of its own (an input method, a paste).
        const char32_t text = static_cast<wchar_t>(w);
        if (auto input = keys::typedText(std::u32string_view(&text, 1)); !input.empty())
          pending_.push_back(std::move(input));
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
      case WM_DPICHANGED: place(HIWORD(w), reinterpret_cast<const RECT*>(l)); return 0;
      default: return ::DefWindowProcW(window_, message, w, l);
    }
  }

  // The window for the screen's density `dpi`: enlarged by the largest whole factor not above
  // the density (96 dots an inch a step) at which it fits the work area of its screen. At the
  // start the client area is at (192, 122); moved to a screen of another density, the window
  // stays where the system puts it (`suggested`).
  void place(UINT dpi, const RECT* suggested = nullptr) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(suggested != nullptr
                          ? ::MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST)
                          : ::MonitorFromPoint({ClientLeft, ClientTop}, MONITOR_DEFAULTTOPRIMARY),
                      &monitor);
    const RECT& work = monitor.rcWork;
    RECT r{};
    for (int scale = std::max(1, static_cast<int>(dpi) / USER_DEFAULT_SCREEN_DPI); scale >= 1;
         --scale) {
      // The frame around the client area.
      r = {0, 0, ClientWidth * scale, ClientHeight * scale};
      ::AdjustWindowRectExForDpi(&r, Style, FALSE, 0, dpi);
      if (suggested != nullptr)
        ::OffsetRect(&r, suggested->left - r.left, suggested->top - r.top);
      else
        ::OffsetRect(&r, ClientLeft, ClientTop);
      screen_.scale = scale;
      if (r.left >= work.left && r.top >= work.top && r.right <= work.right &&
          r.bottom <= work.bottom)
        break;
    }
    ::SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    screen_.invalidate();
  }

  WindowScreen screen_;
  HWND window_ = nullptr;
  // The inputs taken since takeEvents() last handed them over, in order, each as the events
  // it stands for.
  std::vector<std::vector<WindowEvent>> pending_;
  HANDLE beeps_ = nullptr;  // a semaphore: one count a beep still to be played
  bool told_ = false;
};

// A start that cannot go on: one line on the standard error, the same in a message box (a
// program started from Explorer has no console), status 1.
[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "zurvo: %s\n", why.c_str());
  std::fflush(stderr);
  const std::wstring text(why.begin(), why.end());
  ::MessageBoxW(nullptr, text.c_str(), L"Zurvo", MB_OK | MB_ICONERROR);
  ::ExitProcess(1);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  auto glyphs = raster::decode(
      std::string_view(reinterpret_cast<const char*>(web::GlyphBytes), web::GlyphByteCount));
  if (!glyphs) fail("cannot start the game: the program's glyphs are damaged");
  WinFrontEnd frontEnd(std::move(*glyphs));
  const auto session = startSession(frontEnd, msg::Edition::Windows, fail);
  if (!frontEnd.open(instance))
    fail("cannot open the window (error " + std::to_string(::GetLastError()) + ")");
  session->run();
  return 0;
}
