/*
 * Each public label function formats its own text and hands it, with a style and a blackboard
 * buffer, to drawLabel. drawLabel builds the font from styleSpec, sets both colours, moves the
 * text into the buffer and draws from there, then waits. The count, word-query and number-query
 * labels share countLabelText. The big-word, word and erase labels share wordLabelText. Each new
 * label therefore replaces the stored text of the others in its group.
 */
#include "scenes/labels.h"

#include <cstdint>
#include <string>

#include "platform/timing.h"
#include "scenes/blackboard.h"

namespace kesu {
namespace {

constexpr Colour kCaptionBackground = 0x00B464C8u;
constexpr Colour kCaptionText = 0x0096C864u;
constexpr Colour kReadOutBackground = 0x00FFFFFFu;
constexpr Colour kReadOutText = 0x00FF00FFu;
constexpr std::uint8_t kFamilySwiss = 0x20;

enum class LabelStyle { SmallCaption, LargeCaption, LevelCaption, ReadOut };

struct StyleSpec {
  int height, width, weight;
  bool italic;
  std::uint8_t pitchAndFamily;
  Colour background, text;
};

// ReadOut breaks out to the return below, which also serves any value outside the named cases.
StyleSpec styleSpec(LabelStyle style) {
  switch (style) {
    case LabelStyle::SmallCaption: return {20, 20, kFontWeightBold, true, kFamilySwiss, kCaptionBackground, kCaptionText};
    case LabelStyle::LargeCaption: return {50, 50, kFontWeightBold, true, kFamilySwiss, kCaptionBackground, kCaptionText};
    case LabelStyle::LevelCaption: return {40, 10, kFontWeightBold, true, kFamilySwiss, kCaptionBackground, kCaptionText};
    case LabelStyle::ReadOut: break;
  }
  return {20, 0, kFontWeightNormal, false, 0, kReadOutBackground, kReadOutText};
}

// A text as the C string it stands for: up to its first zero byte.
std::string_view cString(std::string_view text) {
  // A text with no zero byte is kept whole; "ab\0cd" gives "ab".
  const std::size_t end = text.find('\0');
  return end == std::string_view::npos ? text : text.substr(0, end);
}

// The common sequence of every label: font, background colour, text into the group's
// buffer, text colour, the text drawn whole, the short wait.
void drawLabel(DcHandle dc, LabelStyle style, std::string& buffer, std::string text, int x, int y) {
  const StyleSpec s = styleSpec(style);
  selectFont(dc, createFont(s.height, s.width, 0, 0, s.weight, s.italic, false, false, 0, 0, 0, 0, s.pitchAndFamily,
                            "微软雅黑"));
  setBackgroundColour(dc, s.background);
  // The text is drawn from the buffer, not from the argument, so the blackboard keeps exactly what
  // was last shown for this group.
  buffer = std::move(text);
  setTextColour(dc, s.text);
  textOut(dc, x, y, buffer);
  pace(101);
}

std::int32_t clockNow() {
  // clockMs is 64-bit; clamping at INT32_MAX keeps the clock inside the int range that startClock
  // uses.
  const std::int64_t now = clockMs();
  return now > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(now);
}

}  // namespace

void drawActionCountLabel(WindowHandle, DcHandle dc, const Pen&, int count, int x, int y) {
  drawLabel(dc, LabelStyle::SmallCaption, g_blackboard.countLabelText,
            std::string("动作") + "次数" + "=" + std::to_string(count) + " ", x, y);
}

void drawElapsedTimeLabel(WindowHandle, DcHandle dc, const Pen&, int startClock, int, int x, int y) {
  // The subtraction is done in 64 bits so it cannot overflow. With now at INT32_MAX and startClock
  // at -1 it gives 2^31, which the next line clamps to INT32_MAX.
  const std::int64_t elapsed = std::int64_t{clockNow()} - startClock;
  const std::int32_t shown = elapsed > INT32_MAX ? INT32_MAX : (elapsed < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(elapsed));
  drawLabel(dc, LabelStyle::SmallCaption, g_blackboard.elapsedLabelText,
            std::string("过程") + "时间" + "=" + std::to_string(shown) + " ", x, y);
}

void drawWordQueryLabel(WindowHandle, DcHandle dc, const Pen&, std::string_view word, int x, int y) {
  drawLabel(dc, LabelStyle::LargeCaption, g_blackboard.countLabelText,
            std::string("=") + std::string(cString(word)) + "->" + "?" + "--", x, y);
}

void drawBigWordLabel(WindowHandle, DcHandle dc, const Pen&, std::string_view text, int x, int y) {
  drawLabel(dc, LabelStyle::LargeCaption, g_blackboard.wordLabelText, std::string(cString(text)), x, y);
}

void drawWordLabel(WindowHandle, DcHandle dc, const Pen&, std::string_view text, int x, int y) {
  drawLabel(dc, LabelStyle::ReadOut, g_blackboard.wordLabelText, std::string(cString(text)), x, y);
}

void eraseWordLabel(WindowHandle, DcHandle dc, const Pen&, std::string_view, int x, int y) {
  // 25 blanks on the white read-out background are stored in wordLabelText like any other word.
  drawLabel(dc, LabelStyle::ReadOut, g_blackboard.wordLabelText, std::string(25, ' '), x, y);
}

void drawNumberQueryLabel(WindowHandle, DcHandle dc, const Pen&, int number, int x, int y) {
  drawLabel(dc, LabelStyle::LargeCaption, g_blackboard.countLabelText,
            std::string("=") + std::to_string(number) + "->" + "?" + "--", x, y);
}

void drawLevelLabel(WindowHandle, DcHandle dc, const Pen&, std::string_view mark, int level, int clause, int x, int y) {
  // Level 3, clause 2 and mark "a" give "3层级2a ".
  drawLabel(dc, LabelStyle::LevelCaption, g_blackboard.levelLabelText,
            std::to_string(level) + "层级" + std::to_string(clause) + std::string(cString(mark)) + " ", x, y);
}

}  // namespace kesu
