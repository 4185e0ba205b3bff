// Word and Excel for the native tests: every call is written down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/automation.h"

namespace velmora {

struct FakeAutomation : Automation {
    AutomationObject::Pointer Create(const std::wstring& progId) override;

    // In UTF-8, each with its path from the application. A number shows its type: % is 16 bits, ! single and
    // # double. Fetching a property is not written down.
    //     create excel.application    Workbooks.Open("a.xls")    Visible=true    Selection.Font.size=11#
    std::vector<std::string> calls;
    // Runs before a call is written down, and may throw to make it fail.
    std::function<void(const std::string& call)> onCall;
    bool installed = true;
    int objectsHeld = 0;
};

}  // namespace velmora
