// The preview's icons, cursors and printing sign, each drawn at the size asked for.
#pragma once

#include "win32/forms/sketch.h"

namespace velmora {

inline constexpr int kToolImages = 18;
inline constexpr int kPrinterImage = 3;
inline constexpr int kToolImageTwips = 300;

// An image of ImgTool, from 1.
Sketch ToolImage(int number, int pixels);
// An image of imgMouse: the open hand or the closed one.
Sketch HandImage(int number, int pixels);
// The frame of Picture2 that begins at that x: a printer, with more of its sheet out in each.
Sketch SignImage(int frameX, int pixels);

}  // namespace velmora
