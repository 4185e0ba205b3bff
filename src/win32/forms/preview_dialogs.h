// The windows of the preview's find and go-to-page dialogs.
#pragma once

#include <memory>

#include "platform/preview_windows.h"

namespace velmora {

std::shared_ptr<FindView> MakeFindForm();
std::shared_ptr<GoToView> MakeGoToForm();

}  // namespace velmora
