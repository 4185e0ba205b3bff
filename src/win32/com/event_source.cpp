#include "win32/com/event_source.h"

#include <olectl.h>

#include <algorithm>

#include "velmora_printer.h"
#include "win32/com/com_object.h"

namespace velmora {
namespace {

constexpr DISPID kUnloadImpresion = 1;

IUnknown* ObjectOf(IConnectionPoint* point) {
    return point;
}

IUnknown* ObjectOf(const CONNECTDATA& connection) {
    return connection.pUnk;
}

// One of COM's IEnum interfaces, over a list whose items each refer to an object.
template <typename Interface, typename Item>
class Enumerator final : public ComObject<Interface> {
public:
    explicit Enumerator(std::vector<Item> items, size_t next = 0) : m_items(std::move(items)), m_next(next) {
        for (const Item& item : m_items) m_references.push_back(Share(ObjectOf(item)));
    }

    STDMETHODIMP Next(ULONG wanted, Item* items, ULONG* fetched) override {
        if (!items || (wanted > 1 && !fetched)) return E_POINTER;
        ULONG count = 0;
        for (; count < wanted && m_next < m_items.size(); ++count) {
            items[count] = m_items[m_next++];
            ObjectOf(items[count])->AddRef();
        }
        if (fetched) *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG wanted) override {
        const size_t count = std::min<size_t>(wanted, m_items.size() - m_next);
        m_next += count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        m_next = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** copy) override {
        if (!copy) return E_POINTER;
        return Guarded([&] { return Give(copy, new Enumerator(m_items, m_next)); });
    }

private:
    std::vector<Item> m_items;
    std::vector<ComPtr<IUnknown>> m_references;
    size_t m_next;
};

}  // namespace

void EventSource::UnloadImpresion() {
    ++m_undelivered;
    Deliver();
}

void EventSource::Freeze(bool frozen) {
    m_freezes = std::max(m_freezes + (frozen ? 1 : -1), 0);
    Deliver();
}

void EventSource::Deliver() {
    while (m_undelivered > 0 && m_freezes == 0) {
        --m_undelivered;
        // A handler may connect and disconnect sinks, so the list is searched anew for each.
        const DWORD last = m_lastCookie;
        for (DWORD served = 0;;) {
            const auto next = std::ranges::upper_bound(m_connections, served, {}, &Connection::cookie);
            if (next == m_connections.end() || next->cookie > last) break;
            served = next->cookie;
            DISPPARAMS none{};
            Share(next->sink.Get())
                ->Invoke(kUnloadImpresion, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr,
                         nullptr, nullptr);
        }
    }
}

HRESULT EventSource::EnumerateSelf(IEnumConnectionPoints** points) {
    if (!points) return E_POINTER;
    return Guarded(
        [&] { return Give(points, new Enumerator<IEnumConnectionPoints, IConnectionPoint*>({this})); });
}

STDMETHODIMP EventSource::QueryInterface(REFIID iid, void** out) {
    return GiveInterface(out, iid == IID_IUnknown || iid == IID_IConnectionPoint ? this : nullptr);
}

STDMETHODIMP EventSource::GetConnectionInterface(IID* iid) {
    return Give(iid, DIID___Paginor);
}

STDMETHODIMP EventSource::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return GiveShared(container, &m_container);
}

STDMETHODIMP EventSource::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    auto events = Query<IDispatch>(sink, DIID___Paginor);
    if (!events) events = Query<IDispatch>(sink, IID_IDispatch);
    if (!events) return CONNECT_E_CANNOTCONNECT;
    return Guarded([&] {
        m_connections.push_back({++m_lastCookie, std::move(events)});
        return Give(cookie, m_lastCookie);
    });
}

STDMETHODIMP EventSource::Unadvise(DWORD cookie) {
    const auto found = std::ranges::find(m_connections, cookie, &Connection::cookie);
    if (found == m_connections.end()) return CONNECT_E_NOCONNECTION;
    // Releasing the sink runs the host's code, which must find the list in order.
    const auto sink = std::move(found->sink);
    m_connections.erase(found);
    return S_OK;
}

STDMETHODIMP EventSource::EnumConnections(IEnumConnections** connections) {
    if (!connections) return E_POINTER;
    return Guarded([&] {
        std::vector<CONNECTDATA> items;
        for (const auto& [cookie, sink] : m_connections) items.push_back({sink.Get(), cookie});
        return Give(connections, new Enumerator<IEnumConnections, CONNECTDATA>(std::move(items)));
    });
}

}  // namespace velmora
