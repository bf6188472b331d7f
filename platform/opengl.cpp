// OpenGL off-screen through OSMesa. Each context renders into its own frame buffer of the
// window's size; swapBuffers finishes the frame (OSMesa copies it into that buffer) and
// leaves it pending; the screen receives it only when the screen is next needed. Whole
// pictures wait as recipes (routine + captured GL state) until their pixels are needed.
#define GL_GLEXT_PROTOTYPES 1  // glProvokingVertex, for setting a reused context back
#include <GL/osmesa.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <cstring>

#include "platform/run_options.h"
#include "platform/opengl.h"
#include "platform/screen.h"
#include "platform/state.h"

namespace kesu {

namespace {

// Contexts holding OSMesa objects and buffers at once; older ones are released.
constexpr int kMaxLiveContexts = 2;
// Whole pictures kept pending at most; one more rasterizes them first. Pictures that clear
// everything replace the pending ones, so only pictures that build on earlier ones count.
constexpr std::size_t kMaxPendingPictures = 16;

// GL capabilities whose state a recipe does not capture: while one is enabled, whole
// pictures are drawn at once.
constexpr GLenum kUncapturedCapabilities[] = {
    GL_LIGHTING,      GL_FOG,           GL_STENCIL_TEST,    GL_ALPHA_TEST,      GL_COLOR_LOGIC_OP,
    GL_POLYGON_STIPPLE, GL_LINE_STIPPLE, GL_NORMALIZE,      GL_COLOR_MATERIAL,  GL_POLYGON_OFFSET_FILL,
    GL_TEXTURE_1D,    GL_TEXTURE_3D,    GL_TEXTURE_GEN_S,   GL_TEXTURE_GEN_T,   GL_CLIP_PLANE0,
    GL_CLIP_PLANE1,   GL_CLIP_PLANE2,   GL_CLIP_PLANE3,     GL_CLIP_PLANE4,     GL_CLIP_PLANE5,
    GL_LINE_SMOOTH,   GL_POINT_SMOOTH,  GL_POLYGON_SMOOTH,  GL_AUTO_NORMAL,     GL_MAP1_VERTEX_3,
    GL_MAP2_VERTEX_3, GL_RESCALE_NORMAL, GL_TEXTURE_CUBE_MAP,
};

bool capturableState() {
  for (GLenum cap : kUncapturedCapabilities)
    if (glIsEnabled(cap)) return false;
  GLint unit = GL_TEXTURE0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  return unit == GL_TEXTURE0;
}

bool enabled(GLenum cap) { return glIsEnabled(cap) == GL_TRUE; }
void enable(GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); }

void captureGlState(GlStateSnapshot& s) {
  glGetIntegerv(GL_VIEWPORT, s.viewport);
  glGetDoublev(GL_DEPTH_RANGE, s.depthRange);
  glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
  glGetDoublev(GL_MODELVIEW_MATRIX, s.modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, s.projection);
  glGetDoublev(GL_TEXTURE_MATRIX, s.textureMatrix);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, s.clearColour);
  glGetDoublev(GL_DEPTH_CLEAR_VALUE, &s.clearDepth);
  glGetIntegerv(GL_SHADE_MODEL, &s.shadeModel);
  s.depthTest = enabled(GL_DEPTH_TEST);
  glGetIntegerv(GL_DEPTH_FUNC, &s.depthFunc);
  GLboolean b[4] = {};
  glGetBooleanv(GL_DEPTH_WRITEMASK, b);
  s.depthMask = b[0] == GL_TRUE;
  glGetBooleanv(GL_COLOR_WRITEMASK, b);
  for (int i = 0; i < 4; ++i) s.colourMask[i] = b[i] == GL_TRUE;
  s.scissorTest = enabled(GL_SCISSOR_TEST);
  glGetIntegerv(GL_SCISSOR_BOX, s.scissorBox);
  s.texture2d = enabled(GL_TEXTURE_2D);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.textureBinding);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.textureEnvMode);
  glGetFloatv(GL_CURRENT_COLOR, s.colour);
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.texCoord);
  s.blend = enabled(GL_BLEND);
  glGetIntegerv(GL_BLEND_SRC, &s.blendSrc);
  glGetIntegerv(GL_BLEND_DST, &s.blendDst);
  s.cullFace = enabled(GL_CULL_FACE);
  glGetIntegerv(GL_CULL_FACE_MODE, &s.cullFaceMode);
  glGetIntegerv(GL_FRONT_FACE, &s.frontFace);
  glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &s.perspectiveHint);
  glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
  glGetFloatv(GL_POINT_SIZE, &s.pointSize);
  glGetIntegerv(GL_POLYGON_MODE, s.polygonMode);
}

