// OpenGL off-screen through OSMesa. Each context renders into its own frame buffer of the
// window's size; swapBuffers finishes the frame (OSMesa copies it into that buffer) and
// leaves it pending; the screen receives it only when the screen is next needed.
#include <GL/osmesa.h>
#include <GL/freeglut.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/run_options.h"
#include "platform/opengl.h"
#include "platform/screen.h"
#include "platform/state.h"

namespace kesu {

namespace {

// Contexts holding OSMesa objects and buffers at once; older ones are released.
constexpr int kMaxLiveContexts = 2;

GlContextRecord* glRecord(GlContextHandle h) {
  std::uint32_t v = static_cast<std::uint32_t>(h);
  if (v == 0 || v > g_platform.glContexts.size()) return nullptr;
  GlContextRecord& r = g_platform.glContexts[v - 1];
  return r.alive ? &r : nullptr;
}

void copyFrameToScreen(GlContextRecord& r) {
  r.pendingFrame = false;
  const WindowRecord* w = windowRecord(r.target);
  if (w == nullptr || !w->visible || w->minimized || r.buffer.empty()) return;
  std::uint32_t* screen = screenData();
  int x0 = std::max(w->rect.left, 0), x1 = std::min({w->rect.right, kScreenWidth, w->rect.left + r.width});
  int y0 = std::max(w->rect.top, 0), y1 = std::min({w->rect.bottom, kScreenHeight, w->rect.top + r.height});
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* src = r.buffer.data() + static_cast<std::size_t>(y - w->rect.top) * r.width + (x0 - w->rect.left);
    std::uint32_t* dst = screen + static_cast<std::size_t>(y) * kScreenWidth + x0;
    for (int x = x0; x < x1; ++x) *dst++ = *src++ & 0x00FFFFFFu;
  }
  markScreenDirty(y0, y1);
}

void releaseRecord(GlContextRecord& r, GlContextHandle handle) {
  if (r.pendingFrame) copyFrameToScreen(r);
  if (g_platform.currentGl == handle) {
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    g_platform.currentGl = GlContextHandle::Null;
    g_platform.currentGlDc = DcHandle::Null;
  }
  if (r.osmesa != nullptr) OSMesaDestroyContext(static_cast<OSMesaContext>(r.osmesa));
  r.osmesa = nullptr;
  r.buffer.clear();
  r.buffer.shrink_to_fit();
}

// Releases the least recently used contexts until a new one fits.
void makeRoomForContext() {
  for (;;) {
    int live = 0;
    std::size_t oldest = SIZE_MAX;
    for (std::size_t i = 0; i < g_platform.glContexts.size(); ++i) {
      GlContextRecord& r = g_platform.glContexts[i];
      if (!r.alive || r.osmesa == nullptr) continue;
      ++live;
      if (GlContextHandle{static_cast<std::uint32_t>(i + 1)} == g_platform.currentGl) continue;
      if (oldest == SIZE_MAX || r.lastUse < g_platform.glContexts[oldest].lastUse) oldest = i;
    }
    if (live < kMaxLiveContexts || oldest == SIZE_MAX) return;
    releaseRecord(g_platform.glContexts[oldest], GlContextHandle{static_cast<std::uint32_t>(oldest + 1)});
  }
}

bool displayAvailable() {
  if (runOptions().headless) return false;
  const char* d = std::getenv("DISPLAY");
  if (d == nullptr || *d == '\0') return false;
  Display* dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) return false;
  XCloseDisplay(dpy);
  return true;
}

}  // namespace

void flushPendingGlFrames() {
  if (!g_platform.anyPendingFrame) return;
  g_platform.anyPendingFrame = false;
  for (GlContextRecord& r : g_platform.glContexts)
    if (r.alive && r.pendingFrame) copyFrameToScreen(r);
}

void releaseAllGlContexts() {
  for (std::size_t i = 0; i < g_platform.glContexts.size(); ++i) {
    GlContextRecord& r = g_platform.glContexts[i];
    if (r.osmesa != nullptr) {
      r.pendingFrame = false;
      releaseRecord(r, GlContextHandle{static_cast<std::uint32_t>(i + 1)});
    }
  }
  OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
  g_platform.currentGl = GlContextHandle::Null;
  g_platform.currentGlDc = DcHandle::Null;
}

PixelFormatRequest describeOfferedPixelFormat() {
  PixelFormatRequest f;
  f.flags = kPixelFormatDoubleBuffer | kPixelFormatDrawToWindow | kPixelFormatSupportOpenGl;
  f.pixelType = kPixelTypeRgba;
  f.colourBits = 32;
  f.depthBits = 16;
  return f;
}

int choosePixelFormat(DcHandle dc, const PixelFormatRequest&) {
  if (dcRecord(dc) == nullptr) {
    g_platform.lastError = kErrorInvalidDc;
    return 0;
  }
  return 1;
}

