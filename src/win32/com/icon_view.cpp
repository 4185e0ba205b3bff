#include "win32/com/icon_view.h"

#include "win32/com/boundary.h"
#include "win32/com/resource_ids.h"
#include "win32/module.h"

namespace velmora {

STDMETHODIMP IconView::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                            LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!dc || !bounds) return E_INVALIDARG;

    const HRSRC resource = FindResourceW(ModuleInstance(), MAKEINTRESOURCEW(IDB_CONTROL), RT_BITMAP);
    const auto* picture =
        static_cast<const BITMAPINFO*>(LockResource(LoadResource(ModuleInstance(), resource)));
    if (!picture) return VIEW_E_DRAW;

    // Device-independent bits, because the context may be a metafile's. True colour: they follow the header.
    const BITMAPINFOHEADER& header = picture->bmiHeader;
    StretchDIBits(dc, bounds->left, bounds->top, bounds->right - bounds->left, bounds->bottom - bounds->top,
                  0, 0, header.biWidth, header.biHeight, picture->bmiColors, picture, DIB_RGB_COLORS,
                  SRCCOPY);
    return S_OK;
}

STDMETHODIMP IconView::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) {
    return aspect == DVASPECT_CONTENT ? Give(extent, kIconExtent) : DV_E_DVASPECT;
}

STDMETHODIMP IconView::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colours) {
    return Give(colours, nullptr, S_FALSE);
}

STDMETHODIMP IconView::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    m_aspects = aspects;
    m_flags = flags;
    m_sink = Share(sink);
    if (sink && (flags & ADVF_PRIMEFIRST)) sink->OnViewChange(DVASPECT_CONTENT, -1);
    return S_OK;
}

STDMETHODIMP IconView::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    // The caller may leave out any of the three.
    Give(aspects, m_aspects);
    Give(flags, m_flags);
    GiveShared(sink, m_sink.Get());
    return S_OK;
}

STDMETHODIMP IconView::Freeze(DWORD, LONG, void*, DWORD* key) {
    return Give(key, 0, VIEW_S_ALREADY_FROZEN);
}

}  // namespace velmora
