// Released rendering contexts are taken over by the next ones: a reused context must start
// exactly as a fresh one does, whatever the context did before (GL state, pixels, depth,
// the names it hands out), and one that holds what cannot be set back is replaced.
#define GL_GLEXT_PROTOTYPES 1  // the GL 1.4 and 2.0 calls the state-changing scene makes
#include <cmath>
#include <iterator>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/state.h"
#include "tests/platform/platform_fixture.h"

namespace kesu::test {
namespace {

// Everything a program can read back of a context's state, by name.
using GlDump = std::map<std::string, std::vector<double>>;

// Numeric state read with glGetDoublev, with the count of values.
struct Query {
  // The enum's spelling as text, used as the dump key, so a mismatch report names the state it
  // concerns.
  const char* name;
  // The enum handed to glGetDoublev.
  GLenum what;
  // How many of the returned doubles are kept; it must stay at or below 16, the size of the buffer
  // the reader fills. For example, GL_VIEWPORT keeps 4 and a matrix keeps 16.
  int count;
};
// Stringises the enum so each entry carries its own name: KESU_Q(GL_VIEWPORT, 4) becomes
// {"GL_VIEWPORT", GL_VIEWPORT, 4}. The tests later look entries up by that spelling, as in
// fresh.at("GL_VIEWPORT").
#define KESU_Q(what, count) {#what, what, count}
// Context-wide numeric state, read once per dump in this order. Adding an entry here makes it part
// of every comparison between a fresh and a reused context.
constexpr Query kQueries[] = {
    KESU_Q(GL_CURRENT_COLOR, 4), KESU_Q(GL_CURRENT_SECONDARY_COLOR, 4), KESU_Q(GL_CURRENT_INDEX, 1),
    KESU_Q(GL_CURRENT_NORMAL, 3), KESU_Q(GL_CURRENT_FOG_COORD, 1), KESU_Q(GL_EDGE_FLAG, 1),
    KESU_Q(GL_CURRENT_RASTER_COLOR, 4), KESU_Q(GL_CURRENT_RASTER_SECONDARY_COLOR, 4),
    KESU_Q(GL_CURRENT_RASTER_INDEX, 1), KESU_Q(GL_CURRENT_RASTER_POSITION, 4),
    KESU_Q(GL_CURRENT_RASTER_POSITION_VALID, 1), KESU_Q(GL_CURRENT_RASTER_DISTANCE, 1),
    KESU_Q(GL_VIEWPORT, 4), KESU_Q(GL_DEPTH_RANGE, 2), KESU_Q(GL_MATRIX_MODE, 1), KESU_Q(GL_MODELVIEW_MATRIX, 16),
    KESU_Q(GL_PROJECTION_MATRIX, 16), KESU_Q(GL_MODELVIEW_STACK_DEPTH, 1), KESU_Q(GL_PROJECTION_STACK_DEPTH, 1),
    KESU_Q(GL_FOG_COLOR, 4), KESU_Q(GL_FOG_INDEX, 1), KESU_Q(GL_FOG_DENSITY, 1), KESU_Q(GL_FOG_START, 1),
    KESU_Q(GL_FOG_END, 1), KESU_Q(GL_FOG_MODE, 1), KESU_Q(GL_FOG_COORD_SRC, 1), KESU_Q(GL_SHADE_MODEL, 1),
    KESU_Q(GL_LIGHT_MODEL_AMBIENT, 4), KESU_Q(GL_LIGHT_MODEL_LOCAL_VIEWER, 1), KESU_Q(GL_LIGHT_MODEL_TWO_SIDE, 1),
    KESU_Q(GL_LIGHT_MODEL_COLOR_CONTROL, 1), KESU_Q(GL_COLOR_MATERIAL_FACE, 1),
    KESU_Q(GL_COLOR_MATERIAL_PARAMETER, 1), KESU_Q(GL_POINT_SIZE, 1), KESU_Q(GL_POINT_SIZE_MIN, 1),
    KESU_Q(GL_POINT_SIZE_MAX, 1), KESU_Q(GL_POINT_FADE_THRESHOLD_SIZE, 1), KESU_Q(GL_POINT_DISTANCE_ATTENUATION, 3),
    KESU_Q(GL_POINT_SPRITE_COORD_ORIGIN, 1), KESU_Q(GL_LINE_WIDTH, 1), KESU_Q(GL_LINE_STIPPLE_PATTERN, 1),
    KESU_Q(GL_LINE_STIPPLE_REPEAT, 1), KESU_Q(GL_CULL_FACE_MODE, 1), KESU_Q(GL_FRONT_FACE, 1),
    KESU_Q(GL_POLYGON_MODE, 2), KESU_Q(GL_POLYGON_OFFSET_FACTOR, 1), KESU_Q(GL_POLYGON_OFFSET_UNITS, 1),
    KESU_Q(GL_SCISSOR_BOX, 4), KESU_Q(GL_ALPHA_TEST_FUNC, 1), KESU_Q(GL_ALPHA_TEST_REF, 1),
    KESU_Q(GL_STENCIL_FUNC, 1), KESU_Q(GL_STENCIL_VALUE_MASK, 1), KESU_Q(GL_STENCIL_REF, 1),
    KESU_Q(GL_STENCIL_FAIL, 1), KESU_Q(GL_STENCIL_PASS_DEPTH_FAIL, 1), KESU_Q(GL_STENCIL_PASS_DEPTH_PASS, 1),
    KESU_Q(GL_DEPTH_FUNC, 1), KESU_Q(GL_BLEND_SRC_RGB, 1), KESU_Q(GL_BLEND_DST_RGB, 1),
    KESU_Q(GL_BLEND_SRC_ALPHA, 1), KESU_Q(GL_BLEND_DST_ALPHA, 1), KESU_Q(GL_BLEND_EQUATION_RGB, 1),
    KESU_Q(GL_BLEND_EQUATION_ALPHA, 1), KESU_Q(GL_BLEND_COLOR, 4), KESU_Q(GL_LOGIC_OP_MODE, 1),
    KESU_Q(GL_DRAW_BUFFER, 1), KESU_Q(GL_READ_BUFFER, 1), KESU_Q(GL_INDEX_WRITEMASK, 1),
    KESU_Q(GL_COLOR_WRITEMASK, 4), KESU_Q(GL_DEPTH_WRITEMASK, 1), KESU_Q(GL_STENCIL_WRITEMASK, 1),
    KESU_Q(GL_COLOR_CLEAR_VALUE, 4), KESU_Q(GL_INDEX_CLEAR_VALUE, 1), KESU_Q(GL_DEPTH_CLEAR_VALUE, 1),
    KESU_Q(GL_STENCIL_CLEAR_VALUE, 1), KESU_Q(GL_ACCUM_CLEAR_VALUE, 4), KESU_Q(GL_UNPACK_SWAP_BYTES, 1),
    KESU_Q(GL_UNPACK_LSB_FIRST, 1), KESU_Q(GL_UNPACK_ROW_LENGTH, 1), KESU_Q(GL_UNPACK_SKIP_ROWS, 1),
    KESU_Q(GL_UNPACK_SKIP_PIXELS, 1), KESU_Q(GL_UNPACK_ALIGNMENT, 1), KESU_Q(GL_UNPACK_IMAGE_HEIGHT, 1),
    KESU_Q(GL_UNPACK_SKIP_IMAGES, 1), KESU_Q(GL_PACK_SWAP_BYTES, 1), KESU_Q(GL_PACK_LSB_FIRST, 1),
    KESU_Q(GL_PACK_ROW_LENGTH, 1), KESU_Q(GL_PACK_SKIP_ROWS, 1), KESU_Q(GL_PACK_SKIP_PIXELS, 1),
    KESU_Q(GL_PACK_ALIGNMENT, 1), KESU_Q(GL_PACK_IMAGE_HEIGHT, 1), KESU_Q(GL_PACK_SKIP_IMAGES, 1),
    KESU_Q(GL_MAP_COLOR, 1), KESU_Q(GL_MAP_STENCIL, 1), KESU_Q(GL_INDEX_SHIFT, 1), KESU_Q(GL_INDEX_OFFSET, 1),
    KESU_Q(GL_RED_SCALE, 1), KESU_Q(GL_RED_BIAS, 1), KESU_Q(GL_GREEN_SCALE, 1), KESU_Q(GL_GREEN_BIAS, 1),
    KESU_Q(GL_BLUE_SCALE, 1), KESU_Q(GL_BLUE_BIAS, 1), KESU_Q(GL_ALPHA_SCALE, 1), KESU_Q(GL_ALPHA_BIAS, 1),
    KESU_Q(GL_DEPTH_SCALE, 1), KESU_Q(GL_DEPTH_BIAS, 1), KESU_Q(GL_ZOOM_X, 1), KESU_Q(GL_ZOOM_Y, 1),
    KESU_Q(GL_MAP1_GRID_DOMAIN, 2), KESU_Q(GL_MAP2_GRID_DOMAIN, 4), KESU_Q(GL_MAP1_GRID_SEGMENTS, 1),
    KESU_Q(GL_MAP2_GRID_SEGMENTS, 2), KESU_Q(GL_PERSPECTIVE_CORRECTION_HINT, 1), KESU_Q(GL_POINT_SMOOTH_HINT, 1),
    KESU_Q(GL_LINE_SMOOTH_HINT, 1), KESU_Q(GL_POLYGON_SMOOTH_HINT, 1), KESU_Q(GL_FOG_HINT, 1),
    KESU_Q(GL_GENERATE_MIPMAP_HINT, 1), KESU_Q(GL_TEXTURE_COMPRESSION_HINT, 1), KESU_Q(GL_LIST_BASE, 1),
    KESU_Q(GL_LIST_INDEX, 1), KESU_Q(GL_LIST_MODE, 1), KESU_Q(GL_ATTRIB_STACK_DEPTH, 1),
    KESU_Q(GL_CLIENT_ATTRIB_STACK_DEPTH, 1), KESU_Q(GL_NAME_STACK_DEPTH, 1), KESU_Q(GL_RENDER_MODE, 1),
    KESU_Q(GL_SELECTION_BUFFER_SIZE, 1), KESU_Q(GL_FEEDBACK_BUFFER_SIZE, 1), KESU_Q(GL_ACTIVE_TEXTURE, 1),
    KESU_Q(GL_CLIENT_ACTIVE_TEXTURE, 1), KESU_Q(GL_SAMPLE_COVERAGE_VALUE, 1), KESU_Q(GL_SAMPLE_COVERAGE_INVERT, 1),
    KESU_Q(GL_VERTEX_ARRAY_SIZE, 1), KESU_Q(GL_VERTEX_ARRAY_TYPE, 1), KESU_Q(GL_VERTEX_ARRAY_STRIDE, 1),
    KESU_Q(GL_NORMAL_ARRAY_TYPE, 1), KESU_Q(GL_COLOR_ARRAY_SIZE, 1), KESU_Q(GL_COLOR_ARRAY_TYPE, 1),
    KESU_Q(GL_TEXTURE_COORD_ARRAY_SIZE, 1), KESU_Q(GL_TEXTURE_COORD_ARRAY_TYPE, 1),
    KESU_Q(GL_COLOR_ARRAY_STRIDE, 1), KESU_Q(GL_NORMAL_ARRAY_STRIDE, 1), KESU_Q(GL_CLAMP_READ_COLOR, 1),
    KESU_Q(GL_CLAMP_VERTEX_COLOR, 1), KESU_Q(GL_CLAMP_FRAGMENT_COLOR, 1), KESU_Q(GL_PROVOKING_VERTEX, 1),
};
// State held once per texture unit.
constexpr Query kUnitQueries[] = {
    KESU_Q(GL_CURRENT_TEXTURE_COORDS, 4), KESU_Q(GL_CURRENT_RASTER_TEXTURE_COORDS, 4),
    KESU_Q(GL_TEXTURE_MATRIX, 16),        KESU_Q(GL_TEXTURE_STACK_DEPTH, 1),
    KESU_Q(GL_TEXTURE_BINDING_1D, 1),     KESU_Q(GL_TEXTURE_BINDING_2D, 1),
    KESU_Q(GL_TEXTURE_BINDING_3D, 1),     KESU_Q(GL_TEXTURE_BINDING_CUBE_MAP, 1),
};
#undef KESU_Q

// Capabilities read with glIsEnabled; the unit ones once per texture unit.
constexpr GLenum kCapabilities[] = {
    GL_ALPHA_TEST,     GL_AUTO_NORMAL,       GL_BLEND,           GL_CLIP_PLANE0,      GL_CLIP_PLANE1,
    GL_CLIP_PLANE2,    GL_CLIP_PLANE3,       GL_CLIP_PLANE4,     GL_CLIP_PLANE5,      GL_COLOR_LOGIC_OP,
    GL_COLOR_MATERIAL, GL_COLOR_SUM,         GL_CULL_FACE,       GL_DEPTH_TEST,       GL_DITHER,
    GL_FOG,            GL_INDEX_LOGIC_OP,    GL_LIGHT0,          GL_LIGHT1,           GL_LIGHT2,
    GL_LIGHT3,         GL_LIGHT4,            GL_LIGHT5,          GL_LIGHT6,           GL_LIGHT7,
    GL_LIGHTING,       GL_LINE_SMOOTH,       GL_LINE_STIPPLE,    GL_MAP1_VERTEX_3,    GL_MAP1_VERTEX_4,
    GL_MAP1_COLOR_4,   GL_MAP1_NORMAL,       GL_MAP1_INDEX,      GL_MAP1_TEXTURE_COORD_2, GL_MAP2_VERTEX_3,
    GL_MAP2_VERTEX_4,  GL_MAP2_COLOR_4,      GL_MAP2_NORMAL,     GL_MULTISAMPLE,      GL_NORMALIZE,
    GL_POINT_SMOOTH,   GL_POINT_SPRITE,      GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_POINT,
    GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE,   GL_RESCALE_NORMAL,  GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_ALPHA_TO_ONE,
    GL_SAMPLE_COVERAGE, GL_SCISSOR_TEST,     GL_STENCIL_TEST,    GL_VERTEX_ARRAY,     GL_NORMAL_ARRAY,
    GL_COLOR_ARRAY,    GL_INDEX_ARRAY,       GL_EDGE_FLAG_ARRAY, GL_FOG_COORD_ARRAY,  GL_SECONDARY_COLOR_ARRAY,
};
// Per-unit enables. The reader queries them with each unit active in turn, and changeEverything
// enables all of them on every unit.
constexpr GLenum kUnitCapabilities[] = {GL_TEXTURE_1D,    GL_TEXTURE_2D,    GL_TEXTURE_3D,    GL_TEXTURE_CUBE_MAP,
                                        GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};
// Parameters read from the default 2D texture (name 0). Each read fills a four-float buffer, which
// is enough for GL_TEXTURE_BORDER_COLOR, the widest of them.
constexpr GLenum kTextureParameters[] = {GL_TEXTURE_MIN_FILTER,   GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S,
                                         GL_TEXTURE_WRAP_T,       GL_TEXTURE_BORDER_COLOR, GL_TEXTURE_PRIORITY,
                                         GL_TEXTURE_MIN_LOD,      GL_TEXTURE_MAX_LEVEL,  GL_GENERATE_MIPMAP};
// Every one- and two-dimensional evaluator target. For each, the reader keeps the order, the
// domain and the start of the coefficients.
constexpr GLenum kEvaluatorMaps[] = {GL_MAP1_VERTEX_3,        GL_MAP1_VERTEX_4,        GL_MAP1_INDEX,
                                     GL_MAP1_COLOR_4,         GL_MAP1_NORMAL,          GL_MAP1_TEXTURE_COORD_1,
                                     GL_MAP1_TEXTURE_COORD_2, GL_MAP1_TEXTURE_COORD_3, GL_MAP1_TEXTURE_COORD_4,
                                     GL_MAP2_VERTEX_3,        GL_MAP2_VERTEX_4,        GL_MAP2_INDEX,
                                     GL_MAP2_COLOR_4,         GL_MAP2_NORMAL,          GL_MAP2_TEXTURE_COORD_1,
                                     GL_MAP2_TEXTURE_COORD_2, GL_MAP2_TEXTURE_COORD_3, GL_MAP2_TEXTURE_COORD_4};
// The ten pixel maps. Their size queries are found by offset from GL_PIXEL_MAP_I_TO_I_SIZE, so
// this relies on the size enums lying at the same offsets as the map enums.
constexpr GLenum kPixelMaps[] = {GL_PIXEL_MAP_I_TO_I, GL_PIXEL_MAP_S_TO_S, GL_PIXEL_MAP_I_TO_R, GL_PIXEL_MAP_I_TO_G,
                                 GL_PIXEL_MAP_I_TO_B, GL_PIXEL_MAP_I_TO_A, GL_PIXEL_MAP_R_TO_R, GL_PIXEL_MAP_G_TO_G,
                                 GL_PIXEL_MAP_B_TO_B, GL_PIXEL_MAP_A_TO_A};
// Texture environment parameters, paired by index with kTextureEnvValues. changeEverything walks
// both arrays with one index, so they must keep the same length and order.
constexpr GLenum kTextureEnv[] = {GL_TEXTURE_ENV_MODE, GL_COMBINE_RGB,    GL_COMBINE_ALPHA,  GL_SRC0_RGB,
                                  GL_SRC1_RGB,         GL_SRC2_RGB,       GL_SRC0_ALPHA,     GL_SRC1_ALPHA,
                                  GL_SRC2_ALPHA,       GL_OPERAND0_RGB,   GL_OPERAND1_RGB,   GL_OPERAND2_RGB,
                                  GL_OPERAND0_ALPHA,   GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA, GL_RGB_SCALE,
                                  GL_ALPHA_SCALE};
// Values the scene below sets for them (each one valid for its parameter).
constexpr GLint kTextureEnvValues[] = {GL_COMBINE,  GL_ADD,          GL_SUBTRACT,     GL_CONSTANT,
                                       GL_PREVIOUS, GL_TEXTURE,      GL_CONSTANT,     GL_PRIMARY_COLOR,
                                       GL_TEXTURE,  GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, 2,
                                       4};
// Units visited both by the reader and by changeEverything; their loops select GL_TEXTURE0 through
// GL_TEXTURE0 + 7.
constexpr int kUnits = 8;

// Builds indexed keys such as "light[3]". Per-unit entries fold unit and enum into one index as
// unit * 100000 + enum. For example, unit 2 with an enum of value 3553 gives "[203553]", which
// stays distinct while enum values stay below 100000.
std::string key(const char* what, int index) { return std::string(what) + "[" + std::to_string(index) + "]"; }

// Reads the state of the current context. With `names`, also the first texture and list
// names it hands out (which spends them: the context is not reused afterwards).
GlDump dumpGlState(bool names) {
  GlDump d;
  // Read first, so that an error left pending by the context's previous user shows in the dump.
  // glGetError also clears that flag, so the checks below start from no error.
  d["error flag"] = {static_cast<double>(glGetError())};
  // Prefills 16 slots with -12345 so that a query writing fewer values than expected leaves a
  // visible marker instead of stale data. The vector is then cut to `count`.
  const auto get = [&](const std::string& name, GLenum what, int count) {
    std::vector<double> v(16, -12345.0);
    glGetDoublev(what, v.data());
    v.resize(static_cast<std::size_t>(count));
    d[name] = v;
    // Every query must succeed; a failed one would leave only the marker values in the dump.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << name;
  };
  for (const Query& q : kQueries) get(q.name, q.what, q.count);
  // These entries have no name string, so the key uses the enum's numeric value. Each value is 1
  // or 0.
  for (GLenum cap : kCapabilities) d[key("enabled", static_cast<int>(cap))] = {static_cast<double>(glIsEnabled(cap))};
  // The active and client-active units are saved because the loop below switches both of them.
  // Without restoring them, the dump itself would change the unit selection seen by the reads that
  // follow.
  GLint activeUnit = 0, clientUnit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
  glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE, &clientUnit);
  for (int unit = 0; unit < kUnits; ++unit) {
    // Server-side queries and enables follow the active unit, while the texture coordinate array
    // enable follows the client-active unit, so both must be switched.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glClientActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    for (const Query& q : kUnitQueries) get(key(q.name, unit), q.what, q.count);
    for (GLenum cap : kUnitCapabilities)
      d[key("unit enabled", unit * 100000 + static_cast<int>(cap))] = {static_cast<double>(glIsEnabled(cap))};
    // Reads the coordinate array enable of the client-active unit selected just above.
    d[key("texture coordinate array", unit)] = {static_cast<double>(glIsEnabled(GL_TEXTURE_COORD_ARRAY))};
    for (GLenum e : kTextureEnv) {
      // Only the first float is kept; each parameter in kTextureEnv has a single value.
      GLfloat f = 0;
      glGetTexEnvfv(GL_TEXTURE_ENV, e, &f);
      d[key("texture env", unit * 100000 + static_cast<int>(e))] = {f};
    }
    GLfloat f = 0;
    // Point-sprite coordinate replacement and the level-of-detail bias are held per unit as well;
    // `f` is reused for both reads.
    glGetTexEnvfv(GL_POINT_SPRITE, GL_COORD_REPLACE, &f);
    d[key("coordinate replace", unit)] = {f};
    glGetTexEnvfv(GL_TEXTURE_FILTER_CONTROL, GL_TEXTURE_LOD_BIAS, &f);
    d[key("level of detail bias", unit)] = {f};
    GLfloat colour[4] = {};
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
    d[key("texture env colour", unit)] = {colour[0], colour[1], colour[2], colour[3]};
    // All four generated coordinates on each unit, giving nine values per key: the mode, then the
    // object plane, then the eye plane.
    for (GLenum coord : {GL_S, GL_T, GL_R, GL_Q}) {
      GLdouble mode = 0, object[4] = {}, eye[4] = {};
      glGetTexGendv(coord, GL_TEXTURE_GEN_MODE, &mode);
      glGetTexGendv(coord, GL_OBJECT_PLANE, object);
      glGetTexGendv(coord, GL_EYE_PLANE, eye);
      d[key("texgen", unit * 100000 + static_cast<int>(coord))] = {mode,      object[0], object[1], object[2], object[3],
                                                                 eye[0],    eye[1],    eye[2],    eye[3]};
    }
  }
  // Puts back the units saved before the loop, before any further reads.
  glActiveTexture(static_cast<GLenum>(activeUnit));
  glClientActiveTexture(static_cast<GLenum>(clientUnit));
  // Each of the eight lights gets ten parameters, each read into a zeroed four-float buffer, so
  // every light entry holds 40 values. Parameters with fewer values are padded with zeros.
  for (int light = 0; light < 8; ++light) {
    std::vector<double> v;
    for (GLenum p : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_POSITION, GL_SPOT_DIRECTION, GL_SPOT_EXPONENT,
                     GL_SPOT_CUTOFF, GL_CONSTANT_ATTENUATION, GL_LINEAR_ATTENUATION, GL_QUADRATIC_ATTENUATION}) {
      GLfloat f[4] = {};
      glGetLightfv(static_cast<GLenum>(GL_LIGHT0 + light), p, f);
      v.insert(v.end(), f, f + 4);
    }
    d[key("light", light)] = v;
  }
  // Front and back materials are read separately. Each gets five parameters of four floats, and
  // GL_SHININESS fills only the first of its four.
  for (GLenum face : {GL_FRONT, GL_BACK}) {
    std::vector<double> v;
    for (GLenum p : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS}) {
      GLfloat f[4] = {};
      glGetMaterialfv(face, p, f);
      v.insert(v.end(), f, f + 4);
    }
    d[key("material", static_cast<int>(face))] = v;
  }
  // All six user clip planes, four coefficients each.
  for (int plane = 0; plane < 6; ++plane) {
    GLdouble e[4] = {};
    glGetClipPlane(static_cast<GLenum>(GL_CLIP_PLANE0 + plane), e);
    d[key("clip plane", plane)] = {e[0], e[1], e[2], e[3]};
  }
  // A 32 by 32 stipple at one bit per pixel occupies 1024 / 8 = 128 bytes.
  GLubyte stipple[128] = {};
  glGetPolygonStipple(stipple);
  d["polygon stipple"] = std::vector<double>(stipple, stipple + 128);
  for (GLenum map : kEvaluatorMaps) {
    // Order, domain and coefficients of each map go into one ten-value entry.
    GLdouble order[2] = {}, domain[4] = {}, coefficients[4] = {};
    glGetMapdv(map, GL_ORDER, order);
    glGetMapdv(map, GL_DOMAIN, domain);
    glGetMapdv(map, GL_COEFF, coefficients);
    d[key("evaluator", static_cast<int>(map))] = {order[0],  order[1],        domain[0],       domain[1],       domain[2],
                                               domain[3], coefficients[0], coefficients[1], coefficients[2],
                                               coefficients[3]};
  }
  for (GLenum map : kPixelMaps) {
    GLint size = 0;
    // Each map's size enum sits at the map's own offset from GL_PIXEL_MAP_I_TO_I_SIZE; the entry
    // keeps the size and the first value.
    glGetIntegerv(static_cast<GLenum>(map + (GL_PIXEL_MAP_I_TO_I_SIZE - GL_PIXEL_MAP_I_TO_I)), &size);
    GLfloat first = -1;
    glGetPixelMapfv(map, &first);
    d[key("pixel map", static_cast<int>(map))] = {static_cast<double>(size), first};
  }
  // The default 2D texture: its parameters and image.
  GLint bound = 0;
  // The current binding is saved and name 0 is bound, so the default texture object is read
  // whatever the context had bound. The saved binding is restored afterwards.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, 0);
  for (GLenum p : kTextureParameters) {
    GLfloat f[4] = {};
    glGetTexParameterfv(GL_TEXTURE_2D, p, f);
    d[key("default texture", static_cast<int>(p))] = {f[0], f[1], f[2], f[3]};
  }
  GLint width = -1;
  // Level 0's width shows whether the default texture holds an image; an uploaded image changes
  // it.
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  d["default texture width"] = {static_cast<double>(width)};
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  // The buffers: colour and depth at the corners and the centre.
  GLint viewport[4] = {};
  // Sample points come from the viewport, so a smaller window is read at its own corners. For
  // example, a 640x480 viewport gives (0,0), (639,479) and (320,240).
  glGetIntegerv(GL_VIEWPORT, viewport);
  for (auto [x, y] : {std::pair{0, 0}, {viewport[2] - 1, viewport[3] - 1}, {viewport[2] / 2, viewport[3] / 2}}) {
    // Prefilled with 9 (and the depth with -1) so that a read which writes nothing is visible.
    GLubyte colour[4] = {9, 9, 9, 9};
    GLfloat depth = -1;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, colour);
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    // Folds the point into the key; for example, (639,479) becomes pixel[6390479].
    d[key("pixel", x * 10000 + y)] = {static_cast<double>(colour[0]), static_cast<double>(colour[1]),
                                      static_cast<double>(colour[2]), static_cast<double>(colour[3]), depth};
  }
  // Records whether any read above raised an error; the value is compared across dumps like any
  // other entry.
  d["error flag after reading"] = {static_cast<double>(glGetError())};
  // The current attributes a drawing leaves (the library keeps its own copy of them for
  // drawing, which must agree with what is read).
  glBegin(GL_POINTS);
  // A point at z = -1 and then a textured quad at z = -2 are drawn, so the current values read
  // below pass through a drawing.
  glVertex3f(0, 0, -1);
  glEnd();
  // The quad sets unit 0's coordinates to (0,0), (1,0), (0,1), (1,1) for i from 0 to 3. Unit 0
  // therefore ends at s = 1, t = 1, while the other units keep their values.
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(static_cast<float>(i % 2), static_cast<float>(i / 2));
    glVertex3f(static_cast<float>(i % 2), static_cast<float>(i / 2), -2);
  }
  glEnd();
  for (GLenum what : {GL_CURRENT_COLOR, GL_CURRENT_SECONDARY_COLOR, GL_CURRENT_NORMAL, GL_CURRENT_FOG_COORD,
                      GL_EDGE_FLAG, GL_CURRENT_INDEX}) {
    // Four slots for each value; queries that return fewer values leave -1 in the rest.
    std::vector<double> v(4, -1);
    glGetDoublev(what, v.data());
    d[key("after drawing", static_cast<int>(what))] = v;
  }
  // GL_CURRENT_TEXTURE_COORDS follows the active unit, so each unit is selected in turn.
  for (int unit = 0; unit < kUnits; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    std::vector<double> v(4, -1);
    glGetDoublev(GL_CURRENT_TEXTURE_COORDS, v.data());
    d[key("texture coordinates after drawing", unit)] = v;
  }
  glActiveTexture(static_cast<GLenum>(activeUnit));
  // Generating names spends them in this context. This is why the callers that pass true delete
  // the context and drop the spares afterwards. A context that starts new hands out texture name 1
  // first.
  if (names) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    d["first texture name"] = {static_cast<double>(texture)};
    d["first list name"] = {static_cast<double>(glGenLists(1))};
  }
  return d;
}

