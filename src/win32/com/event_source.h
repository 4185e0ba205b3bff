// The connection point through which hosts receive UnloadImpresion.
#pragma once

#include <vector>

#include "win32/handles.h"
//
#include <ocidl.h>

namespace velmora {

// A part of the control: it has an identity of its own, as COM asks, but shares its container's lifetime.
class EventSource final : public IConnectionPoint, Pinned {
public:
    explicit EventSource(IConnectionPointContainer& container) : m_container(container) {}

    void UnloadImpresion();
    // Events raised while the container has frozen them are delivered when it thaws them.
    void Freeze(bool frozen);
    HRESULT EnumerateSelf(IEnumConnectionPoints** points);

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return m_container.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_container.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    struct Connection {
        DWORD cookie;
        ComPtr<IDispatch> sink;
    };

    void Deliver();

    IConnectionPointContainer& m_container;
    std::vector<Connection> m_connections;  // By rising cookie.
    DWORD m_lastCookie = 0;
    int m_freezes = 0;
    int m_undelivered = 0;
};

}  // namespace velmora