void restoreGlState(const GlStateSnapshot& s) {
  glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
  glDepthRange(s.depthRange[0], s.depthRange[1]);
  glMatrixMode(GL_TEXTURE);
  glLoadMatrixd(s.textureMatrix);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(s.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(s.modelview);
  glMatrixMode(static_cast<GLenum>(s.matrixMode));
  glClearColor(s.clearColour[0], s.clearColour[1], s.clearColour[2], s.clearColour[3]);
  glClearDepth(s.clearDepth);
  glShadeModel(static_cast<GLenum>(s.shadeModel));
  enable(GL_DEPTH_TEST, s.depthTest);
  glDepthFunc(static_cast<GLenum>(s.depthFunc));
  glDepthMask(s.depthMask ? GL_TRUE : GL_FALSE);
  glColorMask(s.colourMask[0], s.colourMask[1], s.colourMask[2], s.colourMask[3]);
  enable(GL_SCISSOR_TEST, s.scissorTest);
  glScissor(s.scissorBox[0], s.scissorBox[1], s.scissorBox[2], s.scissorBox[3]);
  enable(GL_TEXTURE_2D, s.texture2d);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.textureBinding));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, s.textureEnvMode);
  glColor4fv(s.colour);
  glTexCoord4fv(s.texCoord);
  enable(GL_BLEND, s.blend);
  glBlendFunc(static_cast<GLenum>(s.blendSrc), static_cast<GLenum>(s.blendDst));
  enable(GL_CULL_FACE, s.cullFace);
  glCullFace(static_cast<GLenum>(s.cullFaceMode));
  glFrontFace(static_cast<GLenum>(s.frontFace));
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, static_cast<GLenum>(s.perspectiveHint));
  glLineWidth(s.lineWidth);
  glPointSize(s.pointSize);
  glPolygonMode(GL_FRONT, static_cast<GLenum>(s.polygonMode[0]));
  glPolygonMode(GL_BACK, static_cast<GLenum>(s.polygonMode[1]));
}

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

// Rasterizes the pending whole pictures of `r` (the current context) into its buffers, each
// with the state of its call, and leaves the GL state as it was; they become its swapped frame.
void rasterizePictures(GlContextRecord& r) {
  if (r.pictures.empty()) return;
  std::vector<PendingGlPicture> pictures;
  pictures.swap(r.pictures);
  GlStateSnapshot now;
  captureGlState(now);
  for (PendingGlPicture& p : pictures) {
    restoreGlState(p.state);
    p.picture(true);
    ++g_platform.glPicturesRasterized;
  }
  restoreGlState(now);
  glFinish();  // OSMesa writes the finished frame into the context's buffer
  r.pendingFrame = true;
  g_platform.anyPendingFrame = true;
}

// --- Reuse of released contexts ---
//
// A new OSMesa context costs far more than drawing one picture: its colour and depth buffers
// are allocated and cleared (some 60 MB at full screen, each page faulted in afresh) and its
// drawing code is compiled again. So a released context is kept, with its frame buffer, and
// the next context takes it over after its GL state has been set back to exactly that of a
// fresh context:
// - Each context, right after its first make-current (default state, viewport and scissor box
//   equal to the window, depth cleared to 0.0), saves that state at the bottom of its
//   attribute stacks: glPushAttrib(GL_ALL_ATTRIB_BITS) and glPushClientAttrib(all). Popping
//   down to that entry sets every attribute group back; the entry is then saved again. So
//   the attribute stacks of every context read one level deep.
// - What the attribute stacks do not hold is set back by hand: the matrix stacks, the
//   viewport and scissor box (the window may have another size now), the pixel and
//   evaluator maps, a few values the library's stacks skip (fog coordinate source, mipmap
//   hint, colour sum, provoking vertex), the error flag, the colour buffer (0, 0, 0, 0) and
//   the depth buffer (0.0).
// - What cannot be set back makes the released context unfit: texture objects and display
//   lists (a fresh context hands out names from 1 upward, a reused one would go on counting),
//   an image in a default texture, selection or feedback mode, or attribute stacks popped
//   below the saved entry. Such a context is destroyed and a new one made in its place.
OSMesaContext newOsmesaContext() { return OSMesaCreateContextExt(OSMESA_BGRA, 16, 0, 0, nullptr); }