// The names of the entries that differ between two dumps, with their values.
std::string differences(const GlDump& expected, const GlDump& actual) {
  // Walks only the expected dump's keys, so an entry found only in `actual` is not reported. An
  // empty result means every expected entry matched.
  std::ostringstream out;
  for (const auto& [name, values] : expected) {
    const auto it = actual.find(name);
    // An entry that the other dump never read is reported by name alone.
    if (it == actual.end()) {
      out << name << ": missing\n";
      continue;
    }
    // The comparison is exact, element by element. A float stored and read back as a double must
    // therefore come out identically in both contexts.
    if (it->second == values) continue;
    out << name << ": expected";
    for (double v : values) out << ' ' << v;
    out << ", got";
    for (double v : it->second) out << ' ' << v;
    out << '\n';
  }
  return out.str();
}

// A scene that changes as much of the state as it can read back, draws, and leaves matrices
// and attributes pushed and an error pending.
void changeEverything() {
  // Viewport, depth range and scissor are all moved off the whole window, so a reused context that
  // kept them shows in those entries.
  glViewport(10, 20, 300, 200);
  glDepthRange(0.2, 0.7);
  glScissor(5, 6, 70, 80);
  // Every capability except the client arrays is switched: dither and multisample are turned off
  // and all the rest turned on. The client arrays are enabled below with glEnableClientState,
  // which is the call that takes them.
  for (GLenum cap : kCapabilities)
    if (cap != GL_VERTEX_ARRAY && cap != GL_NORMAL_ARRAY && cap != GL_COLOR_ARRAY && cap != GL_INDEX_ARRAY &&
        cap != GL_EDGE_FLAG_ARRAY && cap != GL_FOG_COORD_ARRAY && cap != GL_SECONDARY_COLOR_ARRAY)
      (cap == GL_DITHER || cap == GL_MULTISAMPLE) ? glDisable(cap) : glEnable(cap);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  // Static so the array pointers stay valid after this function returns. The vertex stride of 12
  // bytes is three floats; the colour stride of 0 means tightly packed.
  static const GLfloat vertices[] = {0, 0, 0, 1, 1, 0, 1, 0, 1};
  glVertexPointer(3, GL_FLOAT, 12, vertices);
  glColorPointer(3, GL_FLOAT, 0, vertices);
  // The current attributes outside any drawing, each set away from its starting value.
  glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
  glSecondaryColor3f(0.5f, 0.6f, 0.7f);
  glNormal3f(0.3f, 0.4f, 0.5f);
  glFogCoordf(2);
  glEdgeFlag(GL_FALSE);
  glIndexf(3);
  glRasterPos4f(0.1f, 0.2f, 0.3f, 1);
  // On each of the eight units this sets the current coordinates, all unit enables, the
  // environment, point-sprite replacement, the level-of-detail bias, texgen planes and a two-deep
  // texture matrix stack.
  for (int unit = 0; unit < kUnits; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    // The r coordinate is the unit index, so every unit differs; for example, unit 3 gets (0.5,
    // 0.25, 3, 2).
    glMultiTexCoord4f(static_cast<GLenum>(GL_TEXTURE0 + unit), 0.5f, 0.25f, unit, 2);
    for (GLenum cap : kUnitCapabilities) glEnable(cap);
    // Each parameter gets its paired value from kTextureEnvValues.
    for (std::size_t i = 0; i < std::size(kTextureEnv); ++i) glTexEnvi(GL_TEXTURE_ENV, kTextureEnv[i], kTextureEnvValues[i]);
    glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
    glTexEnvf(GL_TEXTURE_FILTER_CONTROL, GL_TEXTURE_LOD_BIAS, 1.5f);
    const GLfloat colour[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
    const GLdouble plane[4] = {1, 2, 3, 4};
    for (GLenum coord : {GL_S, GL_T, GL_R, GL_Q}) {
      glTexGeni(coord, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
      glTexGendv(coord, GL_OBJECT_PLANE, plane);
      glTexGendv(coord, GL_EYE_PLANE, plane);
    }
    // This unit's texture matrix is rotated, pushed and then scaled, leaving stack depth 2 with
    // different matrices at the top and below.
    glMatrixMode(GL_TEXTURE);
    glRotatef(30, 0, 0, 1);
    glPushMatrix();
    glScalef(2, 3, 4);
  }
  // Client unit 5 and active unit 3 are left selected, so both selections differ from unit 0 when
  // the scene ends.
  glClientActiveTexture(GL_TEXTURE5);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glActiveTexture(GL_TEXTURE3);
  // Parameters of the default texture (name 0) on unit 3, which the reader inspects after binding
  // name 0.
  glBindTexture(GL_TEXTURE_2D, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
  // The projection stack is left at depth 2 and the modelview stack at depth 3, with non-identity
  // matrices at each level.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(50, 1.5, 0.1, 100);
  glPushMatrix();
  glOrtho(-1, 1, -1, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(1, 2, -5);
  glPushMatrix();
  glPushMatrix();
  glRotatef(45, 1, 1, 0);
  // All eight lights get the same non-default values for every parameter the reader collects.
  for (int light = 0; light < 8; ++light) {
    const GLenum l = static_cast<GLenum>(GL_LIGHT0 + light);
    const GLfloat v[4] = {0.3f, 0.2f, 0.1f, 0.5f};
    for (GLenum p : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_POSITION, GL_SPOT_DIRECTION}) glLightfv(l, p, v);
    glLightf(l, GL_SPOT_EXPONENT, 3);
    glLightf(l, GL_SPOT_CUTOFF, 40);
    glLightf(l, GL_CONSTANT_ATTENUATION, 2);
    glLightf(l, GL_LINEAR_ATTENUATION, 0.5f);
    glLightf(l, GL_QUADRATIC_ATTENUATION, 0.25f);
  }
  // Both faces take these four colours. Only the front face gets shininess 20, so the two faces
  // differ in the dump.
  const GLfloat material[4] = {0.6f, 0.5f, 0.4f, 0.3f};
  for (GLenum p : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION}) glMaterialfv(GL_FRONT_AND_BACK, p, material);
  glMaterialf(GL_FRONT, GL_SHININESS, 20);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, material);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  // Colour material tracking is set to the back face's specular, matching GL_COLOR_MATERIAL
  // enabled above.
  glColorMaterial(GL_BACK, GL_SPECULAR);
  glFogfv(GL_FOG_COLOR, material);
  glFogf(GL_FOG_DENSITY, 0.5f);
  glFogf(GL_FOG_START, 2);
  glFogf(GL_FOG_END, 3);
  glFogi(GL_FOG_MODE, GL_EXP2);
  glFogi(GL_FOG_COORD_SRC, GL_FOG_COORD);
  glShadeModel(GL_FLAT);
  glPointSize(3);
  glPointParameterf(GL_POINT_SIZE_MIN, 2);
  glPointParameterf(GL_POINT_SIZE_MAX, 9);
  glPointParameterf(GL_POINT_FADE_THRESHOLD_SIZE, 2);
  const GLfloat attenuation[3] = {1, 2, 3};
  glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, attenuation);
  glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, GL_LOWER_LEFT);
  glLineWidth(4);
  // Repeat factor 3 with pattern 0xF0F0 feed GL_LINE_STIPPLE_REPEAT and GL_LINE_STIPPLE_PATTERN.
  glLineStipple(3, 0xF0F0);
  glCullFace(GL_FRONT_AND_BACK);
  glFrontFace(GL_CW);
  glPolygonMode(GL_FRONT, GL_LINE);
  glPolygonMode(GL_BACK, GL_POINT);
  glPolygonOffset(2, 3);
  // i * 7 is cut to a byte; for example, i = 40 gives 280, which is stored as 24.
  GLubyte stipple[128];
  for (int i = 0; i < 128; ++i) stipple[i] = static_cast<GLubyte>(i * 7);
  glPolygonStipple(stipple);
  glAlphaFunc(GL_GREATER, 0.25f);
  glStencilFunc(GL_LEQUAL, 3, 0x0F);
  glStencilOp(GL_INCR, GL_DECR, GL_INVERT);
  glStencilMask(0x3);
  glDepthFunc(GL_GREATER);
  // Depth writes are turned off here and turned back on before the clear below, because glClear
  // honours this mask.
  glDepthMask(GL_FALSE);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR, GL_ZERO);
  glBlendEquationSeparate(GL_FUNC_SUBTRACT, GL_MAX);
  glBlendColor(0.1f, 0.2f, 0.3f, 0.4f);
  glLogicOp(GL_XOR);
  glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
  glIndexMask(7);
  glClearColor(0.9f, 0.8f, 0.7f, 0.6f);
  glClearIndex(5);
  glClearDepth(0.3);
  glClearStencil(2);
  glClearAccum(0.1f, 0.2f, 0.3f, 0.4f);
  for (GLenum p : {GL_UNPACK_SWAP_BYTES, GL_UNPACK_LSB_FIRST, GL_PACK_SWAP_BYTES, GL_PACK_LSB_FIRST})
    glPixelStorei(p, 1);
  for (GLenum p : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_IMAGE_HEIGHT,
                   GL_UNPACK_SKIP_IMAGES, GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS,
                   GL_PACK_IMAGE_HEIGHT, GL_PACK_SKIP_IMAGES})
    glPixelStorei(p, 3);
  // Unpack and pack alignments of 1 and 8 differ from each other and from the rows written above.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStoref(GL_PACK_ALIGNMENT, 8);
  glPixelTransferi(GL_MAP_COLOR, 1);
  glPixelTransferi(GL_INDEX_SHIFT, 2);
  glPixelTransferi(GL_INDEX_OFFSET, 3);
  for (GLenum p : {GL_RED_SCALE, GL_RED_BIAS, GL_GREEN_SCALE, GL_GREEN_BIAS, GL_BLUE_SCALE, GL_BLUE_BIAS,
                   GL_ALPHA_SCALE, GL_ALPHA_BIAS, GL_DEPTH_SCALE, GL_DEPTH_BIAS})
    glPixelTransferf(p, 0.5f);
  glPixelZoom(2, 3);
  const GLfloat mapValues[2] = {0.25f, 0.75f};
  // The I_TO_I and S_TO_S maps are left alone; every other map gets the two entries 0.25 and 0.75.
  for (GLenum map : kPixelMaps)
    if (map != GL_PIXEL_MAP_I_TO_I && map != GL_PIXEL_MAP_S_TO_S) glPixelMapfv(map, 2, mapValues);
  const GLfloat points[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // Order 2 with a stride of 3 reads points[0] to points[5] of the eight.
  glMap1f(GL_MAP1_VERTEX_3, -1, 2, 3, 2, points);
  // With u stride 4, u order 2, v stride 8 and v order 1, the reads span indices 0 to (2-1)*4 + 3
  // = 7, exactly the eight floats.
  glMap2f(GL_MAP2_COLOR_4, -1, 2, 4, 2, 0, 3, 8, 1, points);
  glMapGrid1f(5, -1, 2);
  glMapGrid2f(6, 0, 1, 7, 2, 3);
  for (GLenum hint : {GL_PERSPECTIVE_CORRECTION_HINT, GL_POINT_SMOOTH_HINT, GL_LINE_SMOOTH_HINT,
                      GL_POLYGON_SMOOTH_HINT, GL_FOG_HINT, GL_GENERATE_MIPMAP_HINT, GL_TEXTURE_COMPRESSION_HINT})
    glHint(hint, GL_NICEST);
  const GLdouble plane[4] = {0.5, 0.25, 1, 2};
  // All six clip planes get the same equation.
  for (int p = 0; p < 6; ++p) glClipPlane(static_cast<GLenum>(GL_CLIP_PLANE0 + p), plane);
  glListBase(17);
  glClampColor(GL_CLAMP_READ_COLOR, GL_FALSE);
  glClampColor(GL_CLAMP_VERTEX_COLOR, GL_FALSE);
  glClampColor(GL_CLAMP_FRAGMENT_COLOR, GL_TRUE);
  glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
  glSampleCoverage(0.5f, GL_TRUE);
  // Pixels and depth: a full clear and a triangle.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBegin(GL_TRIANGLES);
  glVertex3f(-1, -1, 0);
  glVertex3f(1, -1, 0);
  glVertex3f(0, 1, 0);
  glEnd();
  // Pushed with everything changed, so each attribute stack holds one entry when the context is
  // released.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  // Changed after the push, so the saved entry and the live state differ.
  glEnable(GL_SCISSOR_TEST);
  // The matrix mode is left at GL_TEXTURE.
  glMatrixMode(GL_TEXTURE);
  glEnable(static_cast<GLenum>(0x7FFF));  // leaves GL_INVALID_ENUM pending
  // Attributes given inside a drawing, as the scenes give them.
  glBegin(GL_TRIANGLES);
  // With i running from 0 to 2, the texture coordinates end at t = 2 on units 0 and 2, and the
  // other attributes end at the values given on the last vertex.
  for (int i = 0; i < 3; ++i) {
    glColor4f(1, 0, 0.3f, 0.5f);
    glSecondaryColor3f(0.2f, 0.1f, 0);
    glNormal3f(0, 1, 0);
    glFogCoordf(4);
    glEdgeFlag(GL_FALSE);
    glMultiTexCoord2f(GL_TEXTURE0, 0.5f, i);
    glMultiTexCoord3f(GL_TEXTURE2, 0.5f, i, 2);
    glVertex3f(i, -1, 0);
  }
  glEnd();
  // and after it, as a whole picture's state is put back after it is drawn.
  glColor4f(0.7f, 0.6f, 0.5f, 0.4f);
  // Unit 0's coordinates end as (3,2,1,0), set outside any drawing after the triangle.
  glMultiTexCoord4f(GL_TEXTURE0, 3, 2, 1, 0);
}

