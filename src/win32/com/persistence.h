// Containers refuse a control that they cannot save with their form. This one saves and loads nothing.
#pragma once

#include "velmora_printer.h"
#include "win32/com/boundary.h"
//
#include <ocidl.h>

namespace velmora {

// The stream, property bag and storage sets stand side by side because a container may choose any
// of them. Each InitNew, Load and Save reports success without touching its argument, so no order
// of these calls matters to the object.
class Persistence : public IPersistStreamInit, public IPersistPropertyBag, public IPersistStorage {
public:
    STDMETHODIMP GetClassID(CLSID* clsid) override { return Give(clsid, CLSID_Paginor); }
    // S_FALSE means unchanged since the last save.
    STDMETHODIMP IsDirty() override { return S_FALSE; }

    STDMETHODIMP InitNew() override { return S_OK; }
    STDMETHODIMP Load(IStream*) override { return S_OK; }
    STDMETHODIMP Save(IStream*, BOOL) override { return S_OK; }
    // The empty initialiser gives a size of zero bytes, which agrees with Save writing nothing.
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override { return Give(size, {}); }

    STDMETHODIMP Load(IPropertyBag*, IErrorLog*) override { return S_OK; }
    STDMETHODIMP Save(IPropertyBag*, BOOL, BOOL) override { return S_OK; }

    STDMETHODIMP InitNew(IStorage*) override { return S_OK; }
    STDMETHODIMP Load(IStorage*) override { return S_OK; }
    STDMETHODIMP Save(IStorage*, BOOL) override { return S_OK; }
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }
};

}  // namespace velmora
