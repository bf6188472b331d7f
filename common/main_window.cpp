/*
 * Keeps the main window's typed text in one global buffer; character messages add to it and paint
 * messages draw it. Each character invalidates the window, so the next paint shows the change.
 */
#include "common/main_window.h"

#include <cstring>

#include "platform/gdi.h"
#include "platform/window.h"

namespace kesu {

MainInput g_mainInput;
// A reference bound to the same array, so both names see every change.
char (&g_typedInput)[MainInput::kCapacity] = g_mainInput.typedInput;

void MainInput::reset() { std::memset(typedInput, 0, sizeof typedInput); }

std::intptr_t mainWindowProc(WindowHandle window, std::uint32_t message, std::uintptr_t wparam,
                             std::intptr_t lparam) {
  switch (message) {
    case kMsgDestroy:
      postQuitMessage(0);
      return 0;
    case kMsgPaint: {
      DcHandle dc = beginPaint(window);
      selectFont(dc, stockFont(StockFont::SystemFixed));
      textOut(dc, 0, 0, g_mainInput.typedInput, static_cast<int>(std::strlen(g_mainInput.typedInput)));
      endPaint(window, dc);
      return 0;
    }
    case kMsgChar: {
      char* text = g_mainInput.typedInput;
      std::size_t length = std::strlen(text);
      char c = static_cast<char>(wparam & 0xFF);
      if (c == 8) {
        // The length stays the same, so the next typed byte lands after the blank.
        if (length > 0) text[length - 1] = ' ';
      } else if (length + 1 < MainInput::kCapacity) {
        text[length] = c;
        text[length + 1] = '\0';
      }
      invalidateWindow(window, true);
      return 0;
    }
    default:
      return defaultWindowProc(window, message, wparam, lparam);
  }
}

}  // namespace kesu
