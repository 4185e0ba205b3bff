/*
 * Reads and writes string settings under one fixed key of the current user. A value that cannot be
 * read, for whatever reason, comes back empty, while a failed write throws.
 */
#include "win32/services/registry_settings.h"

#include "common/error.h"
#include "win32/handles.h"

namespace velmora {
namespace {

constexpr const wchar_t* kSection = L"Software\\VB and VBA Program Settings\\VEL-MORA\\Config";

}  // namespace

std::wstring RegistrySettings::Read(const std::wstring& key) {
    std::wstring value;
    DWORD bytes = 0;
    LSTATUS status;
    do {
        // The first try has room for 260 characters. When that is too small, bytes returns the
        // size needed and the next try adds 260 to it.
        value.assign(bytes / sizeof(wchar_t) + MAX_PATH, L'\0');
        bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        status = RegGetValueW(HKEY_CURRENT_USER, kSection, key.c_str(), RRF_RT_REG_SZ, nullptr, value.data(),
                              &bytes);
    } while (status == ERROR_MORE_DATA);
    return status == ERROR_SUCCESS ? value.c_str() : L"";
}

void RegistrySettings::Write(const std::wstring& key, const std::wstring& value) {
    // The size includes the terminating null: "ab" takes 6 bytes.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CURRENT_USER, kSection, key.c_str(), REG_SZ, value.c_str(), bytes);
    if (status == ERROR_SUCCESS) return;
    throw Error(status == ERROR_ACCESS_DENIED ? ErrorCode::PermissionDenied : ErrorCode::InvalidArgument,
                key);
}

}  // namespace velmora
