// The control's picture, as a container draws it where the control has no window: in a form designer, on
// paper.
#pragma once

#include "common/numbers.h"
#include "win32/handles.h"

namespace velmora {

// The control is a square of 240 twips, which is 16 pixels on a usual screen.
inline constexpr int kIconTwips = 240;
inline constexpr LONG kIconHimetric = kIconTwips * 2540 / kTwipsPerInch;
inline constexpr SIZEL kIconExtent = {kIconHimetric, kIconHimetric};

class IconView : public IViewObject2 {
public:
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colours) override;
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;

    // The picture never changes.
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD* key) override;
    STDMETHODIMP Unfreeze(DWORD) override { return S_OK; }

protected:
    void DropViewSink() { m_sink.Reset(); }

private:
    ComPtr<IAdviseSink> m_sink;
    DWORD m_aspects = 0;
    DWORD m_flags = 0;
};

}  // namespace velmora
