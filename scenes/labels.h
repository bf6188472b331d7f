// Text labels: one short line of GBK text drawn into a device context, usually the newest
// scene window's. Each call makes its font (face "微软雅黑"), sets the context's background
// and text colours, formats its text into the text buffer of its group on the blackboard
// and draws exactly that text, whatever its length (a text is never cut, and is drawn up to
// its first zero byte). The colours stay set after the call; the pen, the raster operation
// and the current position are not touched. A label ends with the short wait of 101 counts.
#pragma once

#include <string_view>

#include "platform/gdi.h"

namespace kesu {

// 动作次数=n and one blank, small caption.
void drawActionCountLabel(WindowHandle window, DcHandle dc, const Pen& pen, int count, int x, int y);
// 过程时间= clock() - startClock and one blank, small caption. The clock is read here; the
// `nowClock` argument is not read.
void drawElapsedTimeLabel(WindowHandle window, DcHandle dc, const Pen& pen, int startClock, int nowClock, int x, int y);
// "=", the word, "->", "?", "--", large caption.
void drawWordQueryLabel(WindowHandle window, DcHandle dc, const Pen& pen, std::string_view word, int x, int y);
// The text itself, large caption.
void drawBigWordLabel(WindowHandle window, DcHandle dc, const Pen& pen, std::string_view text, int x, int y);
// The text in the read-out style: magenta on white, 20 high.
void drawWordLabel(WindowHandle window, DcHandle dc, const Pen& pen, std::string_view text, int x, int y);
// 25 blanks in the read-out style (the text is not read).
void eraseWordLabel(WindowHandle window, DcHandle dc, const Pen& pen, std::string_view text, int x, int y);
// "=", the number, "->", "?", "--", large caption.
void drawNumberQueryLabel(WindowHandle window, DcHandle dc, const Pen& pen, int number, int x, int y);
// The level, "层级", the clause number, the mark and one blank, level caption (40 x 10).
void drawLevelLabel(WindowHandle window, DcHandle dc, const Pen& pen, std::string_view mark, int level, int clause,
                    int x, int y);

}  // namespace kesu
