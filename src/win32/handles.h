// Owners for Windows handles and COM pointers, so that nothing is released by hand.
#pragma once

#include <windows.h>
//
#include <ole2.h>

#include <utility>

namespace velmora {

// Owns a handle whose empty value is null, and frees it with `Free`.
template <typename Handle, auto Free>
class Unique {
public:
    Unique() = default;
    explicit Unique(Handle handle) : m_handle(handle) {}
    Unique(Unique&& other) noexcept : m_handle(other.Detach()) {}
    Unique& operator=(Unique&& other) noexcept {
        Reset(other.Detach());
        return *this;
    }
    ~Unique() { Reset(); }

    Handle Get() const { return m_handle; }
    Handle operator->() const { return m_handle; }
    explicit operator bool() const { return m_handle != Handle{}; }

    // For an out parameter.
    Handle* Put() {
        Reset();
        return &m_handle;
    }

    Handle Detach() { return std::exchange(m_handle, Handle{}); }

    void Reset(Handle handle = {}) {
        if (const Handle old = std::exchange(m_handle, handle)) Free(old);
    }

private:
    Handle m_handle{};
};

// The address of an imported function is no constant, so each freeing call gets a function of ours.
namespace freeing {
inline void GdiObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void Icon(HICON icon) {
    DestroyIcon(icon);
}
inline void Menu(HMENU menu) {
    DestroyMenu(menu);
}
inline void KernelObject(HANDLE object) {
    CloseHandle(object);
}
inline void Dc(HDC dc) {
    DeleteDC(dc);
}
inline void Bstr(BSTR text) {
    SysFreeString(text);
}
inline void Interface(IUnknown* object) {
    object->Release();
}
inline void Key(HKEY key) {
    RegCloseKey(key);
}
inline void Library(HMODULE library) {
    FreeLibrary(library);
}
}  // namespace freeing

using UniqueBitmap = Unique<HBITMAP, freeing::GdiObject>;
using UniqueBrush = Unique<HBRUSH, freeing::GdiObject>;
using UniqueFont = Unique<HFONT, freeing::GdiObject>;
using UniquePalette = Unique<HPALETTE, freeing::GdiObject>;
using UniqueIcon = Unique<HICON, freeing::Icon>;
using UniqueMenu = Unique<HMENU, freeing::Menu>;
using UniqueHandle = Unique<HANDLE, freeing::KernelObject>;
using UniqueDc = Unique<HDC, freeing::Dc>;
using UniqueBstr = Unique<BSTR, freeing::Bstr>;
using UniqueKey = Unique<HKEY, freeing::Key>;
using UniqueLibrary = Unique<HMODULE, freeing::Library>;

template <typename Interface>
using ComPtr = Unique<Interface*, freeing::Interface>;

// A further reference to an object, which may be null.
template <typename Interface>
ComPtr<Interface> Share(Interface* object) {
    if (object) object->AddRef();
    return ComPtr<Interface>(object);
}

// Null when the object is null or lacks the interface.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID iid) {
    ComPtr<Interface> result;
    if (object) object->QueryInterface(iid, reinterpret_cast<void**>(result.Put()));
    return result;
}

class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

// The device context of a window's client area, or of the screen.
class WindowDc : Pinned {
public:
    explicit WindowDc(HWND window = nullptr) : m_window(window), m_dc(GetDC(window)) {}
    ~WindowDc() {
        if (m_dc) ReleaseDC(m_window, m_dc);
    }

    HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// Keeps an object selected into a device context, and puts the earlier one back.
class Selected : Pinned {
public:
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~Selected() {
        if (m_previous) SelectObject(m_dc, m_previous);
    }

    // Null when the selection failed.
    HGDIOBJ Previous() const { return m_previous; }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

struct UniqueVariant : VARIANT {
    UniqueVariant() : VARIANT{} {}
    UniqueVariant(UniqueVariant&& other) noexcept : VARIANT(other.Detach()) {}
    UniqueVariant& operator=(UniqueVariant&& other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }
    ~UniqueVariant() {
        if (vt != VT_EMPTY) VariantClear(this);
    }

    VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }
};

}  // namespace velmora