// Whole pictures kept as recipes and drawn when the screen is read, as the 3-D scenes draw
// them: a strip with colours given inside the drawing, then squares over it.
void drawPictures(DcHandle dc) {
  // Depth testing is on for the pictures, so the strip's depth writes take effect.
  glEnable(GL_DEPTH_TEST);
  // Without `paint`, the recipe only sets the state it would leave, here the final colour, without
  // drawing. With `paint`, it clears and draws.
  drawWholeGlPicture(dc, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, [](bool paint) {
    glLoadIdentity();
    glTranslatef(0, 0, -2);
    if (!paint) {
      glColor3f(1, 0, 0.3f);  // the colour the picture ends with
      return;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < 4; ++i) {
      // Each pair gives a bottom vertex of (1, 0, 1.5) and a top vertex of (1, 0, 0.3). The last
      // colour given is (1, 0, 0.3), the same one the non-painting path sets.
      glColor3f(1, 0, 1.5f);
      glVertex3f(i * 0.1f, 0, 0);
      glColor3f(1, 0, 0.3f);
      glVertex3f(i * 0.1f, 0.5f, 0);
    }
    glEnd();
  });
  // Four squares at 0, 10, 20 and 30 degrees.
  for (int k = 0; k < 4; ++k)
    drawWholeGlPicture(dc, GL_COLOR_BUFFER_BIT, [k](bool paint) {
      // Each square clears only colour, so the strip's depth values remain in the buffer.
      if (paint) glClear(GL_COLOR_BUFFER_BIT);
      // The rotation is pushed and popped in both paths, so the modelview ends as the recipe found
      // it.
      glPushMatrix();
      glRotatef(10.0f * k, 0, 0, 1);
      if (paint) glRectf(-0.5f, -0.5f, 0.5f, 0.5f);
      glPopMatrix();
    });
  // Reading the screen here has the kept recipes drawn before the context is released.
  readScreenPixel(0, 0);
}

