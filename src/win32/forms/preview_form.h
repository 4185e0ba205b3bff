// The preview's window.
#pragma once

#include <memory>

#include "platform/preview_windows.h"

namespace velmora {

std::shared_ptr<PreviewView> MakePreviewForm();

}  // namespace velmora
