// The screen surface, its presentation in an SDL window and the frames of --frames.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <png.h>
#include <zlib.h>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gbk_codec.h"
#include "platform/run_options.h"
#include "platform/process.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/state.h"
#include "platform/timing.h"

namespace kesu {

namespace {

constexpr std::int64_t kPresentIntervalMs = 16;  // about 60 refreshes a second at most
constexpr std::size_t kScreenPixels = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

SDL_Window* sdlWindow() { return static_cast<SDL_Window*>(g_platform.sdlWindow); }

// SDL's video drivers that show nothing to anybody: a window there has no user who could
// type into it or close it.
bool invisibleVideoDriver(const char* name) {
  return name == nullptr || std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0;
}

// An X protocol error on one of SDL's connections (a request about a window that has just
// gone away, such as SDL's wake-up message racing the window's destruction on a close) is
// said once on stderr and the run goes on: Xlib's default handler would end the process
// with status 1, which a front end reads as a failed library.
int reportXError(Display* display, XErrorEvent* error) {
  if (!g_platform.xErrorTold) {
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "kesu: the X server refused a request (%s, request code %d); the run goes on\n", text,
                 static_cast<int>(error->request_code));
    g_platform.xErrorTold = true;
  }
  return 0;
}

}  // namespace

bool displayAvailable() {
  if (runOptions().headless) return false;
  if (const char* x = std::getenv("DISPLAY"); x != nullptr && *x != '\0') {
    if (Display* dpy = XOpenDisplay(nullptr)) {
      XCloseDisplay(dpy);
      return true;
    }
  }
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return w != nullptr && *w != '\0';
}

namespace {

bool openPresentation() {
  g_platform.presentationTried = true;
  if (!displayAvailable()) return false;
  // OSMesa is the one OpenGL of this process: SDL must not probe GLX for an accelerated
  // window surface (a second Mesa driver in the process crashes), so the window is an X11
  // shared-memory framebuffer. SDL installs no signal handlers, so SIGINT and SIGTERM end a
  // windowed run as they end a headless one (see installRunEndCleanup).
  // An SDL variable in the environment does not override these.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  // Set before SDL's video starts: SDL puts its own handler in front, which hands every error
  // on to the one it found (this one), and puts this one back when it closes its
  // connections, which is when the error of a request still in flight comes to light.
  XSetErrorHandler(reportXError);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (invisibleVideoDriver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_DisplayMode mode;
  int maxW = 1280, maxH = 800;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    maxW = mode.w * 9 / 10;
    maxH = mode.h * 9 / 10;
  }
  double scale = std::min({1.0, static_cast<double>(maxW) / kScreenWidth, static_cast<double>(maxH) / kScreenHeight});
  int w = std::max(1, static_cast<int>(kScreenWidth * scale));
  int h = std::max(1, static_cast<int>(kScreenHeight * scale));
  SDL_Window* win = SDL_CreateWindow("kesu", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (win == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_StartTextInput();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  g_platform.displayFd = SDL_GetWindowWMInfo(win, &info) && info.subsystem == SDL_SYSWM_X11
                             ? ConnectionNumber(info.info.x11.display)
                             : -1;
  g_platform.sdlWindow = win;
  g_platform.presentationOpen = true;
  g_platform.presentFull = true;
  markScreenDirty();
  return true;
}

// Scales the screen into `out` (w × h) by averaging the block of screen pixels behind each
// output pixel, so that thin strokes still show.
void scaleScreen(std::vector<std::uint32_t>& out, int w, int h, int rowsFrom, int rowsTo) {
  if (out.size() != static_cast<std::size_t>(w) * h) {
    out.assign(static_cast<std::size_t>(w) * h, 0);
    rowsFrom = 0, rowsTo = kScreenHeight;
  }
  const std::uint32_t* src = screenData();
  std::vector<int> xs(static_cast<std::size_t>(w) + 1);
  for (int x = 0; x <= w; ++x) xs[x] = static_cast<int>(static_cast<long long>(x) * kScreenWidth / w);
  for (int y = 0; y < h; ++y) {
    int y0 = static_cast<int>(static_cast<long long>(y) * kScreenHeight / h);
    int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * kScreenHeight / h));
    if (y1 <= rowsFrom || y0 >= rowsTo) continue;  // these rows have not changed
    for (int x = 0; x < w; ++x) {
      int x0 = xs[x], x1 = std::max(x0 + 1, xs[x + 1]);
      unsigned r = 0, g = 0, b = 0, n = 0;
      for (int sy = y0; sy < y1; ++sy) {
        const std::uint32_t* row = src + static_cast<std::size_t>(sy) * kScreenWidth;
        for (int sx = x0; sx < x1; ++sx) {
          std::uint32_t p = row[sx];
          r += (p >> 16) & 0xFF;
          g += (p >> 8) & 0xFF;
          b += p & 0xFF;
          ++n;
        }
      }
      out[static_cast<std::size_t>(y) * w + x] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
    }
  }
}

void postTypedText(const char* utf8) {
  WindowHandle main = mainWindow();
  if (main == WindowHandle::Null) return;
  for (unsigned char c : utf8ToGbk(utf8)) postMessage(main, kMsgChar, c, 0);
}

void handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        // The presentation goes away, and the main window is told to close behind the
        // characters typed before: a number typed just before the close still reaches it. The
        // next message loop (a menu's wait, the final wait) dispatches the close; the main
        // window is destroyed and its procedure posts the quit message.
        WindowHandle main = mainWindow();
        closePresentation();
        if (main == WindowHandle::Null || !postMessage(main, kMsgClose)) postQuitMessage(0);
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        g_platform.presentFull = true;
        markScreenDirty();
      }
      break;
    case SDL_TEXTINPUT:
      postTypedText(e.text.text);
      break;
    case SDL_KEYDOWN: {
      WindowHandle main = mainWindow();
      if (main == WindowHandle::Null) break;
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: postMessage(main, kMsgKeyDown, kKeyBackspace); break;
        case SDLK_TAB: postMessage(main, kMsgKeyDown, kKeyTab); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: postMessage(main, kMsgKeyDown, kKeyReturn); break;
        case SDLK_ESCAPE: postMessage(main, kMsgKeyDown, kKeyEscape); break;
        default: postMessage(main, kMsgKeyDown, kKeyOther); break;
      }
      break;
    }
    default:
      break;
  }
}

