// The small services that the control, its windows and the exports share. Those that can fail report their
// own errors and then give false or an empty text.
#pragma once

#include <string>
#include <string_view>

#include "platform/messages.h"

namespace velmora {

inline constexpr const wchar_t* kDefaultTitle = L"VelmoraPrinter";

Answer MsgBox(const std::wstring& text, BoxStyle style, const std::wstring& title = kDefaultTitle);

std::wstring InfoGet(const std::wstring& key);
void InfoPut(const std::wstring& key, const std::wstring& value);

// The save dialog, which serves for opening too. The path proposes a name and receives the one chosen;
// the filter holds descriptions and patterns, each followed by "|".
bool OpenFile(std::wstring& path, const std::wstring& filter, bool opening = false);

// The folder with its final backslash, and what follows it.
std::wstring GetPath(std::wstring_view path);
std::wstring GetFileNom(std::wstring_view path);
// Report text made usable as a file's name.
std::wstring fFileName(std::string_view text);
// True also when there was nothing to delete.
bool BorraArchivo(const std::wstring& path);

// Turns nine Spanish letters into their MS-DOS bytes, in place.
std::string& Win2Msdos(std::string& text);

inline constexpr int kEnterKey = 13;
inline constexpr int kEscapeKey = 27;

// In a dialog Enter moves to the next control and Esc to the previous one; the key is then swallowed (0).
void KeyPress(int& key);
void SendKeyTab();
void SendKeyShiftTab();

}  // namespace velmora