// The fixture gives its full-screen window the scene pixel format at set-up, so contexts can be
// made on `dc`. Its helpers build a baseline dump from a new context and leave exactly one
// released context ready to be taken over.
class GlContextReuse : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    setScenePixelFormat(dc);
  }
  static void setScenePixelFormat(DcHandle d) {
    // Asks for the offered format and sets the one chosen for it. An ASSERT inside a void helper
    // returns only from the helper, so the failure is recorded but the caller carries on.
    const PixelFormatRequest pf = describeOfferedPixelFormat();
    ASSERT_TRUE(setPixelFormat(d, choosePixelFormat(d, pf), pf));
  }
  // A window of the given size with a pixel format, and its drawing context.
  DcHandle windowOfSize(int width, int height) {
    // A further window at the top-left corner; its size sets the viewport of contexts made on it.
    const WindowHandle w = createWindow(0, "RenderWindow", "Quelbo", kStyleOverlappedWindow, 0, 0, width, height);
    showWindow(w, ShowCommand::Show);
    const DcHandle d = getDc(w);
    setScenePixelFormat(d);
    return d;
  }
  // The state of a context made afresh (no released one to take over) on `d`.
  static GlDump freshState(DcHandle d) {
    // Spares are dropped first, so createGlContext has to make a new context instead of taking one
    // over.
    destroySpareGlContexts();
    const GlContextHandle fresh = createGlContext(d);
    EXPECT_TRUE(makeGlCurrent(d, fresh));
    // Names are read too, so the baseline holds first texture name 1 and the first list name.
    GlDump state = dumpGlState(true);
    deleteGlContext(fresh);
    destroySpareGlContexts();  // its names are spent
    return state;
  }
  // A context on `d` that does `what`, then is released, and the context made next on
  // `next`, current.
  static void releaseAfter(DcHandle d, const std::function<void()>& what) {
    // The context is made on `d` and is current while `what` runs.
    const GlContextHandle used = createGlContext(d);
    ASSERT_TRUE(makeGlCurrent(d, used));
    what();
    // Buffers are swapped while the context is current, as a scene does before its context goes.
    swapBuffers(d);
    // Nothing is left current before the delete.
    ASSERT_TRUE(makeGlCurrent(DcHandle::Null, GlContextHandle::Null));
    // Deleting keeps the context as a spare, which the check below counts.
    ASSERT_TRUE(deleteGlContext(used));
    ASSERT_EQ(g_platform.spareGlContexts.size(), 1u) << "kept for the next context";
  }
};

