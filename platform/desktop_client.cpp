/*
 * Drives another program's X window from outside. A DesktopClient opens its own display connection
 * and finds a process's mapped window by walking the window tree and reading each window's
 * _NET_WM_PID. It reads the window's pixels through grabDisplayWindow, sends it synthetic key
 * events, and asks either the window or the window manager to close it. While a client holds its
 * connection, Xlib's error handler is replaced by one that ignores errors; the previous handler is
 * put back on destruction. provokePresentationXError works on the presentation's own SDL-owned
 * display instead, and raises an error about a destroyed window on purpose.
 */
#include "platform/desktop_client.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/state.h"

namespace kesu {

namespace {

// The class keeps the Display as void* so its header needs no Xlib; this casts it back.
Display* asDisplay(void* display) { return static_cast<Display*>(display); }

// The colour channel of an image pixel under its mask, as 8 bits.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  // Masks the channel and shifts it down to bit 0: with red_mask 0xFF0000 and pixel 0x123456,
  // (0x120000 >> 16) gives 0x12. A zero mask returns 0 before __builtin_ctzl is reached, because
  // that builtin's result for 0 is undefined.
  return static_cast<std::uint8_t>((pixel & mask) >> __builtin_ctzl(mask));
}

// The process id a window says it belongs to; -1 when it says none.
long windowPid(Display* dpy, ::Window window) {
  // With only_if_exists True, None means no client ever interned the atom, so no window can carry
  // the property.
  Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", True);
  if (pidAtom == None) return -1;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(dpy, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    // Xlib returns format-32 items as C longs, so the value is read as a long. A property of
    // another type, format or length leaves the pid at -1.
    if (type == XA_CARDINAL && format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

// The other program may close its window at any moment: a request about a window that is
// gone fails instead of ending this process (Xlib's default handler exits).
int ignoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

PresentedImage grabDisplayWindow(void* display, unsigned long window) {
  PresentedImage img;
  Display* dpy = asDisplay(display);
  // Waits until the server has handled earlier requests, so the attributes and image reflect them.
  XSync(dpy, False);
  XWindowAttributes attrs;
  // An unmapped or unviewable window gives back the image as constructed, with nothing filled in.
  if (!XGetWindowAttributes(dpy, window, &attrs) || attrs.map_state != IsViewable) return img;
  XImage* xi = XGetImage(dpy, window, 0, 0, static_cast<unsigned>(attrs.width), static_cast<unsigned>(attrs.height),
                         AllPlanes, ZPixmap);
  if (xi == nullptr) return img;
  img.width = attrs.width;
  img.height = attrs.height;
  // Three bytes per pixel in red, green, blue order, with rows packed and no padding.
  img.rgb.resize(static_cast<std::size_t>(img.width) * img.height * 3);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      unsigned long p = XGetPixel(xi, x, y);
      std::uint8_t* o = &img.rgb[(static_cast<std::size_t>(y) * img.width + x) * 3];
      o[0] = channel(p, xi->red_mask);
      o[1] = channel(p, xi->green_mask);
      o[2] = channel(p, xi->blue_mask);
    }
  XDestroyImage(xi);
  return img;
}

DesktopClient::DesktopClient() : display_(XOpenDisplay(nullptr)) {
  // Only a successful connection replaces the handler, and the old one is kept so the destructor
  // can restore it.
  if (display_ != nullptr) previousErrorHandler_ = reinterpret_cast<void*>(XSetErrorHandler(ignoreXError));
}

DesktopClient::~DesktopClient() {
  if (display_ == nullptr) return;
  XCloseDisplay(asDisplay(display_));
  // The handler is restored only after the connection is closed, so errors raised while closing
  // still go to the ignoring handler.
  XSetErrorHandler(reinterpret_cast<XErrorHandler>(previousErrorHandler_));
}

namespace {

// The mapped window of `pid` among `parent`'s children, or in their children (a window
// manager's frames hold the client windows one or two levels down).
unsigned long findMappedWindowOf(Display* dpy, ::Window parent, pid_t pid, int depth) {
  ::Window root = 0, up = 0, *children = nullptr;
  unsigned count = 0;
  // A failed query, such as a parent that vanished, ends this branch with 0.
  if (!XQueryTree(dpy, parent, &root, &up, &children, &count)) return 0;
  unsigned long found = 0;
  // The loop stops at the first match. A window of the pid that is not viewable is searched into
  // like any other. Recursion continues while depth < 2, so windows up to three levels below the
  // root are examined.
  for (unsigned i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attrs;
    if (windowPid(dpy, children[i]) == pid && XGetWindowAttributes(dpy, children[i], &attrs) &&
        attrs.map_state == IsViewable)
      found = children[i];
    else if (depth < 2)
      found = findMappedWindowOf(dpy, children[i], pid, depth + 1);
  }
  // The child list is allocated by Xlib and must be released with XFree.
  if (children != nullptr) XFree(children);
  return found;
}

// Sends a client message of the given type, with its first two values, to `to` (about the
// window `about`).
bool sendClientMessage(Display* dpy, ::Window to, ::Window about, const char* type, long first, long second,
                       long eventMask) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = about;
  e.xclient.message_type = XInternAtom(dpy, type, False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = first;
  e.xclient.data.l[1] = second;
  const bool sent = XSendEvent(dpy, to, False, eventMask, &e) != 0;
  // Flushes so the message leaves now rather than waiting for the next request.
  XFlush(dpy);
  return sent;
}

}  // namespace

unsigned long DesktopClient::findWindowOf(pid_t pid) {
  if (display_ == nullptr) return 0;
  Display* dpy = asDisplay(display_);
  return findMappedWindowOf(dpy, DefaultRootWindow(dpy), pid, 0);
}

PresentedImage DesktopClient::grab(unsigned long window) {
  // A missing connection or window 0 yields an empty image without touching the display.
  if (display_ == nullptr || window == 0) return {};
  return grabDisplayWindow(display_, window);
}

bool DesktopClient::typeText(unsigned long window, const std::string& text) {
  if (display_ == nullptr || window == 0) return false;
  Display* dpy = asDisplay(display_);
  for (char c : text) {
    // A byte outside printable ASCII fails the whole call, and so does any byte at or above 0x80,
    // which is negative where char is signed. Characters before it have already been sent.
    if (c < 0x20 || c > 0x7E) return false;
    // Printable ASCII characters are their own keysyms.
    const ::KeyCode code = XKeysymToKeycode(dpy, static_cast<KeySym>(c));
    if (code == 0) return false;
    // If the key's unshifted keysym is not the character, Shift is taken to be needed. For 'A' the
    // key's level-0 keysym is 'a', so ShiftMask is set; for 'a' it is not.
    const bool shifted = XkbKeycodeToKeysym(dpy, code, 0, 0) != static_cast<KeySym>(c);
    XKeyEvent key{};
    key.display = dpy;
    key.window = window;
    key.root = DefaultRootWindow(dpy);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = code;
    key.state = shifted ? ShiftMask : 0;
    for (int type : {KeyPress, KeyRelease}) {
      key.type = type;
      XEvent e{};
      e.xkey = key;
      // Each character goes out as a press then a release, each with the event mask matching its
      // type.
      if (!XSendEvent(dpy, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e)) return false;
    }
  }
  // One flush sends all queued key events together.
  XFlush(dpy);
  return true;
}

bool DesktopClient::requestClose(unsigned long window) {
  if (display_ == nullptr || window == 0) return false;
  Display* dpy = asDisplay(display_);
  // The window itself receives WM_PROTOCOLS, whose first value is the WM_DELETE_WINDOW atom and
  // whose second is the timestamp.
  return sendClientMessage(dpy, window, window, "WM_PROTOCOLS",
                           static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False)), CurrentTime, NoEventMask);
}

bool DesktopClient::requestCloseThroughWindowManager(unsigned long window) {
  if (display_ == nullptr || window == 0) return false;
  Display* dpy = asDisplay(display_);
  // The second value says the request comes from the user directly (as a pager's would).
  return sendClientMessage(dpy, DefaultRootWindow(dpy), window, "_NET_CLOSE_WINDOW", CurrentTime, 2,
                           SubstructureRedirectMask | SubstructureNotifyMask);
}

bool DesktopClient::windowManagerRunning() {
  if (display_ == nullptr) return false;
  Display* dpy = asDisplay(display_);
  // The atom is only looked up, never created, so None means no window manager ever set the
  // property.
  const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool running = false;
  if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    // Counts as running when the root carries exactly one window id in the property; the window it
    // names is not examined.
    running = type == XA_WINDOW && count == 1;
    XFree(data);
  }
  return running;
}

bool provokePresentationXError() {
  // Without an SDL window there is no presentation connection to use.
  if (g_platform.sdlWindow == nullptr) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(g_platform.sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  Display* dpy = info.info.x11.display;
  // A 1x1 window is created and destroyed at once, so its id names nothing on the server by the
  // time the message arrives.
  const ::Window gone = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(dpy, gone);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = gone;
  e.xclient.format = 32;
  XSendEvent(dpy, gone, False, NoEventMask, &e);
  // XSync waits for the server's reply, so the resulting error is handled before this returns
  // true.
  XSync(dpy, False);
  return true;
}

}  // namespace kesu
