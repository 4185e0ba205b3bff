// The desktop around the control: the save dialog, the keyboard, folders and other programs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct SaveDialog {
    std::wstring title;
    std::wstring filter;  // Descriptions and patterns, each followed by a NUL.
    std::wstring file;
    std::wstring folder;
};

class Shell {
public:
    virtual ~Shell() = default;

    // Modal. Nothing when the user cancels or the dialog fails.
    virtual std::optional<std::wstring> AskForFile(const SaveDialog& dialog) = 0;
    // Hands the file to the program that its type is associated with, and does not wait for it.
    virtual void OpenDocument(const std::wstring& path) = 0;
    virtual void SendKey(uint8_t virtualKey, uint8_t scanCode, uint32_t flags) = 0;

    // Both folders end with their separator.
    virtual std::wstring ControlFolder() = 0;
    virtual std::wstring TemporaryFolder() = 0;

    // The path as another program needs it, which has a current folder of its own.
    virtual std::wstring FullPath(const std::wstring& path) = 0;
    // False for a folder and for hidden and system files.
    virtual bool IsOrdinaryFile(const std::wstring& path) = 0;
};

}  // namespace velmora