// Creates the frames directory and its parents as needed; on failure `reason` says why.
bool makeFramesDir(const std::string& dir, std::string& reason) {
  std::string path;
  for (std::size_t i = 0; i <= dir.size(); ++i) {
    if (i == dir.size() || dir[i] == '/') {
      if (!path.empty() && ::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        reason = std::strerror(errno);
        return false;
      }
    }
    if (i < dir.size()) path += dir[i];
  }
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    reason = std::strerror(ENOTDIR);
    return false;
  }
  return true;
}

bool ensureFramesDir(const std::string& dir) {
  if (g_platform.framesDirReady) return true;
  std::string reason;
  if (!makeFramesDir(dir, reason)) return false;
  g_platform.framesDirReady = true;
  return true;
}

}  // namespace

std::uint32_t* screenData() {
  if (g_platform.screen.empty()) g_platform.screen.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  return g_platform.screen.data();
}

std::uint32_t* consoleSurfaceData() {
  if (g_platform.consoleSurface.empty())
    g_platform.consoleSurface.assign(static_cast<std::size_t>(kConsoleSurfaceWidth) * kConsoleSurfaceHeight, 0);
  return g_platform.consoleSurface.data();
}

void markScreenDirty(int top, int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, kScreenHeight);
  if (top >= bottom) return;
  if (!g_platform.screenDirty) {
    g_platform.dirtyTop = top;
    g_platform.dirtyBottom = bottom;
  } else {
    g_platform.dirtyTop = std::min(g_platform.dirtyTop, top);
    g_platform.dirtyBottom = std::max(g_platform.dirtyBottom, bottom);
  }
  g_platform.screenDirty = true;
}

