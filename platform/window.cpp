/*
 * Keeps windows in g_platform.windows, where handle n names entry n-1, so the console made at
 * construction and after reset is handle 1. Destroying only marks a record dead, so handles are
 * not reused until reset. Messages come from the posted queue first, then a pending quit, then the
 * invalid-window list, which yields paint messages until the window is painted. sendMessage calls
 * procedures directly; those may create windows and grow the vector, so records are fetched again
 * after such calls.
 */
#include "platform/window.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi.h"
#include "platform/screen.h"
#include "platform/state.h"

namespace kesu {

// Its constructor builds the console record and its first DC.
PlatformState g_platform;

namespace {

constexpr std::uint32_t kConsoleIndex = 0;

// The console has no class, so windowClassOf returns null for it. The DC must be the first record
// pushed, because consoleFirstDc returns DC handle 1; both callers run it with dcs empty.
void makeConsole(PlatformState& s) {
  WindowRecord console;
  console.alive = true;
  console.isConsole = true;
  console.visible = true;
  console.style = kStyleOverlappedWindow | kStyleVisible;
  console.rect = Rect{0, 0, kConsoleSurfaceWidth, kConsoleSurfaceHeight};
  console.title = "console";
  s.windows.push_back(console);
  DcRecord dc;
  dc.alive = true;
  dc.window = WindowHandle{1};
  dc.font = stockFont(StockFont::System);
  dc.pen = stockPen(StockPen::Black);
  dc.brush = stockBrush(StockBrush::White);
  s.dcs.push_back(dc);
}

// Handle minus one; callers pass handles already checked by windowRecord.
std::uint32_t indexOf(WindowHandle w) { return static_cast<std::uint32_t>(w) - 1; }

void setError(int e) { g_platform.lastError = e; }

WindowHandle handleOf(std::size_t index) { return WindowHandle{static_cast<std::uint32_t>(index + 1)}; }

// queuedInvalid keeps each window in invalidWindows at most once. nextPaintMessage clears it when
// it drops the entry, so the window can be queued again.
void queueInvalid(WindowRecord& w, std::uint32_t index) {
  w.invalid = true;
  if (!w.queuedInvalid) {
    w.queuedInvalid = true;
    g_platform.invalidWindows.push_back(index);
  }
}

// Fills the window's rectangle on the screen with its class brush.
void eraseWithClassBrush(WindowHandle handle, WindowRecord& w) {
  const WindowClass* cls = windowClassOf(w);
  if (cls == nullptr || !cls->hasBackground || w.isConsole) return;
  DcHandle dc = getDc(handle);
  fillRect(dc, Rect{0, 0, w.rect.width(), w.rect.height()}, createSolidBrush(cls->background));
  releaseDc(handle, dc);
}

// Dead or already validated windows are dropped from the list as they are met. Hidden or minimized
// ones stay queued but are skipped. The first due window gives a paint message and remains listed,
// so a procedure that never calls beginPaint or endPaint gets the same paint again.
bool nextPaintMessage(Message& m, bool remove) {
  auto& list = g_platform.invalidWindows;
  for (std::size_t i = 0; i < list.size();) {
    std::uint32_t index = list[i];
    WindowRecord& w = g_platform.windows[index];
    if (!w.alive || !w.invalid) {
      w.queuedInvalid = false;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!w.visible || w.minimized) {
      ++i;
      continue;
    }
    m = Message{handleOf(index), kMsgPaint, 0, 0};
    (void)remove;  // a paint message stays due until the window is painted
    return true;
  }
  return false;
}

}  // namespace

PlatformState::PlatformState() { makeConsole(*this); }

// GL contexts and the presentation are released before the tables they use are cleared.
// makeConsole runs after dcs is emptied, so the console DC is handle 1 again.
void PlatformState::reset() {
  releaseAllGlContexts();
  closePresentation();
  resetTextEngineCaches();
  screen.clear();
  screen.shrink_to_fit();
  consoleSurface.clear();
  consoleSurface.shrink_to_fit();
  classes.clear();
  windows.clear();
  dcs.clear();
  freeDcs.clear();
  makeConsole(*this);
  explicitMainWindow = WindowHandle::Null;
  lastError = 0;
  queue.clear();
  invalidWindows.clear();
  quitPosted = quitTaken = false;
  quitCode = 0;
  glContexts.clear();
  currentGl = GlContextHandle::Null;
  currentGlDc = DcHandle::Null;
  glUseCounter = 0;
  anyPendingFrame = false;
  deferGlPictures = true;
  glPicturesRasterized = 0;
  glIdleCallback = nullptr;
  presentationTried = false;
  screenDirty = false;
  presentFull = true;
  lastPresentMs = -1000;
  presentBuffer.clear();
  framesWritten = 0;
  framesDirReady = false;
  lastFrame.clear();
  lastFrame.shrink_to_fit();
  lastFramePath.clear();
  frameFailureTold = false;
  xErrorTold = false;
  pace = PaceRecord{};
  speechUnavailableTold = false;
  speechStoppedTold = false;
  speechNotPlayedTold = false;
  shellUnavailableTold = false;
  speechWaitBaseMs = kSpeechWaitBaseMs;
  speechWaitPerCharacterMs = kSpeechWaitPerCharacterMs;
  pictureCache.clear();
  unloadablePicturesTold.clear();
}

// Null for handle 0, a handle past the table or a dead window. The pointer holds only until the
// windows vector grows.
WindowRecord* windowRecord(WindowHandle window) {
  std::uint32_t v = static_cast<std::uint32_t>(window);
  if (v == 0 || v > g_platform.windows.size()) return nullptr;
  WindowRecord& w = g_platform.windows[v - 1];
  return w.alive ? &w : nullptr;
}

const WindowClass* windowClassOf(const WindowRecord& window) {
  if (window.isConsole || window.classIndex >= g_platform.classes.size()) return nullptr;
  return &g_platform.classes[window.classIndex];
}

int lastPlatformError() { return g_platform.lastError; }

// Names must be unique with an exact comparison; a duplicate sets kErrorClassExists and the table
// is unchanged.
bool registerWindowClass(const WindowClass& windowClass) {
  if (isWindowClassRegistered(windowClass.name)) {
    setError(kErrorClassExists);
    return false;
  }
  g_platform.classes.push_back(windowClass);
  return true;
}

bool isWindowClassRegistered(std::string_view name) {
  return std::any_of(g_platform.classes.begin(), g_platform.classes.end(),
                     [&](const WindowClass& c) { return c.name == name; });
}

WindowHandle createWindow(std::uint32_t exStyle, std::string_view className, std::string_view title,
                          std::uint32_t style, int x, int y, int width, int height) {
  auto& classes = g_platform.classes;
  auto it = std::find_if(classes.begin(), classes.end(), [&](const WindowClass& c) { return c.name == className; });
  if (it == classes.end()) {
    setError(kErrorClassUnknown);
    return WindowHandle::Null;
  }
  WindowRecord w;
  w.alive = true;
  w.classIndex = static_cast<std::uint16_t>(it - classes.begin());
  // Visible and minimized are kept as flags, not style bits; windowStyle adds them back when read.
  w.style = style & ~(kStyleVisible | kStyleMinimized);
  w.exStyle = exStyle;
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Negative sizes become 0 and the far edges are computed in 64 bits and capped. For example, x =
  // 2000000000 with width 500000000 gives right = INT32_MAX instead of wrapping.
  w.rect = Rect{x, y, static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, INT32_MAX)),
                static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, INT32_MAX))};
  w.title = std::string(title);
  g_platform.windows.push_back(std::move(w));
  WindowHandle handle = handleOf(g_platform.windows.size() - 1);
  // The create message goes out before the window is shown, so the procedure sees it hidden;
  // showWindow then erases it and queues its paint.
  sendMessage(handle, kMsgCreate);
  if (style & kStyleVisible) showWindow(handle, ShowCommand::Show);
  return handle;
}

