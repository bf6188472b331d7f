// The platform layer's state record. Backend objects are held as opaque pointers so that
// this header, like every public one, includes no backend library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/types.h"
#include "platform/window.h"

namespace kesu {

// Nanoseconds of the monotonic clock.
std::int64_t monotonicNs();

struct WindowRecord {
  bool alive = false;
  bool isConsole = false;
  bool visible = false;
  bool minimized = false;
  bool invalid = false;        // a paint message is due
  bool eraseOnPaint = false;   // beginPaint erases with the class brush
  bool queuedInvalid = false;  // listed in PlatformState::invalidWindows
  std::uint16_t classIndex = 0;
  int pixelFormat = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  Rect rect;
  std::string title;
};

struct DcRecord {
  bool alive = false;
  std::uint32_t generation = 0;  // how often the record has been reused (kept in the handle)
  WindowHandle window = WindowHandle::Null;
  int rop = kRopCopyPen;
  BackgroundMode bkMode = BackgroundMode::Opaque;
  Colour textColour = 0;
  Colour bkColour = 0x00FFFFFFu;
  Point position;
  Pen pen;
  Brush brush;
  Font font;
};

// The GL state a whole picture reads, captured when the picture is handed to the layer
// (plain values: this header includes no GL header).
struct GlStateSnapshot {
  int viewport[4] = {};
  double depthRange[2] = {};
  int matrixMode = 0;
  double modelview[16] = {};
  double projection[16] = {};
  double textureMatrix[16] = {};
  float clearColour[4] = {};
  double clearDepth = 1;
  int shadeModel = 0;
  bool depthTest = false;
  int depthFunc = 0;
  bool depthMask = true;
  bool colourMask[4] = {true, true, true, true};
  bool scissorTest = false;
  int scissorBox[4] = {};
  bool texture2d = false;
  int textureBinding = 0;
  int textureEnvMode = 0;
  float colour[4] = {};
  float texCoord[4] = {};
  bool blend = false;
  int blendSrc = 0;
  int blendDst = 0;
  bool cullFace = false;
  int cullFaceMode = 0;
  int frontFace = 0;
  int perspectiveHint = 0;
  float lineWidth = 1;
  float pointSize = 1;
  int polygonMode[2] = {};
};

// A whole picture not yet rasterized: the routine that paints it and the state it reads.
struct PendingGlPicture {
  GlStateSnapshot state;
  std::function<void(bool paint)> picture;
  bool colourOnly = false;  // leaves the depth buffer as it is (no depth clear, no depth test)
};

// The pixels of a GL frame, zero at first: whole pages of their own, which the system is
// asked to back with large pages where it has them (a full-screen frame is then a dozen
// page faults instead of six thousand).
class GlFrameBuffer {
 public:
  GlFrameBuffer() = default;
  ~GlFrameBuffer() { release(); }
  GlFrameBuffer(GlFrameBuffer&& other) noexcept { *this = std::move(other); }
  GlFrameBuffer& operator=(GlFrameBuffer&& other) noexcept;
  GlFrameBuffer(const GlFrameBuffer&) = delete;
  GlFrameBuffer& operator=(const GlFrameBuffer&) = delete;

  // A buffer of `pixels` pixels, all zero (the old content is dropped). False when the
  // memory cannot be had (the buffer is then empty).
  bool reset(std::size_t pixels);
  void release();
  std::uint32_t* data() { return pixels_; }
  const std::uint32_t* data() const { return pixels_; }
  bool empty() const { return pixels_ == nullptr; }

 private:
  std::uint32_t* pixels_ = nullptr;
  std::size_t bytes_ = 0;  // mapped
};

struct GlContextRecord {
  bool alive = false;      // not deleted
  void* osmesa = nullptr;  // null once released
  WindowHandle target = WindowHandle::Null;  // window it last drew into
  bool fresh = true;       // never made current yet
  // The OSMesa context came from a released one: its first make-current sets it back to the
  // state of a fresh context (or replaces it when something cannot be set back).
  bool reusesReleased = false;
  bool pendingFrame = false;
  std::uint64_t lastUse = 0;
  int width = 0;
  int height = 0;
  GlFrameBuffer buffer;  // the finished frame, top row first
  // Whole pictures handed over but not yet rasterized, oldest first. Only the current
  // context has any: making another context current rasterizes them first.
  std::vector<PendingGlPicture> pictures;
};

// A released context kept for the next one, with its frame buffer, so that the next context
// needs no new OSMesa context, buffers or compiled drawing code.
struct SpareGlContext {
  void* osmesa = nullptr;
  bool used = false;  // has been made current: its GL state must be set back before reuse
  int width = 0;
  int height = 0;
  GlFrameBuffer buffer;
};

struct PlatformState {
  // Surfaces: 0x00RRGGBB pixels; allocated on first use.
  std::vector<std::uint32_t> screen;
  std::vector<std::uint32_t> consoleSurface;

  // Windows and contexts; a window handle is an index + 1 and window records are never
  // reused. A context handle holds its record's index + 1 in its low bits and the record's
  // generation above them: records of released contexts are reused, and a handle of the
  // released context no longer names the new one.
  std::vector<WindowClass> classes;
  std::vector<WindowRecord> windows;
  std::vector<DcRecord> dcs;
  std::vector<std::uint32_t> freeDcs;  // indexes of released context records, reused first
  WindowHandle explicitMainWindow = WindowHandle::Null;
  int lastError = 0;

