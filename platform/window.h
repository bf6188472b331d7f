// Windows, window classes and the message queue.
//
// Every window draws onto the one shared screen at its own position (see screen.h); a
// window is a small record, never a surface of its own. Z-order and the topmost flag are
// recorded but do not clip. A class with a background brush erases the window's rectangle
// when the window is shown and whenever its paint message is handled; a class without one
// leaves the screen as it is.
//
// Messages: posted messages are taken first, then the quit message, then paint messages of
// windows whose area is invalid. The quit message, once taken, is remembered: every later
// wait returns it at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace kesu {

// Message identifiers.
enum MessageId : std::uint32_t {
  kMsgNull = 0,
  kMsgCreate = 1,    // sent by createWindow before it returns
  kMsgDestroy = 2,   // sent by destroyWindow
  kMsgPaint = 3,     // generated for a window whose area is invalid
  kMsgClose = 4,     // the user asks to close the window; the default procedure destroys it
  kMsgKeyDown = 5,   // wparam: key code (kKey...)
  kMsgChar = 6,      // wparam: one byte of typed text (GBK bytes, one message per byte)
  kMsgQuit = 7,      // wparam: exit code
  kMsgUser = 0x400,  // first free identifier for the program's own messages
};

// Key codes of kMsgKeyDown. Keys that type a character carry the character's code;
// translateMessage turns them into kMsgChar. Printable text arrives as kMsgChar directly.
enum KeyCode : std::uint32_t {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyEscape = 27,
  kKeyOther = 0x100,  // a key that types nothing
};

// Window style bits (read and written back with windowStyle / setWindowStyle).
constexpr std::uint32_t kStyleOverlapped = 0x00000000u;
constexpr std::uint32_t kStyleMaximizeBox = 0x00010000u;
constexpr std::uint32_t kStyleMinimizeBox = 0x00020000u;
constexpr std::uint32_t kStyleThickFrame = 0x00040000u;
constexpr std::uint32_t kStyleSysMenu = 0x00080000u;
constexpr std::uint32_t kStyleCaption = 0x00C00000u;  // border and title bar
constexpr std::uint32_t kStyleOverlappedWindow =
    kStyleOverlapped | kStyleCaption | kStyleSysMenu | kStyleThickFrame | kStyleMinimizeBox | kStyleMaximizeBox;
constexpr std::uint32_t kStyleVisible = 0x10000000u;
constexpr std::uint32_t kStyleMinimized = 0x20000000u;
constexpr std::uint32_t kStylePopup = 0x80000000u;
// Extended style bits.
constexpr std::uint32_t kExStyleDlgModalFrame = 0x00000001u;
constexpr std::uint32_t kExStyleTopmost = 0x00000008u;
constexpr std::uint32_t kExStyleWindowEdge = 0x00000100u;
// Class style bits (recorded only: every window repaints whole).
constexpr std::uint32_t kClassStyleVRedraw = 0x0001u;
constexpr std::uint32_t kClassStyleHRedraw = 0x0002u;

// A window procedure: receives every message dispatched or sent to the window.
using WindowProc = std::intptr_t (*)(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                                     std::intptr_t lparam);

// What a message carries.
struct Message {
  WindowHandle window = WindowHandle::Null;
  std::uint32_t id = kMsgNull;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;
};

// A class of windows. `procedure` null means the default procedure. `hasBackground` false:
// the class has no background brush.
struct WindowClass {
  std::string name;  // GBK
  std::uint32_t style = 0;
  WindowProc procedure = nullptr;
  bool hasBackground = false;
  Colour background = 0x00FFFFFFu;
};

// Error numbers reported by lastPlatformError().
enum PlatformError : int {
  kErrorNone = 0,
  kErrorClassExists = 1410,
  kErrorClassUnknown = 1411,
  kErrorInvalidWindow = 1400,
  kErrorInvalidDc = 1401,
  kErrorPixelFormat = 2000,
  kErrorGlContext = 2001,
};

// The error number of the last failing call of this header or of opengl.h.
int lastPlatformError();

// --- classes and windows ---

// Registers a class. False when a class of that name exists (kErrorClassExists).
bool registerWindowClass(const WindowClass& windowClass);
bool isWindowClassRegistered(std::string_view name);

