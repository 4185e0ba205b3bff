// The exports that regsvr32 calls.
#include <olectl.h>

#include <string>
#include <vector>

#include "velmora_printer.h"
#include "win32/com/boundary.h"
#include "win32/com/misc_status.h"
#include "win32/com/resource_ids.h"
#include "win32/com/type_library.h"
#include "win32/module.h"

namespace velmora {
namespace {

constexpr const wchar_t* kProgId = L"VelmoraPrinter.Paginor";
constexpr const wchar_t* kControlCategory = L"{40FC6ED4-2438-11CF-A3DB-080036F12502}";
// These two give the Version text "1.0" and also tell UnRegisterTypeLib which library to remove,
// so they must match the version in the type library itself.
constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;
constexpr LCID kLibraryLocale = 0x409;
constexpr SYSKIND kSystem = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
// The registry view that belongs to the other build: a 64-bit module looks into the 32-bit view, a
// 32-bit module into the 64-bit one.
constexpr REGSAM kOtherBitness = sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;

// Under HKEY_CLASSES_ROOT.
struct Entry {
    std::wstring key;
    std::wstring value;
    // Null means the default value of the key.
    const wchar_t* name = nullptr;
};

std::wstring GuidText(REFGUID guid) {
    // 38 characters for a GUID in braces, and the terminating null.
    wchar_t text[39];
    StringFromGUID2(guid, text, std::size(text));
    return text;
}

std::wstring ClassKey() {
    return L"CLSID\\" + GuidText(CLSID_Paginor);
}

// One row for each registry value, so a key with two values, such as InprocServer32, takes two
// rows. Parent keys need no rows of their own, because RegSetKeyValueW creates the missing part of
// a path.
std::vector<Entry> Entries(const std::wstring& path) {
    const std::wstring key = ClassKey();
    return {
        {kProgId, kProgId},
        {kProgId + std::wstring(L"\\CLSID"), GuidText(CLSID_Paginor)},
        {key, kProgId},
        {key + L"\\ProgID", kProgId},
        {key + L"\\InprocServer32", path},
        {key + L"\\InprocServer32", L"Apartment", L"ThreadingModel"},
        {key + L"\\Control", L""},
        {key + L"\\Implemented Categories\\" + kControlCategory, L""},
        {key + L"\\MiscStatus", L"0"},
        {key + L"\\MiscStatus\\1", std::to_wstring(kMiscStatus)},
        {key + L"\\ToolboxBitmap32", path + L", " + std::to_wstring(IDB_CONTROL)},
        {key + L"\\TypeLib", GuidText(LIBID_VelmoraPrinter)},
        {key + L"\\Version", std::to_wstring(kMajorVersion) + L"." + std::to_wstring(kMinorVersion)},
    };
}

// The path is taken by value because RegisterTypeLib wants a pointer to writable text.
HRESULT RegisterLibrary(std::wstring path) {
    const auto library = LoadOwnTypeLibrary();
    return library ? RegisterTypeLib(library.Get(), path.data(), nullptr) : SELFREG_E_TYPELIB;
}

HRESULT Register() {
    const std::wstring path = ModulePath();
    for (const auto& [key, value, name] : Entries(path)) {
        // REG_SZ data is counted in bytes with its terminating null: "0" takes (1 + 1) * 2 = 4.
        const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        const LSTATUS status =
            RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), bytes);
        // The first failure ends the run and leaves the earlier values in place; a later run
        // overwrites them.
        if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
    }
    return RegisterLibrary(path);
}

HRESULT DeleteKey(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A key that is already gone counts as deleted, so unregistering twice succeeds.
    return status == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(status);
}

bool OtherBitnessIsRegistered() {
    UniqueKey key;
    return RegOpenKeyExW(HKEY_CLASSES_ROOT, ClassKey().c_str(), 0, KEY_READ | kOtherBitness, key.Put()) ==
           ERROR_SUCCESS;
}

HRESULT Unregister() {
    // If the class key cannot be deleted, the library and the ProgID keep their registration too.
    if (const HRESULT deleted = DeleteKey(ClassKey()); FAILED(deleted)) return deleted;
    // It fails when the library was not registered, which is as good.
    UnRegisterTypeLib(LIBID_VelmoraPrinter, kMajorVersion, kMinorVersion, kLibraryLocale, kSystem);
    // The 32-bit and the 64-bit control have a class key each, but share the ProgID.
    return OtherBitnessIsRegistered() ? S_OK : DeleteKey(kProgId);
}

}  // namespace
}  // namespace velmora

STDAPI DllRegisterServer() {
    return velmora::Guarded(velmora::Register);
}

STDAPI DllUnregisterServer() {
    return velmora::Guarded(velmora::Unregister);
}