bool setPixelFormat(DcHandle dc, int format, const PixelFormatRequest&) {
  DcRecord* d = dcRecord(dc);
  WindowRecord* w = d ? windowRecord(d->window) : nullptr;
  if (w == nullptr || format != 1 || w->pixelFormat != 0) {
    g_platform.lastError = kErrorPixelFormat;
    return false;
  }
  w->pixelFormat = format;
  return true;
}

int pixelFormatOf(DcHandle dc) {
  DcRecord* d = dcRecord(dc);
  WindowRecord* w = d ? windowRecord(d->window) : nullptr;
  return w ? w->pixelFormat : 0;
}

GlContextHandle createGlContext(DcHandle dc) {
  DcRecord* d = dcRecord(dc);
  WindowRecord* w = d ? windowRecord(d->window) : nullptr;
  if (w == nullptr || w->pixelFormat == 0 || w->isConsole) {
    g_platform.lastError = kErrorPixelFormat;
    return GlContextHandle::Null;
  }
  WindowHandle window = d->window;
  makeRoomForContext();
  OSMesaContext ctx = OSMesaCreateContextExt(OSMESA_BGRA, 16, 0, 0, nullptr);
  if (ctx == nullptr) {
    g_platform.lastError = kErrorGlContext;
    return GlContextHandle::Null;
  }
  GlContextRecord r;
  r.alive = true;
  r.osmesa = ctx;
  r.target = window;
  r.lastUse = ++g_platform.glUseCounter;
  g_platform.glContexts.push_back(std::move(r));
  return GlContextHandle{static_cast<std::uint32_t>(g_platform.glContexts.size())};
}

bool makeGlCurrent(DcHandle dc, GlContextHandle context) {
  if (dc == DcHandle::Null && context == GlContextHandle::Null) {
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    g_platform.currentGl = GlContextHandle::Null;
    g_platform.currentGlDc = DcHandle::Null;
    return true;
  }
  GlContextRecord* r = glRecord(context);
  DcRecord* d = dcRecord(dc);
  WindowRecord* w = d ? windowRecord(d->window) : nullptr;
  if (r == nullptr || r->osmesa == nullptr || w == nullptr || w->isConsole || w->pixelFormat == 0) {
    g_platform.lastError = kErrorGlContext;
    return false;
  }
  int width = std::max(w->rect.width(), 1), height = std::max(w->rect.height(), 1);
  if (r->pendingFrame) copyFrameToScreen(*r);
  if (r->width != width || r->height != height || r->buffer.empty()) {
    r->width = width;
    r->height = height;
    r->buffer.assign(static_cast<std::size_t>(width) * height, 0);
  }
  r->target = d->window;
  if (!OSMesaMakeCurrent(static_cast<OSMesaContext>(r->osmesa), r->buffer.data(), GL_UNSIGNED_BYTE, width, height)) {
    g_platform.lastError = kErrorGlContext;
    return false;
  }
  OSMesaPixelStore(OSMESA_Y_UP, 0);  // the buffer's first row is the window's top row
  if (r->fresh) {
    // A fresh context's depth buffer reads 0.0 until something is drawn.
    r->fresh = false;
    glClearDepth(0.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
  }
  r->lastUse = ++g_platform.glUseCounter;
  g_platform.currentGl = context;
  g_platform.currentGlDc = dc;
  return true;
}

GlContextHandle currentGlContext() { return g_platform.currentGl; }
DcHandle currentGlDc() { return g_platform.currentGlDc; }

bool deleteGlContext(GlContextHandle context) {
  GlContextRecord* r = glRecord(context);
  if (r == nullptr) {
    g_platform.lastError = kErrorGlContext;
    return false;
  }
  releaseRecord(*r, context);
  r->alive = false;
  return true;
}

bool swapBuffers(DcHandle dc) {
  DcRecord* d = dcRecord(dc);
  GlContextRecord* r = glRecord(g_platform.currentGl);
  if (d == nullptr || r == nullptr || r->osmesa == nullptr || r->target != d->window) return false;
  glFinish();  // OSMesa writes the finished frame into the context's buffer
  r->pendingFrame = true;
  g_platform.anyPendingFrame = true;
  keepPresentationAlive();
  return true;
}

int liveGlContextCount() {
  return static_cast<int>(std::count_if(g_platform.glContexts.begin(), g_platform.glContexts.end(),
                                        [](const GlContextRecord& r) { return r.alive && r.osmesa != nullptr; }));
}

bool registerGlIdleCallback(void (*callback)()) {
  if (!g_platform.glutTried) {
    g_platform.glutTried = true;
    if (displayAvailable()) {
      int argc = 1;
      char name[] = "kesu";
      char* argv[] = {name, nullptr};
      glutInit(&argc, argv);
      g_platform.glutReady = true;
    }
  }
  if (!g_platform.glutReady) return false;
  glutIdleFunc(callback);
  return true;
}

}  // namespace kesu