TEST_F(GlContextReuse, AReusedContextStartsExactlyAsAFreshOne) {
  const struct {
    const char* name;
    int width, height;  // of the window of the next context
    std::function<void(DcHandle)> earlier;  // what the released context did
  } cases[] = {
      {"state changed, same size", kScreenWidth, kScreenHeight, [](DcHandle) { changeEverything(); }},
      {"state changed, smaller window", 640, 480, [](DcHandle) { changeEverything(); }},
      {"whole pictures drawn", kScreenWidth, kScreenHeight, drawPictures},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The full-screen cases use the fixture's `dc`. The smaller case opens a 640x480 window, so a
    // context released on the full-screen window is taken over for a window of another size.
    const DcHandle next = c.width == kScreenWidth ? dc : windowOfSize(c.width, c.height);
    const GlDump fresh = freshState(next);
    // A check on the baseline: the first texture name is 1 and the viewport covers the window, for
    // example {0, 0, 640, 480} in the smaller case.
    ASSERT_EQ(fresh.at("first texture name"), std::vector<double>{1});
    ASSERT_EQ(fresh.at("GL_VIEWPORT"), (std::vector<double>{0, 0, static_cast<double>(c.width),
                                                             static_cast<double>(c.height)}));
    // The earlier context is always made and released on the full-screen `dc`.
    releaseAfter(dc, [&] { c.earlier(dc); });
    // The counter is read now so that exactly one takeover can be checked after createGlContext.
    const std::uint64_t reused = g_platform.glContextsReused;
    const GlContextHandle context = createGlContext(next);
    ASSERT_TRUE(makeGlCurrent(next, context));
    EXPECT_EQ(g_platform.glContextsReused, reused + 1) << "the released context was taken over";
    // Names are spent by this dump, so the context is deleted and the spares dropped at the end of
    // each case.
    EXPECT_EQ(differences(fresh, dumpGlState(true)), "");
    // What it shows when swapped at once: the black of a fresh buffer.
    clearScreen(rgb(9, 9, 9));
    ASSERT_TRUE(swapBuffers(next));
    // The centre of the window, for example (320,240) in the smaller case.
    EXPECT_EQ(readScreenPixel(c.width / 2, c.height / 2), rgb(0, 0, 0));
    deleteGlContext(context);
    // Spares are dropped, so the next case starts with none.
    destroySpareGlContexts();
  }
}