// The console cannot be destroyed. The procedure gets kMsgDestroy while the record is still alive;
// if that call already destroyed the window, the second lookup fails and the result is still true.
// The window's DCs are freed, and it stops being the explicit main window.
bool destroyWindow(WindowHandle window) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr || w->isConsole) {
    setError(kErrorInvalidWindow);
    return false;
  }
  sendMessage(window, kMsgDestroy);
  w = windowRecord(window);  // the procedure may have changed the tables
  if (w == nullptr) return true;
  w->alive = false;
  w->visible = false;
  w->title.clear();
  w->title.shrink_to_fit();
  for (std::size_t i = 0; i < g_platform.dcs.size(); ++i)
    if (g_platform.dcs[i].alive && g_platform.dcs[i].window == window) freeDcRecord(static_cast<std::uint32_t>(i));
  if (g_platform.explicitMainWindow == window) g_platform.explicitMainWindow = WindowHandle::Null;
  return true;
}

bool isWindow(WindowHandle window) { return windowRecord(window) != nullptr; }

// Returns the previous visibility rather than success, and false for an invalid handle. Show on a
// minimized window leaves it minimized, so it neither erases nor queues a paint; Restore does
// both. Hide queues nothing.
bool showWindow(WindowHandle window, ShowCommand command) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) {
    setError(kErrorInvalidWindow);
    return false;
  }
  bool wasVisible = w->visible;
  switch (command) {
    case ShowCommand::Hide:
      w->visible = false;
      break;
    case ShowCommand::Minimize:
      w->visible = true;
      w->minimized = true;
      break;
    case ShowCommand::Show:
    case ShowCommand::Restore: {
      bool becomesSeen = !w->visible || w->minimized;
      w->visible = true;
      if (command == ShowCommand::Restore) w->minimized = false;
      if (becomesSeen && !w->minimized) {
        // Shown: the background is erased at once, the paint (without erase) is due.
        eraseWithClassBrush(window, *w);
        w = windowRecord(window);
        if (w == nullptr) return wasVisible;
        // The background was just erased, so the queued paint must not erase again.
        w->eraseOnPaint = false;
        queueInvalid(*w, indexOf(window));
      }
      break;
    }
  }
  return wasVisible;
}

