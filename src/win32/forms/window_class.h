// The window class of forms and of their canvases.
#pragma once

namespace velmora {

// Registers it, and the common controls, when need be. Its procedure is Windows' own default one, which each
// window then replaces, so the class never points into a library that has been unloaded.
const wchar_t* FormWindowClass();

}  // namespace velmora
