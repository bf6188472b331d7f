// The platform layer: everything the program needs of windows, drawing, OpenGL, time,
// speech, shell-open and pictures. Nothing outside platform/ includes a backend library.
#pragma once

#include "platform/gdi.h"
#include "platform/opengl.h"
#include "platform/picture.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/types.h"
#include "platform/window.h"