// Creates a window of a registered class at (x, y) with the given size, not yet shown
// (unless `style` holds kStyleVisible). Sends kMsgCreate. Returns None when the class is
// unknown (kErrorClassUnknown).
WindowHandle createWindow(std::uint32_t exStyle, std::string_view className, std::string_view title,
                          std::uint32_t style, int x, int y, int width, int height);
// Sends kMsgDestroy to the window's procedure, then forgets the window. False when the
// window does not exist.
bool destroyWindow(WindowHandle window);
bool isWindow(WindowHandle window);

enum class ShowCommand { Hide, Show, Minimize, Restore };
// Shows, hides, minimises or restores. Showing a window whose class has a background erases
// its rectangle on the screen at once and marks it for painting. Returns whether the window
// was visible before.
bool showWindow(WindowHandle window, ShowCommand command);
// Minimises the window (it stays alive).
bool minimizeWindow(WindowHandle window);
// Sends the paint message at once when the window's area is invalid.
bool updateWindow(WindowHandle window);
// Moves and resizes. `repaint` marks the window for painting.
bool moveWindow(WindowHandle window, int x, int y, int width, int height, bool repaint);
// Records the topmost flag (kExStyleTopmost); position and size stay.
bool setWindowTopmost(WindowHandle window, bool topmost);
// Window rectangle in screen coordinates; empty for an unknown window.
Rect windowRect(WindowHandle window);
// Client rectangle: (0, 0, width, height) of the window.
Rect clientRect(WindowHandle window);
std::uint32_t windowStyle(WindowHandle window);
std::uint32_t windowExStyle(WindowHandle window);
// Write the style bits back; return the previous bits.
std::uint32_t setWindowStyle(WindowHandle window, std::uint32_t style);
std::uint32_t setWindowExStyle(WindowHandle window, std::uint32_t exStyle);
std::string windowTitle(WindowHandle window);
bool isWindowVisible(WindowHandle window);
bool isWindowMinimized(WindowHandle window);
// Number of live windows (the console window included).
std::size_t windowCount();

// The console window stand-in: an 800 × 30 surface of its own, alive for the whole run.
// Its geometry is recorded (moveWindow) but the surface keeps its size.
WindowHandle consoleWindow();
// The first drawing context of the console window; never released.
DcHandle consoleFirstDc();

// The main window: the one that receives the keys typed into the presentation and that
// closing the presentation destroys. Unless set, it is the earliest live
// window created with kExStyleTopmost, else the earliest live window of a class with its
// own procedure.
void setMainWindow(WindowHandle window);
WindowHandle mainWindow();

// --- painting ---

// Marks the whole window invalid; `erase` asks beginPaint to erase with the class brush.
bool invalidateWindow(WindowHandle window, bool erase);
// Begins painting: a fresh context of the window, the background erased when asked for.
DcHandle beginPaint(WindowHandle window);
// Ends painting: the window is valid again and the context is released.
void endPaint(WindowHandle window, DcHandle dc);

// --- messages ---

// Appends a message to the queue. False for an unknown window (None is allowed: a message
// for no window).
bool postMessage(WindowHandle window, std::uint32_t id, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
// Asks the message loop to end: the next wait (once the posted messages are taken) returns
// kMsgQuit with the exit code.
void postQuitMessage(int exitCode);
// Takes (remove) or looks at the next message without waiting. False when there is none.
bool peekMessage(Message& message, bool remove = true);
// Waits for the next message and takes it. Returns false for the quit message (which is
// stored into `message`), true otherwise. While it waits, the presentation is kept alive.
// When nothing could ever arrive (no presentation: headless run or no display) and the
// queue is empty, the main window is asked to close, as a user would have to.
bool getMessage(Message& message);
// Turns a key press that types a character into a kMsgChar posted to the same window.
bool translateMessage(const Message& message);
// Calls the procedure of the message's window; returns its result (0 for no window).
std::intptr_t dispatchMessage(const Message& message);
// Calls the window's procedure at once.
std::intptr_t sendMessage(WindowHandle window, std::uint32_t id, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
// The default procedure: paints (erase only), destroys on kMsgClose, ignores the rest.
std::intptr_t defaultWindowProc(WindowHandle window, std::uint32_t id, std::uintptr_t wparam, std::intptr_t lparam);
// Whether the quit message has been taken.
bool quitTaken();

}  // namespace kesu