TEST_F(GlContextReuse, AContextHoldingWhatCannotBeSetBackIsReplaced) {
  // One baseline serves every case, all of them on `dc`.
  const GlDump fresh = freshState(dc);
  const struct {
    const char* name;
    std::function<void()> what;
  } cases[] = {
      {"a texture made and bound",
       [] {
         // A texture object is made, bound and given a one-texel image.
         GLuint name = 0;
         glGenTextures(1, &name);
         glBindTexture(GL_TEXTURE_2D, name);
         const GLubyte texel[4] = {1, 2, 3, 4};
         glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
       }},
      {"a texture name generated only",
       [] {
         // Generated names count even if never bound: the next context's first name would not be
         // 1.
         GLuint names[3] = {};
         glGenTextures(3, names);
       }},
      {"a texture name bound without generating it", [] { glBindTexture(GL_TEXTURE_2D, 40); }},
      {"a display list", [] { glNewList(glGenLists(1), GL_COMPILE), glEndList(); }},
      {"an image in the default texture",
       [] {
         const GLubyte texel[4] = {1, 2, 3, 4};
         glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
       }},
      {"selection mode left on",
       [] {
         // Static so the select buffer outlives the lambda while selection mode is left on.
         static GLuint hits[16];
         glSelectBuffer(16, hits);
         // The render mode is left at GL_SELECT.
         glRenderMode(GL_SELECT);
       }},
      {"the attribute stacks popped below the saved state",
       [] {
         for (int i = 0; i < 2; ++i) glPopAttrib(), glPopClientAttrib();  // the scene's entry, then the saved one
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs after changeEverything, so the replacement must also leave behind all of that
    // scene's state.
    releaseAfter(dc, [&] {
      changeEverything();
      c.what();
    });
    // The replacement counter must grow by exactly one per case, and the new context must still
    // match the baseline.
    const std::uint64_t replaced = g_platform.glContextsReplaced;
    const GlContextHandle context = createGlContext(dc);
    ASSERT_TRUE(makeGlCurrent(dc, context));
    EXPECT_EQ(g_platform.glContextsReplaced, replaced + 1);
    EXPECT_EQ(differences(fresh, dumpGlState(true)), "");
    deleteGlContext(context);
    // Spares are dropped because this dump spent names.
    destroySpareGlContexts();
  }
}

TEST_F(GlContextReuse, SceneAfterSceneReusesTheSameFewContexts) {
  // Starting with no spares, so only contexts made in this loop can be taken over.
  destroySpareGlContexts();
  const std::uint64_t reused = g_platform.glContextsReused;
  // Scene windows as the scenes open them: each with a new context, never deleted; the
  // older ones are released as newer ones are made.
  for (int i = 0; i < 12; ++i) {
    // A new full-screen window every time; none is destroyed.
    const DcHandle d = windowOfSize(kScreenWidth, kScreenHeight);
    // The context is never deleted; it is only made current.
    ASSERT_TRUE(makeGlCurrent(d, createGlContext(d)));
    // Blue goes from 0 at i = 0 to 11 / 11 = 1 at i = 11, so the last clear is full blue.
    glClearColor(0, 0, i / 11.0f, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    swapBuffers(d);
    // Live contexts plus spares never exceed two at any point in the loop.
    EXPECT_LE(static_cast<std::size_t>(liveGlContextCount()) + g_platform.spareGlContexts.size(), 2u);
  }
  // Twelve contexts with at most two in existence means ten of them took over a released one: 12 -
  // 2 = 10.
  EXPECT_EQ(g_platform.glContextsReused, reused + 10) << "only the first two were made afresh";
  // The last window covers the screen from the top-left corner, so (5,5) shows its clear colour
  // (0,0,255).
  EXPECT_EQ(readScreenPixel(5, 5), rgb(0, 0, 255));
}

}  // namespace
}  // namespace kesu::test