bool minimizeWindow(WindowHandle window) {
  if (!isWindow(window)) {
    setError(kErrorInvalidWindow);
    return false;
  }
  // Reports success rather than the earlier visibility that showWindow returns.
  showWindow(window, ShowCommand::Minimize);
  return true;
}

bool updateWindow(WindowHandle window) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) {
    setError(kErrorInvalidWindow);
    return false;
  }
  // Paints synchronously through the procedure instead of waiting for the queue, and only when the
  // window is invalid and on screen.
  if (w->invalid && w->visible && !w->minimized) sendMessage(window, kMsgPaint);
  return true;
}

bool moveWindow(WindowHandle window, int x, int y, int width, int height, bool repaint) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) {
    setError(kErrorInvalidWindow);
    return false;
  }
  flushPendingGlFrames();
  width = std::max(width, 0);
  height = std::max(height, 0);
  w->rect = Rect{x, y, static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, INT32_MAX)),
                 static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, INT32_MAX))};
  // The console is never invalidated; other windows get an erasing repaint queued.
  if (repaint && !w->isConsole) queueInvalid(*w, indexOf(window)), w->eraseOnPaint = true;
  return true;
}

bool setWindowTopmost(WindowHandle window, bool topmost) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) {
    setError(kErrorInvalidWindow);
    return false;
  }
  if (topmost) w->exStyle |= kExStyleTopmost;
  else w->exStyle &= ~kExStyleTopmost;
  return true;
}

Rect windowRect(WindowHandle window) {
  const WindowRecord* w = windowRecord(window);
  return w ? w->rect : Rect{};
}

// The client area has the window's size at origin 0, with no frame subtracted.
Rect clientRect(WindowHandle window) {
  const WindowRecord* w = windowRecord(window);
  return w ? Rect{0, 0, w->rect.width(), w->rect.height()} : Rect{};
}

std::uint32_t windowStyle(WindowHandle window) {
  const WindowRecord* w = windowRecord(window);
  if (w == nullptr) return 0;
  return w->style | (w->visible ? kStyleVisible : 0u) | (w->minimized ? kStyleMinimized : 0u);
}

std::uint32_t windowExStyle(WindowHandle window) {
  const WindowRecord* w = windowRecord(window);
  return w ? w->exStyle : 0;
}

std::uint32_t setWindowStyle(WindowHandle window, std::uint32_t style) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) {
    setError(kErrorInvalidWindow);
    return 0;
  }
  // The old value includes the visible and minimized flags; those bits in the new style are
  // ignored.
  std::uint32_t old = windowStyle(window);
  w->style = style & ~(kStyleVisible | kStyleMinimized);
  return old;
}

std::uint32_t setWindowExStyle(WindowHandle window, std::uint32_t exStyle) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) {
    setError(kErrorInvalidWindow);
    return 0;
  }
  std::uint32_t old = w->exStyle;
  w->exStyle = exStyle;
  return old;
}

std::string windowTitle(WindowHandle window) {
  const WindowRecord* w = windowRecord(window);
  return w ? w->title : std::string();
}

bool isWindowVisible(WindowHandle window) {
  const WindowRecord* w = windowRecord(window);
  return w != nullptr && w->visible;
}

bool isWindowMinimized(WindowHandle window) {
  const WindowRecord* w = windowRecord(window);
  return w != nullptr && w->minimized;
}

std::size_t windowCount() {
  return static_cast<std::size_t>(std::count_if(g_platform.windows.begin(), g_platform.windows.end(),
                                                [](const WindowRecord& w) { return w.alive; }));
}

WindowHandle consoleWindow() { return WindowHandle{kConsoleIndex + 1}; }
DcHandle consoleFirstDc() { return DcHandle{1}; }

void setMainWindow(WindowHandle window) { g_platform.explicitMainWindow = window; }

// Order: the explicit main window while it is alive, then the first live non-console topmost
// window, then the first live window whose class has a procedure.
WindowHandle mainWindow() {
  if (isWindow(g_platform.explicitMainWindow)) return g_platform.explicitMainWindow;
  const auto& ws = g_platform.windows;
  for (std::size_t i = 0; i < ws.size(); ++i)
    if (ws[i].alive && !ws[i].isConsole && (ws[i].exStyle & kExStyleTopmost)) return handleOf(i);
  for (std::size_t i = 0; i < ws.size(); ++i) {
    const WindowClass* cls = windowClassOf(ws[i]);
    if (ws[i].alive && cls != nullptr && cls->procedure != nullptr) return handleOf(i);
  }
  return WindowHandle::Null;
}

