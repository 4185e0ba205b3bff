// Small things that every COM method needs.
#pragma once

#include <new>
#include <type_traits>

#include "win32/handles.h"

namespace velmora {

// For COM's own plumbing, which reports by HRESULT and shows nothing.
template <typename Action>
HRESULT Guarded(Action&& action) noexcept {
    try {
        return action();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Fills an out parameter.
template <typename Value>
HRESULT Give(Value* out, std::type_identity_t<Value> value, HRESULT outcome = S_OK) {
    if (!out) return E_POINTER;
    *out = value;
    return outcome;
}

// Fills an out parameter with a further reference to the object, which may be null.
template <typename Interface>
HRESULT GiveShared(Interface** out, std::type_identity_t<Interface>* object) {
    return out ? Give(out, Share(object).Detach()) : E_POINTER;
}

// The end of a QueryInterface: `found` is null when there is no such interface.
inline HRESULT GiveInterface(void** out, IUnknown* found) {
    if (!out) return E_POINTER;
    return Give(out, Share(found).Detach(), found ? S_OK : E_NOINTERFACE);
}

}  // namespace velmora
