// Stands in for Word or Excel in this process while it lives, and writes down what is asked of it. It has
// only members that the real program has at the same place, and refuses all others.
//
//   RecordingOffice excel(L"Excel.Application");
//   ...
//   EXPECT_THAT(excel.calls, ElementsAre("create", R"(Workbooks.Open("C:\a.xls"))", "Visible=true"));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win32/handles.h"

namespace velmora::e2e {

class RecordingOffice : Pinned {
public:
    // "Word.Application" or "Excel.Application".
    explicit RecordingOffice(std::wstring progId);
    ~RecordingOffice();

    // In UTF-8, each with its path from the application. A number shows its type: % is 16 bits, ! single and
    // # double. Fetching a property is not written down.
    std::vector<std::string> calls;
    // Runs before a call is written down. False makes the program raise its error 5152, "Rechazado".
    std::function<bool(const std::string& call)> onCall;
    int objectsHeld = 0;

private:
    std::wstring m_progId;
    DWORD m_registration = 0;
};

}  // namespace velmora::e2e
