// IUnknown for an object that has one interface and lives on the heap.
#pragma once

#include <atomic>

#include "win32/com/boundary.h"
#include "win32/module.h"

namespace velmora {

// It starts with one reference, its creator's, and keeps the library loaded.
template <typename Interface>
class ComObject : public Interface {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        return GiveInterface(out, iid == IID_IUnknown || iid == __uuidof(Interface) ? this : nullptr);
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --m_references;
        if (left == 0) {
            // What the destructor sets off may take a reference and give it back.
            m_references = 1;
            delete this;
        }
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    ModuleLock m_lock;
    std::atomic<ULONG> m_references = 1;
};

}  // namespace velmora
