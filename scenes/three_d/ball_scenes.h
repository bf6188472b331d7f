// The small ball (小球) and the introduction (简介) as the object of the main clause: twin
// OpenGL object scenes that place the object point in 3-D at every call, draw a small ball
// there (once per counted item), later at or beside the paper-tube man's hand, and take the
// object's turn in the step hand-over with him. The introduction also shows its text file
// line by line and opens it with the desktop.
#pragma once

namespace kesu {

// The notice drawn above the lines of the introduction (60 bytes).
inline constexpr const char* kIntroductionNotice = "仅显示一页，看完整数据，请关闭该窗口后，查看已经打开的文件  ";

// The hand trace of the object scenes that draw at the paper-tube man's hand: three labels,
// each followed by a coordinate of the hand point, no line ends.
void printHandTrace();

}  // namespace kesu