  // Messages.
  std::deque<Message> queue;
  std::deque<std::uint32_t> invalidWindows;  // window indexes with a paint due, oldest first
  bool quitPosted = false;
  bool quitTaken = false;
  int quitCode = 0;

  // OpenGL.
  std::vector<GlContextRecord> glContexts;
  GlContextHandle currentGl = GlContextHandle::Null;
  DcHandle currentGlDc = DcHandle::Null;
  std::uint64_t glUseCounter = 0;
  bool anyPendingFrame = false;
  bool deferGlPictures = true;           // false: every whole picture is drawn at once
  std::uint64_t glPicturesRasterized = 0;  // whole pictures the layer has rasterized
  // Released contexts kept for reuse, newest last. They outlive a reset: a reused context
  // starts exactly as a fresh one, so keeping them changes nothing that can be seen.
  std::vector<SpareGlContext> spareGlContexts;
  std::uint64_t glContextsReused = 0;    // contexts set back to the fresh state and reused
  std::uint64_t glContextsReplaced = 0;  // released contexts that could not be set back
  void (*glIdleCallback)() = nullptr;  // recorded, never called: no toolkit event loop runs

  // Presentation.
  bool presentationTried = false;
  void* sdlWindow = nullptr;
  int displayFd = -1;  // the presentation's X display connection, waited on for its input
  bool presentationOpen = false;
  bool screenDirty = false;
  int dirtyTop = 0;     // screen rows [dirtyTop, dirtyBottom) changed since the last refresh
  int dirtyBottom = 0;
  bool presentFull = true;  // the next refresh redraws every row
  std::int64_t lastPresentMs = -1000;
  std::vector<std::uint32_t> presentBuffer;
  int framesWritten = 0;
  bool framesDirReady = false;
  std::vector<std::uint32_t> lastFrame;  // the screen as last written to a frame file
  std::string lastFramePath;             // that file
  bool frameFailureTold = false;         // a frame that could not be written has been said
  bool xErrorTold = false;               // an X protocol error has been said

  // Time.
  std::int64_t startNs = monotonicNs();  // when the program started
  PaceRecord pace;

  // Text: the FreeType library and faces, opaque here (see text.cpp).
  void* fontEngine = nullptr;

  // Children started without waiting, reaped later.
  std::vector<int> children;
  // Whether the run has been told that the speech engine could not be started.
  bool speechUnavailableTold = false;
  // Whether the run has been told that the speech engine did not end in time.
  bool speechStoppedTold = false;
  // Whether the run has been told that xdg-open could not be started.
  bool shellUnavailableTold = false;
  // The longest wait for the speech engine: a few seconds plus a little per character spoken.
  // An engine still running then is taken to hang and is ended.
  static constexpr std::int64_t kSpeechWaitBaseMs = 5000;
  static constexpr std::int64_t kSpeechWaitPerCharacterMs = 500;
  std::int64_t speechWaitBaseMs = kSpeechWaitBaseMs;
  std::int64_t speechWaitPerCharacterMs = kSpeechWaitPerCharacterMs;

  // --- The speech engine's output (process.cpp) ---
  // Whether the run has been told that speech could not be played (an engine wrote to stderr).
  bool speechNotPlayedTold = false;
  // The most of one engine run's stderr kept to find its telling line in; more is read and
  // dropped, so that a chatty engine never fills the pipe and blocks.
  static constexpr std::size_t kEngineErrorsKept = 64 * 1024;
  // The live engine process groups are not kept here: the signal handler that ends them
  // reads them, so they live in async-signal-safe storage of their own (process.cpp).
  // --- end of the speech engine's output ---

  // Pictures kept decoded, newest last (see pictureBitmap).
  std::vector<CachedPicture> pictureCache;
  // Host names of the pictures that could not be loaded and whose reason stderr has told.
  std::set<std::string> unloadablePicturesTold;

  PlatformState();
  // Everything but the console window, its first context, the clock and the font engine
  // back to the state at start.
  void reset();
};

extern PlatformState g_platform;

// Internal helpers shared by the layer's files.
WindowRecord* windowRecord(WindowHandle window);
DcRecord* dcRecord(DcHandle dc);
void freeDcRecord(std::uint32_t index);  // a released or orphaned context's record may be reused
const WindowClass* windowClassOf(const WindowRecord& window);
std::uint32_t* screenData();         // allocates on first use
std::uint32_t* consoleSurfaceData();  // allocates on first use
void flushPendingGlFrames();          // rasterizes pending pictures, copies swapped frames onto the screen
void releaseAllGlContexts();
void destroySpareGlContexts();        // the released contexts kept for reuse are destroyed
// Rows [top, bottom) of the screen changed (all rows by default).
void markScreenDirty(int top = 0, int bottom = 1 << 30);
// Whether the run may show anything: not --headless, and an X display that can be opened (or
// a Wayland display named).
bool displayAvailable();
// The pixels of a window of an open display connection (an X `Display*`), read back as RGB.
PresentedImage grabDisplayWindow(void* display, unsigned long window);
void pumpPresentationEvents();        // takes the presentation's input into the queue
bool waitPresentationEvent(int timeoutMs);  // false when there is no presentation
void closePresentation();
void resetTextEngineCaches();

}  // namespace kesu
