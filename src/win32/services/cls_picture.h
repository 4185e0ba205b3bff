// One picture, kept as a device-independent bitmap, with a memory device context made on first demand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pictures.h"
#include "win32/handles.h"
//
#include <ocidl.h>

namespace velmora {

class clsPicture : public Picture, Pinned {
public:
    ~clsPicture() override { ClearDc(); }

    // Every picture that the Windows platform loads is one of these.
    static const clsPicture& Of(const velmora::Picture& picture) {
        return static_cast<const clsPicture&>(picture);
    }

    int32_t Width() const override { return m_lWidth; }
    int32_t Height() const override { return m_lHeight; }
    // Null when the object is empty. The context stays the object's own.
    HDC hDc() const;
    // For StretchDIBits, with DIB_RGB_COLORS. Null when the object is empty.
    const BITMAPINFO* DibInfo() const;
    const void* DibBits() const;

    // An icon or a metafile loads, but leaves the object empty.
    bool LoadFile(const std::wstring& path);
    // Takes the bitmap selected into a memory context. Any other context has nothing to take.
    bool LoadHdc(HDC dc);
    // Takes what the client area shows.
    bool LoadWindow(HWND window);
    void LoadResource(const wchar_t* identifier);
    // The bitmap must not be selected into a context.
    void LoadBitmap(HBITMAP bitmap);

    // A copy; null when the object is empty.
    ComPtr<IPicture> Picture() const;
    void SetPicture(IPicture* picture);

    void ReadProperties(IPropertyBag& bag, const std::wstring& name);
    void WriteProperties(IPropertyBag& bag, const std::wstring& name) const;

    void Clear();
    void ClearDc();

    UniqueBitmap BitmapFromData() const;
    static ComPtr<IPicture> hDCToPicture(HDC source, int left, int top, int width, int height);

private:
    static ComPtr<IPicture> CreateBitmapPicture(UniqueBitmap bitmap, UniquePalette palette);

    std::vector<uint8_t> m_abDib;  // A DibHeader, then the rows from the bottom up.
    mutable UniqueDc m_hDC;
    int32_t m_lHeight = 0;
    mutable HGDIOBJ m_hBmpOld = nullptr;
    int32_t m_lWidth = 0;
};

class WindowsPictures : public Pictures {
public:
    std::shared_ptr<Picture> FromFile(const std::wstring& path) override;
    std::shared_ptr<Picture> FromContext(int32_t deviceContext) override;
    std::shared_ptr<Picture> FromWindow(int32_t window) override;
    Resolution ScreenResolution() override;
};

}  // namespace velmora
