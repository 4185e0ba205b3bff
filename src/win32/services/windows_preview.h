// The preview's windows and surfaces on Windows, and the calculator that it starts.
#pragma once

#include "platform/preview_windows.h"

namespace velmora {

class WindowsPreview : public PreviewWindows {
public:
    std::shared_ptr<PreviewSurface> MakeSurface() override;
    std::shared_ptr<PreviewView> MakePreview() override;
    std::shared_ptr<FindView> MakeFindDialog() override;
    std::shared_ptr<GoToView> MakeGoToDialog() override;

    uint32_t StartTask(const std::wstring& path) override;
    void ActivateTask(uint32_t id) override;
};

}  // namespace velmora