// Names probed for texture objects and display lists. A fresh context hands out names from 1
// upward, so a context that created any holds the low ones.
constexpr GLuint kProbedNames = 64;

void clearGlErrors() {
  for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

GLint glInteger(GLenum name) {
  GLint v = 0;
  glGetIntegerv(name, &v);
  return v;
}

// Whether the current context holds nothing that setting its state back cannot undo.
bool canStartAfresh() {
  if (glInteger(GL_RENDER_MODE) != GL_RENDER || glInteger(GL_SELECTION_BUFFER_SIZE) != 0 ||
      glInteger(GL_FEEDBACK_BUFFER_SIZE) != 0)
    return false;
  if (glInteger(GL_ATTRIB_STACK_DEPTH) < 1 || glInteger(GL_CLIENT_ATTRIB_STACK_DEPTH) < 1) return false;
  clearGlErrors();
  for (GLuint name = 1; name <= kProbedNames; ++name) {
    if (glIsList(name)) return false;
    // True (and no error) for any texture object, even one generated and never bound, for
    // which glIsTexture is false.
    GLboolean resident = GL_FALSE;
    if (glAreTexturesResident(1, &name, &resident) == GL_TRUE || glGetError() == GL_NO_ERROR) return false;
  }
  // Texture bindings of every fixed-function unit, and the images of the default textures.
  constexpr GLenum kBindings[] = {GL_TEXTURE_BINDING_1D, GL_TEXTURE_BINDING_2D, GL_TEXTURE_BINDING_3D,
                                  GL_TEXTURE_BINDING_CUBE_MAP};
  const GLint units = glInteger(GL_MAX_TEXTURE_UNITS);
  for (GLint unit = 0; unit < units; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    for (GLenum binding : kBindings)
      if (glInteger(binding) != 0) return false;
  }
  glActiveTexture(GL_TEXTURE0);
  constexpr GLenum kDefaultImages[] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP_POSITIVE_X,
                                       GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Y,
                                       GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                                       GL_TEXTURE_CUBE_MAP_NEGATIVE_Z};
  for (GLenum image : kDefaultImages) {
    GLint width = 0;
    glGetTexLevelParameteriv(image, 0, GL_TEXTURE_WIDTH, &width);
    if (width != 0) return false;
  }
  return glGetError() == GL_NO_ERROR;
}

// The state kept at the bottom of the attribute stacks of the current context: see above.
void saveFreshState() {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
}

