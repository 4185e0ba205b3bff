#include "win32/com/embedding.h"

#include <algorithm>

#include "velmora_printer.h"
#include "win32/com/misc_status.h"

namespace velmora {

STDMETHODIMP Embedding::SetClientSite(IOleClientSite* site) {
    const auto alive = Share(&m_lifetime);
    if (site != m_site.Get()) InPlaceDeactivate();
    m_site = Share(site);
    return S_OK;
}

STDMETHODIMP Embedding::Close(DWORD) {
    const auto alive = Share(&m_lifetime);
    InPlaceDeactivate();
    if (m_sinks) m_sinks->SendOnClose();
    DropViewSink();
    return S_OK;
}

STDMETHODIMP Embedding::DoVerb(LONG verb, MSG*, IOleClientSite* site, LONG, HWND, LPCRECT) {
    const auto alive = Share(&m_lifetime);
    if (verb == OLEIVERB_HIDE) {
        if (const HWND window = m_window.Handle()) ShowWindow(window, SW_HIDE);
        return S_OK;
    }
    // A verb above zero that an object does not know counts as its primary one.
    const bool shows = verb >= OLEIVERB_PRIMARY || verb == OLEIVERB_SHOW ||
                       verb == OLEIVERB_INPLACEACTIVATE || verb == OLEIVERB_UIACTIVATE;
    if (!shows) return E_NOTIMPL;
    const HRESULT outcome = Activate(m_site ? m_site.Get() : site);
    return SUCCEEDED(outcome) && verb > OLEIVERB_PRIMARY ? OLEOBJ_S_INVALIDVERB : outcome;
}

HRESULT Embedding::Activate(IOleClientSite* site) {
    const auto client = Share(site);
    const auto place = Query<IOleInPlaceSite>(site, IID_IOleInPlaceSite);
    if (!place) return OLE_E_NOT_INPLACEACTIVE;
    if (!m_activeSite) {
        if (place->CanInPlaceActivate() != S_OK) return OLEOBJ_S_CANNOT_DOVERB_NOW;
        m_activeSite = Share(place.Get());
        place->OnInPlaceActivate();
    }
    if (const HRESULT opened = OpenWindow(*place.Get()); FAILED(opened)) {
        InPlaceDeactivate();
        return opened;
    }
    client->ShowObject();
    return S_OK;
}

HRESULT Embedding::OpenWindow(IOleInPlaceSite& site) {
    HWND parent = nullptr;
    if (const HRESULT found = site.GetWindow(&parent); FAILED(found)) return found;

    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position{};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof frameInfo;
    const HRESULT context = site.GetWindowContext(frame.Put(), document.Put(), &position, &clip, &frameInfo);
    if (FAILED(context)) return context;

    if (!m_window.Handle() && !m_window.Create(parent)) return E_FAIL;
    m_window.Place(position, clip);
    ShowWindow(m_window.Handle(), SW_SHOWNA);
    return S_OK;
}

STDMETHODIMP Embedding::InPlaceDeactivate() {
    const auto alive = Share(&m_lifetime);
    const auto site = std::move(m_activeSite);
    m_window.Destroy();
    if (site) site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP Embedding::GetWindow(HWND* window) {
    const HWND handle = m_window.Handle();
    return Give(window, handle, handle ? S_OK : E_FAIL);
}

STDMETHODIMP Embedding::SetObjectRects(LPCRECT position, LPCRECT clip) {
    if (!position) return E_POINTER;
    m_window.Place(*position, clip ? *clip : *position);
    return S_OK;
}

STDMETHODIMP Embedding::GetUserClassID(CLSID* clsid) {
    return Give(clsid, CLSID_Paginor);
}

STDMETHODIMP Embedding::GetUserType(DWORD, LPOLESTR* name) {
    static constexpr wchar_t kName[] = L"Paginor";
    if (!name) return E_POINTER;
    *name = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof kName));
    if (!*name) return E_OUTOFMEMORY;
    std::ranges::copy(kName, *name);
    return S_OK;
}

STDMETHODIMP Embedding::GetMiscStatus(DWORD, DWORD* status) {
    return Give(status, kMiscStatus);
}

// Failing is how an object tells its container that its size is fixed.
STDMETHODIMP Embedding::SetExtent(DWORD aspect, SIZEL* extent) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!extent) return E_POINTER;
    return extent->cx == kIconExtent.cx && extent->cy == kIconExtent.cy ? S_OK : E_FAIL;
}

STDMETHODIMP Embedding::GetExtent(DWORD aspect, SIZEL* extent) {
    return IconView::GetExtent(aspect, -1, nullptr, extent);
}

STDMETHODIMP Embedding::Advise(IAdviseSink* sink, DWORD* cookie) {
    if (!m_sinks && FAILED(CreateOleAdviseHolder(m_sinks.Put()))) return E_OUTOFMEMORY;
    return m_sinks->Advise(sink, cookie);
}

STDMETHODIMP Embedding::Unadvise(DWORD cookie) {
    return m_sinks ? m_sinks->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP Embedding::EnumAdvise(IEnumSTATDATA** sinks) {
    return m_sinks ? m_sinks->EnumAdvise(sinks) : Give(sinks, nullptr);
}

}  // namespace velmora
