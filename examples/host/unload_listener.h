// Receives the control's one event, UnloadImpresion, which says that the preview has closed.
#pragma once

#include <ocidl.h>
#include <wrl/client.h>

#include <functional>

#include "velmora_printer.h"

// It is connected for as long as it lives, and so needs no count of references.
class UnloadListener final : public IDispatch {
public:
    UnloadListener(IUnknown& control, std::function<void()> handler) : m_handler(std::move(handler)) {
        Microsoft::WRL::ComPtr<IConnectionPointContainer> events;
        control.QueryInterface(IID_PPV_ARGS(&events));
        events->FindConnectionPoint(DIID___Paginor, &m_source);
        m_source->Advise(this, &m_cookie);
    }
    ~UnloadListener() { m_source->Unadvise(m_cookie); }

    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        m_handler();
        return S_OK;
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = iid == DIID___Paginor || iid == IID_IDispatch || iid == IID_IUnknown ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

private:
    std::function<void()> m_handler;
    Microsoft::WRL::ComPtr<IConnectionPoint> m_source;
    DWORD m_cookie = 0;
};
