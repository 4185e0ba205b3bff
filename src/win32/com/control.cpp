#include "win32/com/control.h"

#include <olectl.h>

#include "win32/com/com_object.h"
#include "win32/com/dual_interface.h"
#include "win32/com/event_source.h"
#include "win32/com/type_library.h"

namespace velmora {
namespace {

class ConnectionPoints : public IConnectionPointContainer {
public:
    EventSource& Events() { return m_events; }

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override {
        return m_events.EnumerateSelf(points);
    }

    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
        if (iid != DIID___Paginor && iid != IID_IDispatch)
            return Give(point, nullptr, CONNECT_E_NOCONNECTION);
        return GiveShared(point, &m_events);
    }

private:
    EventSource m_events{*this};
};

// All the interfaces but the control's own IUnknown, to which, or to an aggregating object's, they pass
// theirs.
class Interfaces final : public ConnectionPoints, public DualInterface, public IProvideClassInfo2 {
public:
    Interfaces(IUnknown& identity, IUnknown& lifetime, PaginorOwner& owner)
        : DualInterface(lifetime, owner), m_identity(identity) {}

    IUnknown* Find(REFIID iid) {
        if (iid == IID__Paginor || iid == IID_IDispatch) return static_cast<_Paginor*>(this);
        if (iid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
        if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2) {
            return static_cast<IProvideClassInfo2*>(this);
        }
        return nullptr;
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        return m_identity.QueryInterface(iid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_identity.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_identity.Release(); }

    STDMETHODIMP GetClassInfo(ITypeInfo** info) override { return LoadOwnTypeInfo(CLSID_Paginor, info); }

    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override {
        if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return Give(guid, GUID_NULL, E_INVALIDARG);
        return Give(guid, DIID___Paginor);
    }

private:
    IUnknown& m_identity;
};

class Control final : public ComObject<IUnknown>, PaginorOwner {
public:
    explicit Control(IUnknown* outer) : m_interfaces(outer ? *outer : *this, *this, *this) {}

    // A hidden preview that goes with the control has no host left to tell.
    ~Control() override { m_interfaces.Events().Freeze(true); }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        return GiveInterface(out, iid == IID_IUnknown ? this : m_interfaces.Find(iid));
    }

private:
    void UnloadImpresion() override {
        const auto alive = Share<IUnknown>(this);
        m_interfaces.Events().UnloadImpresion();
    }

    std::shared_ptr<void> KeepAlive() override {
        return std::make_shared<ComPtr<IUnknown>>(Share<IUnknown>(this));
    }

    Interfaces m_interfaces;
};

}  // namespace

ComPtr<IUnknown> CreateControl(IUnknown* outer) {
    return ComPtr<IUnknown>(new Control(outer));
}

}  // namespace velmora
