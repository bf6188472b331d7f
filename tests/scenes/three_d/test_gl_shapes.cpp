// The stick, the truncated cone and the picture textures: the frames they leave on the
// screen, and the textures loadTexture makes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/console.h"
#include "platform/picture.h"
#include "platform/state.h"
#include "scenes/blackboard.h"
#include "scenes/gl_shapes.h"
#include "three_d_test_support.h"

namespace kesu::scene_test {
namespace {

const std::string kFixtures = std::string(KESU_SOURCE_DIR) + "/tests/fixtures/scenes/";

using GlShapes = GlDrawingTest;

// Extent of the run of pixels of `colour` through (x, y) along a row (or a column).
std::pair<int, int> runAround(int x, int y, Colour colour, bool alongRow) {
  auto at = [&](int i) {
    return alongRow ? readScreenPixel(i, kScreenHeight - 1 - y) : readScreenPixel(x, kScreenHeight - 1 - i);
  };
  int lo = alongRow ? x : y, hi = lo;
  while (at(lo - 1) == colour) --lo;
  while (at(hi + 1) == colour) ++hi;
  return {lo, hi};
}

TEST_F(GlShapes, DiscOfTheTruncatedCone) {
  drawTruncatedCone(window, g_shared.sceneDc, context, 0, 0, -1, -5, 0, 1, 0, 1.6f, 1.6f, 1.6f, 0.001f, 0.0001f);
  const Colour white = rgb(255, 255, 255);
  EXPECT_EQ(glPixel(600, 200), white);
  const auto [left, right] = runAround(600, 200, white, true);
  EXPECT_NEAR(left, 361, 3);
  EXPECT_NEAR(right, 838, 3);
  const auto [bottom, top] = runAround(600, 200, white, false);
  EXPECT_NEAR(bottom, 129, 3);
  EXPECT_NEAR(top, 235, 3);
  EXPECT_EQ(glPixel(600, 300), kGlClearColour);

  // Scale 0.6: the top rim (0.6, 1, 0.6) and the bottom rim (1, 0.6, 1); the centre shows pale green.
  drawTruncatedCone(window, g_shared.sceneDc, context, 0, 0, -1, -5, 0, 1, 0, 0.6f, 0.6f, 0.6f, 0.001f, 0.0001f);
  const Colour centre = glPixel(600, 200);
  EXPECT_NEAR(colourRed(centre), 153, 10);
  EXPECT_GE(colourGreen(centre), 250u);
  EXPECT_EQ(colourRed(centre), colourBlue(centre));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlShapes, ConeAngleTurnsAboutTheAxisAndAZeroAxisTurnsNothing) {
  const auto frame = [&](float angle, float ax, float ay, float az) {
    drawTruncatedCone(window, g_shared.sceneDc, context, angle, 0, 0, -5, ax, ay, az, 1, 0.5f, 1, 1, 0.5f);
    return snapshot(0, kScreenHeight - 700, 1200, kScreenHeight);
  };
  const auto still = frame(0, 1, 0, 0);
  EXPECT_GT(differingPixels(frame(40, 1, 0, 0), still), 1000u);
  EXPECT_LT(differingPixels(frame(400, 1, 0, 0), frame(40, 1, 0, 0)), 20u);  // as the same angle modulo 360
  EXPECT_EQ(frame(40, 0, 0, 0), still);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlShapes, Stick) {
  drawStick(window, g_shared.sceneDc, context, 0, 10, 0, 0, -5);
  const Colour blue = rgb(0, 0, 255);
  EXPECT_EQ(glPixel(600, 480), blue);
  const auto [left, right] = runAround(600, 480, blue, true);
  EXPECT_NEAR(left, 596, 1);
  EXPECT_NEAR(right, 603, 1);
  const auto [bottom, top] = runAround(600, 480, blue, false);
  EXPECT_NEAR(bottom, 402, 2);
  EXPECT_NEAR(top, 560, 2);
  EXPECT_EQ(glPixel(600, 380), kGlClearColour);
  EXPECT_EQ(glPixel(610, 480), kGlClearColour);

  // The angle step changes nothing; a call clears what the one before drew.
  const auto frame = snapshot();
  drawStick(window, g_shared.sceneDc, context, 0, -77, 0, 0, -5);
  EXPECT_EQ(snapshot(), frame);
  drawStick(window, g_shared.sceneDc, context, 90, 10, 0, 0, -5);  // now pointing toward the eye
  EXPECT_EQ(glPixel(600, 480), kGlClearColour);
}

class PictureTextures : public GlDrawingTest {
 protected:
  void SetUp() override {
    GlDrawingTest::SetUp();
    for (const char* name : {"red-blue-mark-10x8.png", "grey-alpha-3x2.png", "wide-20000x1.png"})
      std::filesystem::copy_file(kFixtures + name, path(name));
  }
  // The texels of the bound texture, red, green, blue.
  static std::vector<std::uint8_t> boundTexels(int width, int height) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    return texels;
  }
  ConsoleCapture console;
};

TEST_F(PictureTextures, LoadMakesAClampedLinearTextureOfThePicture) {
  const int name = loadTexture("d:\\red-blue-mark-10x8.png");
  ASSERT_NE(name, 0);
  GLint bound = 0, width = 0, height = 0, wrapS = 0, minFilter = 0, pack = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
  EXPECT_EQ(bound, name);
  EXPECT_EQ(width, 10);
  EXPECT_EQ(height, 8);
  EXPECT_EQ(wrapS, GL_CLAMP);
  EXPECT_EQ(minFilter, GL_LINEAR);
  EXPECT_EQ(pack, 1);
  // Row 0 is the picture's bottom row; the mark is in the top rows 6 and 7, columns 0 and 1.
  // A row of 10 texels (30 bytes, 32 in the bitmap) does not shear.
  const auto texels = boundTexels(10, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool mark = x < 2 && y >= 6;
      const std::uint8_t* t = &texels[static_cast<std::size_t>(y * 10 + x) * 3];
      EXPECT_EQ(t[0], mark ? 0 : 255) << x << "," << y;
      EXPECT_EQ(t[2], mark ? 255 : 0) << x << "," << y;
    }
  }
  const int second = loadTexture("d:\\red-blue-mark-10x8.png");  // loaded again: a new name
  EXPECT_NE(second, 0);
  EXPECT_NE(second, name);
  EXPECT_EQ(console.bytes(), "");
}

