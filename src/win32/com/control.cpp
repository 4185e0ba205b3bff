#include "win32/com/control.h"

#include <olectl.h>

#include "win32/com/com_object.h"
#include "win32/com/dual_interface.h"
#include "win32/com/embedding.h"
#include "win32/com/event_source.h"
#include "win32/com/persistence.h"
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
class Interfaces final : public ConnectionPoints,
                         public DualInterface,
                         public Embedding,
                         public Persistence,
                         public IOleControl,
                         public IProvideClassInfo2 {
public:
    Interfaces(IUnknown& identity, IUnknown& lifetime, PaginorOwner& owner)
        : DualInterface(lifetime, owner), Embedding(lifetime), m_identity(identity) {}

    IUnknown* Find(REFIID iid) {
        const std::pair<const IID*, IUnknown*> offered[] = {
            {&IID__Paginor, static_cast<_Paginor*>(this)},
            {&IID_IDispatch, static_cast<_Paginor*>(this)},
            {&IID_IConnectionPointContainer, static_cast<IConnectionPointContainer*>(this)},
            {&IID_IProvideClassInfo, static_cast<IProvideClassInfo*>(this)},
            {&IID_IProvideClassInfo2, static_cast<IProvideClassInfo2*>(this)},
            {&IID_IOleObject, static_cast<IOleObject*>(this)},
            {&IID_IOleControl, static_cast<IOleControl*>(this)},
            {&IID_IOleWindow, static_cast<IOleInPlaceObject*>(this)},
            {&IID_IOleInPlaceObject, static_cast<IOleInPlaceObject*>(this)},
            {&IID_IOleInPlaceActiveObject, static_cast<IOleInPlaceActiveObject*>(this)},
            {&IID_IViewObject, static_cast<IViewObject*>(this)},
            {&IID_IViewObject2, static_cast<IViewObject2*>(this)},
            {&IID_IPersist, static_cast<IPersistStreamInit*>(this)},
            {&IID_IPersistStreamInit, static_cast<IPersistStreamInit*>(this)},
            {&IID_IPersistPropertyBag, static_cast<IPersistPropertyBag*>(this)},
            {&IID_IPersistStorage, static_cast<IPersistStorage*>(this)},
            // IPersistStreamInit begins with the same methods.
            {&IID_IPersistStream, static_cast<IPersistStreamInit*>(this)},
        };
        for (const auto& [id, object] : offered) {
            if (iid == *id) return object;
        }
        return nullptr;
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        return m_identity.QueryInterface(iid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_identity.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_identity.Release(); }

    STDMETHODIMP FreezeEvents(BOOL freeze) override {
        const auto alive = Share(&m_identity);
        Events().Freeze(freeze);
        return S_OK;
    }

    // The control has no keys of its own and follows none of the form's colours or fonts.
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override {
        return Give(info, {sizeof *info, nullptr, 0, 0});
    }
    STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }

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