// Sets the current context, taken over from a released one, back to the state of a fresh
// context for a `width` x `height` window. False when something cannot be set back.
bool restoreFreshState(int width, int height) {
  if (!canStartAfresh()) return false;
  // Every matrix stack back to one identity matrix.
  const auto resetStack = [](GLenum mode, GLenum depthName) {
    glMatrixMode(mode);
    for (GLint depth = glInteger(depthName); depth > 1; --depth) glPopMatrix();
    glLoadIdentity();
  };
  resetStack(GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH);
  resetStack(GL_PROJECTION, GL_PROJECTION_STACK_DEPTH);
  const GLint coordinateUnits = glInteger(GL_MAX_TEXTURE_COORDS);
  for (GLint unit = 0; unit < coordinateUnits; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    resetStack(GL_TEXTURE, GL_TEXTURE_STACK_DEPTH);
  }
  // The library keeps the current colour, texture coordinates etc. a second time, for the
  // vertices it gathers, and may copy that copy back over the values the attribute stacks
  // restore. An empty drawing makes it hand over and forget its copy first.
  glBegin(GL_POINTS);
  glEnd();
  // Every attribute group back to the saved fresh state (matrix mode and active unit too).
  for (GLint depth = glInteger(GL_ATTRIB_STACK_DEPTH); depth > 0; --depth) glPopAttrib();
  for (GLint depth = glInteger(GL_CLIENT_ATTRIB_STACK_DEPTH); depth > 0; --depth) glPopClientAttrib();
  // State the library's attribute stacks leave as it is, back to its first value.
  glFogi(GL_FOG_COORD_SRC, GL_FRAGMENT_DEPTH);
  glHint(GL_GENERATE_MIPMAP_HINT, GL_DONT_CARE);
  glDisable(GL_COLOR_SUM);
  glProvokingVertex(GL_LAST_VERTEX_CONVENTION);
  saveFreshState();
  glViewport(0, 0, width, height);
  glScissor(0, 0, width, height);
  // Pixel maps (one entry of 0 each) and evaluator maps (order 1 over [0, 1], holding the
  // value each kind starts with) are kept by no attribute group.
  constexpr GLenum kPixelMaps[] = {GL_PIXEL_MAP_I_TO_I, GL_PIXEL_MAP_S_TO_S, GL_PIXEL_MAP_I_TO_R, GL_PIXEL_MAP_I_TO_G,
                                   GL_PIXEL_MAP_I_TO_B, GL_PIXEL_MAP_I_TO_A, GL_PIXEL_MAP_R_TO_R, GL_PIXEL_MAP_G_TO_G,
                                   GL_PIXEL_MAP_B_TO_B, GL_PIXEL_MAP_A_TO_A};
  const GLfloat zero = 0;
  for (GLenum map : kPixelMaps) glPixelMapfv(map, 1, &zero);
  constexpr struct {
    GLenum oneD, twoD;
    GLint size;
    GLfloat value[4];
  } kEvaluatorMaps[] = {
      {GL_MAP1_VERTEX_3, GL_MAP2_VERTEX_3, 3, {0, 0, 0, 0}},
      {GL_MAP1_VERTEX_4, GL_MAP2_VERTEX_4, 4, {0, 0, 0, 1}},
      {GL_MAP1_INDEX, GL_MAP2_INDEX, 1, {1, 0, 0, 0}},
      {GL_MAP1_COLOR_4, GL_MAP2_COLOR_4, 4, {1, 1, 1, 1}},
      {GL_MAP1_NORMAL, GL_MAP2_NORMAL, 3, {0, 0, 1, 0}},
      {GL_MAP1_TEXTURE_COORD_1, GL_MAP2_TEXTURE_COORD_1, 1, {0, 0, 0, 0}},
      {GL_MAP1_TEXTURE_COORD_2, GL_MAP2_TEXTURE_COORD_2, 2, {0, 0, 0, 0}},
      {GL_MAP1_TEXTURE_COORD_3, GL_MAP2_TEXTURE_COORD_3, 3, {0, 0, 0, 0}},
      {GL_MAP1_TEXTURE_COORD_4, GL_MAP2_TEXTURE_COORD_4, 4, {0, 0, 0, 1}},
  };
  for (const auto& m : kEvaluatorMaps) {
    glMap1f(m.oneD, 0, 1, m.size, 1, m.value);
    glMap2f(m.twoD, 0, 1, m.size, 1, 0, 1, m.size, 1, m.value);
  }
  // The buffers of a fresh context: colour 0 and a depth that reads 0.0.
  glClearDepth(0.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glClearDepth(1.0);
  return glGetError() == GL_NO_ERROR;
}

// Gives the context of `r`, just made current for the first time on a `width` x `height`
// window, the state of a fresh context and saves it for a later reuse. False when no context
// could be had.
bool startContext(GlContextRecord& r, int width, int height) {
  if (r.reusesReleased) {
    r.reusesReleased = false;
    if (restoreFreshState(width, height)) {
      ++g_platform.glContextsReused;
      return true;
    }
    // It holds what cannot be set back: a new context takes its place.
    ++g_platform.glContextsReplaced;
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    OSMesaDestroyContext(static_cast<OSMesaContext>(r.osmesa));
    r.osmesa = newOsmesaContext();
    if (r.osmesa == nullptr ||
        !OSMesaMakeCurrent(static_cast<OSMesaContext>(r.osmesa), r.buffer.data(), GL_UNSIGNED_BYTE, width, height))
      return false;
    OSMesaPixelStore(OSMESA_Y_UP, 0);
  }
  // A fresh context's depth buffer reads 0.0 until something is drawn.
  glClearDepth(0.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glClearDepth(1.0);
  saveFreshState();
  return true;
}

// Keeps the OSMesa context and frame buffer of `r`, which is being released, for the next
// context; destroys them when enough contexts are kept already.
void keepForReuse(GlContextRecord& r) {
  auto& spares = g_platform.spareGlContexts;
  if (static_cast<std::size_t>(liveGlContextCount()) + spares.size() > static_cast<std::size_t>(kMaxLiveContexts)) {
    OSMesaDestroyContext(static_cast<OSMesaContext>(r.osmesa));
    return;
  }
  SpareGlContext s;
  s.osmesa = r.osmesa;
  s.used = !r.fresh || r.reusesReleased;
  s.width = r.width;
  s.height = r.height;
  s.buffer = std::move(r.buffer);
  spares.push_back(std::move(s));
}

void releaseRecord(GlContextRecord& r, GlContextHandle handle) {
  if (g_platform.currentGl == handle) rasterizePictures(r);
  r.pictures.clear();
  if (r.pendingFrame) copyFrameToScreen(r);
  if (g_platform.currentGl == handle) {
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    g_platform.currentGl = GlContextHandle::Null;
    g_platform.currentGlDc = DcHandle::Null;
  }
  if (r.osmesa != nullptr) keepForReuse(r);
  r.osmesa = nullptr;
  r.buffer.release();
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

}  // namespace

GlFrameBuffer& GlFrameBuffer::operator=(GlFrameBuffer&& other) noexcept {
  if (this != &other) {
    release();
    pixels_ = std::exchange(other.pixels_, nullptr);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

bool GlFrameBuffer::reset(std::size_t pixels) {
  release();
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  const std::size_t bytes = (pixels * sizeof(std::uint32_t) + kLargePage - 1) / kLargePage * kLargePage;
  // Mapped with a large page's worth to spare, so that the buffer can start on a large-page
  // boundary; the spare ends are given back.
  void* mapped = ::mmap(nullptr, bytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return false;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
  if (aligned > start) ::munmap(mapped, aligned - start);
  if (const std::uintptr_t tail = start + bytes + kLargePage - (aligned + bytes); tail > 0)
    ::munmap(reinterpret_cast<void*>(aligned + bytes), tail);
  ::madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);  // a hint: without it, small pages
  pixels_ = reinterpret_cast<std::uint32_t*>(aligned);
  bytes_ = bytes;
  return true;
}

void GlFrameBuffer::release() {
  if (pixels_ != nullptr) ::munmap(pixels_, bytes_);
  pixels_ = nullptr;
  bytes_ = 0;
}

void settleGlPictures() {
  if (GlContextRecord* r = glRecord(g_platform.currentGl)) rasterizePictures(*r);
}

std::uint64_t glPicturesRasterized() { return g_platform.glPicturesRasterized; }

void setGlPicturesDeferred(bool deferred) {
  if (!deferred) settleGlPictures();
  g_platform.deferGlPictures = deferred;
}

void flushPendingGlFrames() {
  if (!g_platform.anyPendingFrame) return;
  settleGlPictures();
  g_platform.anyPendingFrame = false;
  for (GlContextRecord& r : g_platform.glContexts)
    if (r.alive && r.pendingFrame) copyFrameToScreen(r);
}

void releaseAllGlContexts() {
  for (std::size_t i = 0; i < g_platform.glContexts.size(); ++i) {
    GlContextRecord& r = g_platform.glContexts[i];
    if (r.osmesa != nullptr) {
      r.pictures.clear();
      r.pendingFrame = false;
      releaseRecord(r, GlContextHandle{static_cast<std::uint32_t>(i + 1)});
    }
  }
  OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
  g_platform.currentGl = GlContextHandle::Null;
  g_platform.currentGlDc = DcHandle::Null;
}

void destroySpareGlContexts() {
  for (SpareGlContext& s : g_platform.spareGlContexts) OSMesaDestroyContext(static_cast<OSMesaContext>(s.osmesa));
  g_platform.spareGlContexts.clear();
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
  GlContextRecord r;
  auto& spares = g_platform.spareGlContexts;
  if (!spares.empty()) {
    // A released context is taken over, one of the window's size if there is one.
    auto spare = std::find_if(spares.rbegin(), spares.rend(), [&](const SpareGlContext& s) {
      return s.width == w->rect.width() && s.height == w->rect.height();
    });
    SpareGlContext& s = spare != spares.rend() ? *spare : spares.back();
    r.osmesa = s.osmesa;
    r.reusesReleased = s.used;
    r.width = s.width;
    r.height = s.height;
    r.buffer = std::move(s.buffer);
    spares.erase(spares.begin() + (&s - spares.data()));
  } else {
    r.osmesa = newOsmesaContext();
    if (r.osmesa == nullptr) {
      g_platform.lastError = kErrorGlContext;
      return GlContextHandle::Null;
    }
  }
  r.alive = true;
  r.target = window;
  r.lastUse = ++g_platform.glUseCounter;
  g_platform.glContexts.push_back(std::move(r));
  return GlContextHandle{static_cast<std::uint32_t>(g_platform.glContexts.size())};
}

bool makeGlCurrent(DcHandle dc, GlContextHandle context) {
  settleGlPictures();  // pending pictures belong to the context current until now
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
    if (!r->buffer.reset(static_cast<std::size_t>(width) * height)) {
      g_platform.lastError = kErrorGlContext;
      return false;
    }
  }
  r->target = d->window;
  if (!OSMesaMakeCurrent(static_cast<OSMesaContext>(r->osmesa), r->buffer.data(), GL_UNSIGNED_BYTE, width, height)) {
    g_platform.lastError = kErrorGlContext;
    return false;
  }
  OSMesaPixelStore(OSMESA_Y_UP, 0);  // the buffer's first row is the window's top row
  if (r->fresh) {
    r->fresh = false;
    if (!startContext(*r, width, height)) {
      OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
      g_platform.currentGl = GlContextHandle::Null;
      g_platform.currentGlDc = DcHandle::Null;
      g_platform.lastError = kErrorGlContext;
      return false;
    }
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
  r->pictures.clear();  // this frame is newer than the pending whole pictures
  glFinish();  // OSMesa writes the finished frame into the context's buffer
  r->pendingFrame = true;
  g_platform.anyPendingFrame = true;
  keepPresentationAlive();
  return true;
}

bool drawWholeGlPicture(DcHandle dc, GLbitfield clearMask, std::function<void(bool paint)> picture) {
  const DcRecord* d = dcRecord(dc);
  GlContextRecord* r = glRecord(g_platform.currentGl);
  const bool onWindow = d != nullptr && r != nullptr && r->osmesa != nullptr && r->target == d->window;
  if (!onWindow || !g_platform.deferGlPictures || !capturableState()) {
    // Drawn at once, exactly as a routine that clears, draws and swaps itself.
    settleGlPictures();
    picture(true);
    return swapBuffers(dc);
  }
  if (r->pictures.size() >= kMaxPendingPictures) rasterizePictures(*r);
  PendingGlPicture p;
  captureGlState(p.state);
  const GlStateSnapshot& s = p.state;
  const bool wholeColour = (clearMask & GL_COLOR_BUFFER_BIT) != 0 && !s.scissorTest && s.colourMask[0] &&
                           s.colourMask[1] && s.colourMask[2] && s.colourMask[3];
  const bool wholeDepth = (clearMask & GL_DEPTH_BUFFER_BIT) != 0 && !s.scissorTest && s.depthMask;
  // Without a depth clear or a depth test the picture neither reads nor writes depth.
  p.colourOnly = (clearMask & GL_DEPTH_BUFFER_BIT) == 0 && !s.depthTest;
  if (wholeColour && wholeDepth) {
    r->pictures.clear();  // nothing of the older pictures can show through
  } else if (wholeColour) {
    // Older pictures that only painted colour are covered; those that left depth values stay.
    std::erase_if(r->pictures, [](const PendingGlPicture& q) { return q.colourOnly; });
  }
  picture(false);
  p.picture = std::move(picture);
  r->pictures.push_back(std::move(p));
  r->pendingFrame = true;
  g_platform.anyPendingFrame = true;
  keepPresentationAlive();
  return true;
}

int liveGlContextCount() {
  return static_cast<int>(std::count_if(g_platform.glContexts.begin(), g_platform.glContexts.end(),
                                        [](const GlContextRecord& r) { return r.alive && r.osmesa != nullptr; }));
}

void registerGlIdleCallback(void (*callback)()) { g_platform.glIdleCallback = callback; }

GlIdleCallback registeredGlIdleCallback() { return g_platform.glIdleCallback; }

}  // namespace kesu