// Requests on the console succeed but do nothing. The erase flag is only ever set here; it stays
// set until beginPaint clears it.
bool invalidateWindow(WindowHandle window, bool erase) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) {
    setError(kErrorInvalidWindow);
    return false;
  }
  if (w->isConsole) return true;
  queueInvalid(*w, indexOf(window));
  if (erase) w->eraseOnPaint = true;
  return true;
}

DcHandle beginPaint(WindowHandle window) {
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) {
    setError(kErrorInvalidWindow);
    return DcHandle::Null;
  }
  // The flags are cleared before erasing, and the DC is taken only after the erase, so the paint
  // draws over the fresh background.
  bool erase = w->eraseOnPaint;
  w->eraseOnPaint = false;
  w->invalid = false;
  if (erase) eraseWithClassBrush(window, *w);
  return getDc(window);
}

void endPaint(WindowHandle window, DcHandle dc) {
  if (WindowRecord* w = windowRecord(window)) w->invalid = false;
  releaseDc(window, dc);
}

bool postMessage(WindowHandle window, std::uint32_t id, std::uintptr_t wparam, std::intptr_t lparam) {
  // A null window is allowed; dispatchMessage ignores such messages.
  if (window != WindowHandle::Null && !isWindow(window)) {
    setError(kErrorInvalidWindow);
    return false;
  }
  g_platform.queue.push_back(Message{window, id, wparam, lparam});
  return true;
}

// Quit is a flag rather than a queue entry, so it is delivered after every queued message, and
// only the last exit code is kept.
void postQuitMessage(int exitCode) {
  g_platform.quitPosted = true;
  g_platform.quitCode = exitCode;
}

bool peekMessage(Message& message, bool remove) {
  pumpPresentationEvents();
  keepPresentationAlive();
  auto& q = g_platform.queue;
  if (!q.empty()) {
    message = q.front();
    if (remove) q.pop_front();
    return true;
  }
  // Once removed, quitTaken stays set, so every later peek reports the quit again.
  if (g_platform.quitPosted || g_platform.quitTaken) {
    message = Message{WindowHandle::Null, kMsgQuit, static_cast<std::uintptr_t>(g_platform.quitCode), 0};
    if (remove) {
      g_platform.quitPosted = false;
      g_platform.quitTaken = true;
    }
    return true;
  }
  return nextPaintMessage(message, remove);
}

bool getMessage(Message& message) {
  for (;;) {
    if (peekMessage(message, true)) return message.id != kMsgQuit;
    if (waitPresentationEvent(16)) continue;
    // Nothing can ever arrive: no presentation whose user could close the main window.
    WindowHandle main = mainWindow();
    // The posted close or quit is picked up by the next peek on the following loop turn.
    if (main != WindowHandle::Null) postMessage(main, kMsgClose);
    else postQuitMessage(0);
  }
}

bool translateMessage(const Message& message) {
  // Only these four keys produce a character message with the same key code; any other key returns
  // false.
  if (message.id != kMsgKeyDown) return false;
  switch (message.wparam) {
    case kKeyBackspace:
    case kKeyTab:
    case kKeyReturn:
    case kKeyEscape:
      return postMessage(message.window, kMsgChar, message.wparam, 0);
    default:
      return false;
  }
}

std::intptr_t sendMessage(WindowHandle window, std::uint32_t id, std::uintptr_t wparam, std::intptr_t lparam) {
  // An invalid window returns 0 without setting an error, and the procedure runs at once on the
  // caller's stack.
  WindowRecord* w = windowRecord(window);
  if (w == nullptr) return 0;
  const WindowClass* cls = windowClassOf(*w);
  WindowProc proc = cls != nullptr && cls->procedure != nullptr ? cls->procedure : &defaultWindowProc;
  return proc(window, id, wparam, lparam);
}

std::intptr_t dispatchMessage(const Message& message) {
  if (message.window == WindowHandle::Null) return 0;
  return sendMessage(message.window, message.id, message.wparam, message.lparam);
}

std::intptr_t defaultWindowProc(WindowHandle window, std::uint32_t id, std::uintptr_t, std::intptr_t) {
  switch (id) {
    case kMsgPaint:
      // Painting validates the window through beginPaint and endPaint, erasing first if an erase
      // is due.
      endPaint(window, beginPaint(window));
      return 0;
    case kMsgClose:
      destroyWindow(window);
      return 0;
    default:
      return 0;
  }
}

bool quitTaken() { return g_platform.quitTaken; }

}  // namespace kesu
