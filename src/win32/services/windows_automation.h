// Late-bound calls to other programs through IDispatch.
#pragma once

#include "platform/automation.h"

namespace velmora {

class WindowsAutomation : public Automation {
public:
    AutomationObject::Pointer Create(const std::wstring& progId) override;
};

}  // namespace velmora
