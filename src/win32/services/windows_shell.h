// The save dialog, the keyboard and the folders of Windows.
#pragma once

#include "platform/shell.h"
#include "win32/handles.h"

namespace velmora {

class WindowsShell : public Shell {
public:
    std::optional<std::wstring> AskForFile(const SaveDialog& dialog) override;
    void OpenDocument(const std::wstring& path) override;
    void SendKey(uint8_t virtualKey, uint8_t scanCode, uint32_t flags) override;
    std::wstring ControlFolder() override;
    std::wstring TemporaryFolder() override;
    std::wstring FullPath(const std::wstring& path) override;
    bool IsOrdinaryFile(const std::wstring& path) override;
};

// The preview calls this once for its window, which then owns its thread's save dialogs while it exists.
// The mark is on the window itself, so it goes with it.
void MarkAsFileDialogOwner(HWND window);

}  // namespace velmora
