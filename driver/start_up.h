// Start-up and exit of the run: the console placed at the top of the screen, the main
// window opened, and at the end the wait until the main window is closed.
#pragma once

namespace kesu {

// Moves the console window to the top of the screen (800 x 30), registers the main window
// class "kesu_Class" and opens the topmost main window "kesu_0". Failures print
// "RegisterClassEx error:" or "CreateWindowEx error:" with the error number and a line end;
// the run goes on.
void setUpWindows();

// Handles window messages until the main window has been closed (the quit message), then
// releases the hand-over files and returns 0. With --exit-when-done the main window is
// closed first, as if by the user.
int pumpUntilQuit();

}  // namespace kesu
