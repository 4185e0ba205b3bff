// The COM class Paginor.
#pragma once

#include "win32/handles.h"

namespace velmora {

// `outer` is the object that aggregates the new one, or null. The result is the control's own IUnknown.
ComPtr<IUnknown> CreateControl(IUnknown* outer);

}  // namespace velmora