Colour readScreenPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return kInvalidColour;
  flushPendingGlFrames();
  return raster::fromXrgb(screenData()[static_cast<std::size_t>(y) * kScreenWidth + x]);
}

Colour readConsolePixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kConsoleSurfaceWidth || y >= kConsoleSurfaceHeight) return kInvalidColour;
  return raster::fromXrgb(consoleSurfaceData()[static_cast<std::size_t>(y) * kConsoleSurfaceWidth + x]);
}

const std::uint32_t* screenPixels() {
  flushPendingGlFrames();
  return screenData();
}

void clearScreen(Colour colour) {
  flushPendingGlFrames();
  std::uint32_t* s = screenData();
  std::fill(s, s + static_cast<std::size_t>(kScreenWidth) * kScreenHeight, raster::toXrgb(colour));
  markScreenDirty();
}

namespace {

// Takes the presentation's input into the queue; whether there was any.
bool takePresentationEvents() {
  bool any = false;
  SDL_Event e;
  while (g_platform.presentationOpen && SDL_PollEvent(&e)) {
    handleEvent(e);
    any = true;
  }
  return any;
}

}  // namespace

void pumpPresentationEvents() {
  if (g_platform.presentationOpen) takePresentationEvents();
}

bool waitPresentationEvent(int timeoutMs) {
  keepPresentationAlive();
  if (!g_platform.presentationOpen) return false;
  if (takePresentationEvents() || !g_platform.presentationOpen) return true;
  if (g_platform.displayFd < 0) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs)) handleEvent(e);
    return true;
  }
  // The wait is on the display connection itself, not in SDL's wait: for every event that
  // arrives during its wait, SDL has a second connection send the window a wake-up message,
  // and when that event is the close, the message can reach the server after the window has
  // been destroyed. Events read ahead into Xlib's queue since the last take are taken at the
  // latest when this wait ends.
  pollfd readable{g_platform.displayFd, POLLIN, 0};
  ::poll(&readable, 1, timeoutMs);
  takePresentationEvents();
  return true;
}

void closePresentation() {
  if (g_platform.sdlWindow != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyWindow(sdlWindow());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  g_platform.sdlWindow = nullptr;
  g_platform.displayFd = -1;
  g_platform.presentationOpen = false;
  g_platform.presentBuffer.clear();
  g_platform.presentFull = true;
}

bool presentationOpen() { return g_platform.presentationOpen; }

void presentNow() {
  if (!g_platform.presentationOpen) return;
  flushPendingGlFrames();
  SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow());
  if (surface == nullptr) return;
  int from = g_platform.presentFull ? 0 : g_platform.dirtyTop;
  int to = g_platform.presentFull ? kScreenHeight : g_platform.dirtyBottom;
  if (!g_platform.screenDirty && !g_platform.presentFull) from = to = 0;
  scaleScreen(g_platform.presentBuffer, surface->w, surface->h, from, to);
  g_platform.presentFull = false;
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, g_platform.presentBuffer.data(), surface->w * 4,
                    surface->format->format, surface->pixels, surface->pitch);
  SDL_UpdateWindowSurface(sdlWindow());
  g_platform.screenDirty = false;
  g_platform.lastPresentMs = clockMs();
}

void keepPresentationAlive() {
  reapChildren();
  if (!g_platform.presentationOpen) {
    if (g_platform.presentationTried || runOptions().headless) return;
    if (!openPresentation()) return;
  }
  pumpPresentationEvents();
  if (!g_platform.presentationOpen) return;
  std::int64_t now = clockMs();
  if (now - g_platform.lastPresentMs < kPresentIntervalMs) return;
  if (g_platform.anyPendingFrame) flushPendingGlFrames();
  if (g_platform.screenDirty) presentNow();
}