TEST_F(PictureTextures, PicturesThatMakeNoTexture) {
  const int first = loadTexture("d:\\red-blue-mark-10x8.png");
  EXPECT_EQ(loadTexture("d:\\missing.JPG"), 0);
  EXPECT_EQ(console.take(), "xxxxxxxxxxxxxxx");
  EXPECT_EQ(loadTexture("d:\\wide-20000x1.png"), 0);  // wider than any texture: nothing uploaded
  EXPECT_EQ(console.take(), "");
  EXPECT_EQ(loadTexture("d:\\red-blue-mark-10x8.png"), first + 1);  // no name was used up in between

  // Grey with alpha decodes to three components: grey texels, nothing read past the picture.
  ASSERT_NE(loadTexture("d:\\grey-alpha-3x2.png"), 0);
  for (std::uint8_t v : boundTexels(3, 2)) EXPECT_EQ(v, 0x40);

  makeGlCurrent(DcHandle::Null, GlContextHandle::Null);  // no context: no texture, no message
  EXPECT_EQ(loadTexture("d:\\red-blue-mark-10x8.png"), 0);
  EXPECT_EQ(console.take(), "");
}

// A picture of 16000 x 16000 pixels is refused before it is decoded, at once, with the usual
// line; stderr names the file and the picture's size, once in the run.
TEST_F(PictureTextures, AHugePictureMakesNoTexture) {
  std::filesystem::copy_file(kFixtures + "black-16000x16000.png", path("0.JPG"));
  testing::internal::CaptureStderr();
  const std::int64_t startNs = monotonicNs();
  EXPECT_EQ(loadTexture("d:\\0.JPG"), 0);
  EXPECT_LT(monotonicNs() - startNs, 1'000'000'000) << "nanoseconds to refuse it";
  EXPECT_EQ(loadTexture("d:\\0.JPG"), 0);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(console.take(), "xxxxxxxxxxxxxxx" "xxxxxxxxxxxxxxx");
  EXPECT_EQ(told, "kesu: cannot load picture " + path("0.JPG").string() +
                      ": picture of 16000 x 16000 pixels is too large\n");
}

// Whatever keeps a picture from loading, the console shows the usual line and stderr says why,
// once per picture in the run.
TEST_F(PictureTextures, WhyAPictureCannotBeLoadedIsToldOncePerPicture) {
  write("damaged.JPG", std::string("\xFF\xD8\xFF\xE0", 4) + "not a picture");
  std::filesystem::create_directory(path("folder.JPG"));
  const std::string damagedWhy = loadPictureHost(path("damaged.JPG").string()).error;  // the decoder's reason
  ASSERT_NE(damagedWhy.find(": "), std::string::npos);
  struct Unloadable {
    const char* name;
    std::string why;
  };
  const Unloadable cases[] = {
      {"missing.JPG", "cannot load picture " + path("missing.JPG").string() + ": No such file or directory"},
      {"folder.JPG", "cannot load picture " + path("folder.JPG").string() + ": not a regular file"},
      {"damaged.JPG", damagedWhy},
  };
  testing::internal::CaptureStderr();
  for (int pass = 0; pass < 2; ++pass)
    for (const Unloadable& c : cases) EXPECT_EQ(loadTexture(std::string("d:\\") + c.name), 0) << c.name;
  const std::string told = testing::internal::GetCapturedStderr();
  std::string expected;
  for (const Unloadable& c : cases) expected += "kesu: " + c.why + "\n";
  EXPECT_EQ(told, expected);
  EXPECT_EQ(console.take(), std::string(15 * 6, 'x'));
}

// A picture replaced by another of the same size and with the same modification time to the
// nanosecond (a copy that keeps its times, or two writes within one tick of the file clock)
// shows the new picture: decoded pictures are kept by the file's identity, not by its name,
// size and time alone.
TEST_F(PictureTextures, APictureReplacedByOneOfTheSameSizeAndTimeShowsTheNewOne) {
  // Two-by-two pictures of one colour, of the same size in bytes.
  const auto picture = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::string bytes = "P6 2 2 255\n";
    for (int i = 0; i < 4; ++i) bytes += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
    return bytes;
  };
  const auto shownColour = [] {
    const auto texels = boundTexels(2, 2);
    return rgb(texels[0], texels[1], texels[2]);
  };
  struct stat first {};
  const auto giveFirstTimes = [&](const std::filesystem::path& file) {
    const timespec times[2] = {first.st_atim, first.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  };
  write("wall.ppm", picture(255, 0, 0));
  ASSERT_EQ(::stat(path("wall.ppm").c_str(), &first), 0);
  ASSERT_NE(loadTexture("d:\\wall.ppm"), 0);
  EXPECT_EQ(shownColour(), rgb(255, 0, 0));

  // Another file put in its place.
  write("wall.new", picture(0, 0, 255));
  giveFirstTimes(path("wall.new"));
  std::filesystem::rename(path("wall.new"), path("wall.ppm"));
  ASSERT_NE(loadTexture("d:\\wall.ppm"), 0);
  EXPECT_EQ(shownColour(), rgb(0, 0, 255));
  EXPECT_EQ(console.bytes(), "");
}

TEST_F(PictureTextures, WallShowsThePictureMirrorReversedWithItsEdgeDrawnOut) {
  glEnable(GL_TEXTURE_2D);
  const int texture = loadTexture("d:\\red-blue-mark-10x8.png");
  EXPECT_EQ(drawTexturedWall(window, g_shared.sceneDc, context, texture, 0, 0), 1);
  EXPECT_EQ(glPixel(530, 522), rgb(255, 0, 0));
  bool blue = false;  // the mark, at the wall's corner x = -6, z = 5, lies right of the picture
  for (int y = 624; y <= 634; ++y)
    for (int x = 606; x <= 616; ++x) blue = blue || glPixel(x, y) == rgb(0, 0, 255);
  EXPECT_TRUE(blue);
  EXPECT_EQ(glPixel(209, 415), rgb(128, 0, 0));  // the right edge drawn out, half border black
  EXPECT_EQ(glPixel(1100, 650), kGlClearColour);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);

  // The view does not depend on the angle or the second texture.
  const auto frame = snapshot(0, kScreenHeight - 700, 1200, kScreenHeight);
  drawTexturedWall(window, g_shared.sceneDc, context, texture, texture, 123);
  EXPECT_EQ(snapshot(0, kScreenHeight - 700, 1200, kScreenHeight), frame);

  // Texture 0: the wall in the current colour (white); still cleared and swapped.
  drawTexturedWall(window, g_shared.sceneDc, context, 0, 0, 0);
  EXPECT_EQ(glPixel(530, 522), rgb(255, 255, 255));
  EXPECT_EQ(glPixel(1100, 650), kGlClearColour);

  // The quad goes into the back buffer only: nothing changes on the screen.
  const auto before = snapshot();
  drawTexturedQuad(texture);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PictureTextures, IdleCallbackDrawsTheWall) {
  glEnable(GL_TEXTURE_2D);
  g_blackboard.pictureTexture = loadTexture("d:\\red-blue-mark-10x8.png");
  EXPECT_EQ(onIdleRotatePicture(), 1);
  EXPECT_FLOAT_EQ(g_blackboard.pictureAngle, 1.8f);
  EXPECT_EQ(glPixel(530, 522), rgb(255, 0, 0));
}

}  // namespace
}  // namespace kesu::scene_test
