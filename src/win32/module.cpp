#include "win32/module.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace velmora {

HINSTANCE ModuleInstance() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring ModulePath() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(ModuleInstance(), path.data(), kLongestPath));
    return path;
}

}  // namespace velmora