PresentedImage readPresentedImage() {
  if (!g_platform.presentationOpen) return {};
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(sdlWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return grabDisplayWindow(info.info.x11.display, info.info.x11.window);
}

namespace {

// libpng's error path without its message on stderr: the caller reports the failure.
[[noreturn]] void pngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

// Writes rows of 0x00RRGGBB pixels as an RGB PNG, fast: zlib's fastest level and
// no row filter (screens are mostly flat areas, which deflate finds as long matches).
bool writePng(const std::string& hostFileName, const std::uint32_t* pixels, int width, int height) {
  std::FILE* file = std::fopen(hostFileName.c_str(), "wb");
  if (file == nullptr) return false;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    const int error = errno;
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::remove(hostFileName.c_str());
    errno = error;
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* p = pixels + static_cast<std::size_t>(y) * width;
    png_bytep out = row.data();
    for (int x = 0; x < width; ++x, out += 3) {
      out[0] = static_cast<png_byte>(p[x] >> 16);
      out[1] = static_cast<png_byte>(p[x] >> 8);
      out[2] = static_cast<png_byte>(p[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) == 0) return true;
  const int error = errno;
  std::remove(hostFileName.c_str());  // no torn picture is left behind
  errno = error;
  return false;
}

// Whether the screen equals the last frame written.
bool sameAsLastFrame(const std::uint32_t* screen) {
  const std::vector<std::uint32_t>& last = g_platform.lastFrame;
  return !g_platform.lastFramePath.empty() && last.size() == kScreenPixels &&
         std::memcmp(last.data(), screen, kScreenPixels * sizeof(std::uint32_t)) == 0;
}

// Writes the next frame file. When the screen equals the last frame written, the new name
// is linked to that frame's file instead of encoding the same picture again.
bool writeNextFrame(const std::string& hostFileName) {
  const std::uint32_t* screen = screenPixels();
  std::vector<std::uint32_t>& last = g_platform.lastFrame;
  if (sameAsLastFrame(screen)) {
    ::unlink(hostFileName.c_str());  // a file left from an earlier run is replaced
    if (::link(g_platform.lastFramePath.c_str(), hostFileName.c_str()) == 0) return true;
  }
  if (!writePng(hostFileName, screen, kScreenWidth, kScreenHeight)) return false;
  last.assign(screen, screen + kScreenPixels);
  g_platform.lastFramePath = hostFileName;
  return true;
}

}  // namespace

bool writeScreenPng(const std::string& hostFileName) {
  return writePng(hostFileName, screenPixels(), kScreenWidth, kScreenHeight);
}

namespace {

// Writes the screen as the next frame of --frames. A frame that cannot be written (the disk
// full, the directory gone) is said once on stderr, and the run goes on.
void writeFrame() {
  const std::string& dir = runOptions().framesDir;
  char name[32];
  std::snprintf(name, sizeof name, "/frame-%06d.png", g_platform.framesWritten + 1);
  const std::string file = dir + name;
  errno = 0;
  if (ensureFramesDir(dir) && writeNextFrame(file)) {
    ++g_platform.framesWritten;
    return;
  }
  const int error = errno;
  if (!g_platform.frameFailureTold)
    std::fprintf(stderr, "kesu: cannot write the frame %s: %s\n", file.c_str(),
                 error != 0 ? std::strerror(error) : "write failed");
  g_platform.frameFailureTold = true;
}

}  // namespace

void markStepEnd() {
  flushPendingGlFrames();
  if (g_platform.presentationOpen && g_platform.screenDirty) presentNow();
  else keepPresentationAlive();
  if (runOptions().framesDir.empty()) return;
  writeFrame();
}

void writeFinalFrame() {
  if (runOptions().framesDir.empty()) return;
  if (!sameAsLastFrame(screenPixels())) writeFrame();
}

bool prepareFramesDir(const std::string& dir, std::string& reason) {
  if (!makeFramesDir(dir, reason)) return false;
  // A file made and removed again: the directory must take new files, whatever its
  // permission bits say (root passes them) or the file system allows.
  std::string probe = dir + "/.kesu-frames-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

int framesWritten() { return g_platform.framesWritten; }

void resetPlatform() {
  g_platform.reset();
  g_processSink.reset();
}

}  // namespace kesu
