#include "win32/services/cls_picture.h"

#include <olectl.h>

#include <cstring>
#include <span>

#include "common/error.h"
#include "common/file.h"
#include "common/numbers.h"
#include "win32/module.h"

namespace velmora {
namespace {

constexpr const char* kModule = "clsPicture";
constexpr WORD kPaletteSize = 256;

struct DibHeader {
    int32_t version = 1;
    BITMAPINFOHEADER bitmap{};
    RGBQUAD colours[kPaletteSize + 1]{};

    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(&bitmap); }
};
static_assert(sizeof(DibHeader) == 1072);

uint64_t ImageSize(const BITMAPINFOHEADER& bitmap) {
    const uint64_t rowBytes = (static_cast<uint64_t>(bitmap.biWidth) * bitmap.biBitCount + 31) / 32 * 4;
    return rowBytes * static_cast<uint64_t>(bitmap.biHeight);
}

// Bytes from a property bag are anybody's, and GDI would read as many as their header claims.
bool IsWholeDib(std::span<const uint8_t> bytes, int32_t width, int32_t height) {
    if (bytes.size() <= sizeof(DibHeader)) return false;
    DibHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    const BITMAPINFOHEADER& bitmap = header.bitmap;
    return bitmap.biSize == sizeof bitmap && bitmap.biCompression == BI_RGB && bitmap.biBitCount <= 32 &&
           bitmap.biClrUsed <= kPaletteSize && width > 0 && bitmap.biWidth == width && height > 0 &&
           bitmap.biHeight == height && ImageSize(bitmap) <= bytes.size() - sizeof header;
}

// The one-pixel bitmap that a memory context holds until it is given another.
HGDIOBJ PlaceholderBitmap() {
    return GetCurrentObject(UniqueDc(CreateCompatibleDC(nullptr)).Get(), OBJ_BITMAP);
}

// Null unless the device works with a palette.
UniquePalette SystemPalette(HDC dc) {
    if (!(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) || GetDeviceCaps(dc, SIZEPALETTE) != kPaletteSize)
        return {};
    struct {
        WORD version = 0x300;
        WORD count = kPaletteSize;
        PALETTEENTRY entries[kPaletteSize]{};
    } palette;
    GetSystemPaletteEntries(dc, 0, kPaletteSize, palette.entries);
    return UniquePalette(CreatePalette(reinterpret_cast<LOGPALETTE*>(&palette)));
}

// From a stream, because the loader that takes a name would also fetch an address from the network.
ComPtr<IPicture> ReadPictureFile(const std::wstring& path) {
    File file(path, File::Mode::Read);
    const int32_t size = ToLong(static_cast<double>(file.Size()));
    const std::string bytes = file.ReadExactly(static_cast<size_t>(size));
    ComPtr<IStream> stream;
    ComPtr<IPicture> picture;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
        FAILED(stream->Write(bytes.data(), static_cast<ULONG>(size), nullptr)) ||
        FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) ||
        FAILED(
            OleLoadPicture(stream.Get(), size, FALSE, IID_IPicture, reinterpret_cast<void**>(picture.Put()))))
        return {};
    return picture;
}

int32_t ReadNumber(IPropertyBag& bag, const std::wstring& key) {
    UniqueVariant value;
    if (FAILED(bag.Read(key.c_str(), &value, nullptr))) return 0;
    if (FAILED(VariantChangeType(&value, &value, 0, VT_I4))) throw Error(ErrorCode::TypeMismatch, key);
    return value.lVal;
}

void WriteValue(IPropertyBag& bag, const std::wstring& key, UniqueVariant value) {
    if (FAILED(bag.Write(key.c_str(), &value))) throw Error(ErrorCode::InvalidPropertyValue, key);
}

UniqueVariant NumberValue(int32_t number) {
    UniqueVariant value;
    value.vt = VT_I4;
    value.lVal = number;
    return value;
}

UniqueVariant BytesValue(std::span<const uint8_t> bytes) {
    UniqueVariant value;
    value.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!value.parray) throw Error(ErrorCode::OutOfMemory);
    value.vt = VT_ARRAY | VT_UI1;
    std::memcpy(value.parray->pvData, bytes.data(), bytes.size());
    return value;
}

template <typename Source>
std::shared_ptr<Picture> Loaded(bool (clsPicture::*load)(Source), std::type_identity_t<Source> source) {
    const auto picture = std::make_shared<clsPicture>();
    return (*picture.*load)(source) ? picture : nullptr;
}

}  // namespace

const BITMAPINFO* clsPicture::DibInfo() const {
    if (m_abDib.empty()) return nullptr;
    return reinterpret_cast<const BITMAPINFO*>(m_abDib.data() + offsetof(DibHeader, bitmap));
}

const void* clsPicture::DibBits() const {
    return m_abDib.empty() ? nullptr : m_abDib.data() + sizeof(DibHeader);
}

UniqueBitmap clsPicture::BitmapFromData() const {
    if (m_abDib.empty()) return {};
    // A bitmap made for a new memory context would be black and white, as that context is.
    const WindowDc screen;
    return UniqueBitmap(
        CreateDIBitmap(screen.Get(), &DibInfo()->bmiHeader, CBM_INIT, DibBits(), DibInfo(), DIB_RGB_COLORS));
}

HDC clsPicture::hDc() const {
    if (m_hDC) return m_hDC.Get();
    UniqueBitmap bitmap = BitmapFromData();
    if (bitmap) m_hDC.Reset(CreateCompatibleDC(nullptr));
    if (m_hDC) m_hBmpOld = SelectObject(m_hDC.Get(), bitmap.Detach());
    return m_hDC.Get();
}

void clsPicture::ClearDc() {
    if (!m_hDC) return;
    const UniqueBitmap bitmap(static_cast<HBITMAP>(SelectObject(m_hDC.Get(), m_hBmpOld)));
    m_hDC.Reset();
}

void clsPicture::Clear() {
    m_lWidth = m_lHeight = 0;
    m_abDib = std::vector<uint8_t>();
    ClearDc();
}

void clsPicture::LoadBitmap(HBITMAP bitmap) {
    Routine{kModule, "LoadBitmap"}.Step(10, [&] {
        BITMAP description;
        if (!bitmap || !GetObjectW(bitmap, sizeof description, &description)) return;
        DibHeader header;
        header.bitmap.biSize = sizeof header.bitmap;
        header.bitmap.biWidth = description.bmWidth;
        header.bitmap.biHeight = description.bmHeight;
        header.bitmap.biPlanes = description.bmPlanes;
        header.bitmap.biBitCount = description.bmBitsPixel;

        std::vector<uint8_t> dib(sizeof header + static_cast<size_t>(ImageSize(header.bitmap)));
        const UniqueDc dc(CreateCompatibleDC(nullptr));
        if (!GetDIBits(dc.Get(), bitmap, 0, static_cast<UINT>(description.bmHeight),
                       dib.data() + sizeof header, header.Info(), DIB_RGB_COLORS))
            return;
        std::memcpy(dib.data(), &header, sizeof header);
        m_abDib = std::move(dib);
        m_lWidth = description.bmWidth;
        m_lHeight = description.bmHeight;
    });
}

bool clsPicture::LoadFile(const std::wstring& path) {
    try {
        const ComPtr<IPicture> picture = ReadPictureFile(path);
        if (picture) SetPicture(picture.Get());
        return static_cast<bool>(picture);
    } catch (...) {
        return false;
    }
}

bool clsPicture::LoadHdc(HDC dc) {
    // A bitmap can be read only while no context holds it.
    const UniqueBitmap substitute(CreateCompatibleBitmap(dc, 1, 1));
    if (!substitute) return false;
    const Selected selected(dc, substitute.Get());
    if (selected.Previous() != PlaceholderBitmap()) LoadBitmap(static_cast<HBITMAP>(selected.Previous()));
    return true;
}

bool clsPicture::LoadWindow(HWND window) {
    RECT client;
    if (!GetClientRect(window, &client)) return false;
    const WindowDc dc(window);
    if (!dc.Get()) return false;
    SetPicture(hDCToPicture(dc.Get(), 0, 0, client.right, client.bottom).Get());
    return true;
}

void clsPicture::LoadResource(const wchar_t* identifier) {
    Routine{kModule, "LoadResource"}.Step(10, [&] {
        UniqueBitmap bitmap(::LoadBitmapW(ModuleInstance(), identifier));
        if (!bitmap) throw Error(ErrorCode::InvalidArgument);
        SetPicture(CreateBitmapPicture(std::move(bitmap), {}).Get());
    });
}

ComPtr<IPicture> clsPicture::Picture() const {
    if (!hDc()) return {};
    return hDCToPicture(hDc(), 0, 0, m_lWidth, m_lHeight);
}

void clsPicture::SetPicture(IPicture* picture) {
    Clear();
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (picture && SUCCEEDED(picture->get_Type(&type)) && type == PICTYPE_BITMAP &&
        SUCCEEDED(picture->get_Handle(&handle)))
        LoadBitmap(static_cast<HBITMAP>(LongToHandle(static_cast<LONG>(handle))));
}

ComPtr<IPicture> clsPicture::hDCToPicture(HDC source, int left, int top, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    UniqueBitmap bitmap(CreateCompatibleBitmap(source, width, height));
    UniquePalette palette = SystemPalette(source);
    {
        const UniqueDc memory(CreateCompatibleDC(source));
        if (!bitmap || !memory) return {};
        const Selected selected(memory.Get(), bitmap.Get());
        const HPALETTE previous = palette ? SelectPalette(memory.Get(), palette.Get(), FALSE) : nullptr;
        if (previous) RealizePalette(memory.Get());
        BitBlt(memory.Get(), 0, 0, width, height, source, left, top, SRCCOPY);
        if (previous) SelectPalette(memory.Get(), previous, FALSE);
    }
    return CreateBitmapPicture(std::move(bitmap), std::move(palette));
}

ComPtr<IPicture> clsPicture::CreateBitmapPicture(UniqueBitmap bitmap, UniquePalette palette) {
    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_BITMAP;
    description.bmp = {bitmap.Get(), palette.Get()};
    ComPtr<IPicture> picture;
    if (FAILED(OleCreatePictureIndirect(&description, IID_IPicture, TRUE,
                                        reinterpret_cast<void**>(picture.Put()))))
        return {};
    // Both handles are the picture's now.
    bitmap.Detach();
    palette.Detach();
    return picture;
}

void clsPicture::ReadProperties(IPropertyBag& bag, const std::wstring& name) {
    Routine{kModule, "ReadProperties"}.Step(10, [&] {
        const std::wstring key = L"Picture" + name;
        Clear();
        if (ReadNumber(bag, key + L"_Size") == 0) return;
        const int32_t width = ReadNumber(bag, key + L"_Width");
        const int32_t height = ReadNumber(bag, key + L"_Height");
        UniqueVariant value;
        if (FAILED(bag.Read(key.c_str(), &value, nullptr)) || value.vt != (VT_ARRAY | VT_UI1) ||
            !value.parray)
            throw Error(ErrorCode::TypeMismatch, key);
        const std::span bytes(static_cast<const uint8_t*>(value.parray->pvData),
                              value.parray->rgsabound[0].cElements);
        if (!IsWholeDib(bytes, width, height)) throw Error(ErrorCode::InvalidPropertyValue, key);
        m_abDib.assign(bytes.begin(), bytes.end());
        m_lWidth = width;
        m_lHeight = height;
    });
}

void clsPicture::WriteProperties(IPropertyBag& bag, const std::wstring& name) const {
    Routine{kModule, "WriteProperties"}.Step(10, [&] {
        const std::wstring key = L"Picture" + name;
        WriteValue(bag, key + L"_Size", NumberValue(static_cast<int32_t>(m_abDib.size())));
        WriteValue(bag, key + L"_Width", NumberValue(m_lWidth));
        WriteValue(bag, key + L"_Height", NumberValue(m_lHeight));
        WriteValue(bag, key, m_abDib.empty() ? NumberValue(0) : BytesValue(m_abDib));
    });
}

std::shared_ptr<Picture> WindowsPictures::FromFile(const std::wstring& path) {
    return Loaded(&clsPicture::LoadFile, path);
}

std::shared_ptr<Picture> WindowsPictures::FromContext(int32_t deviceContext) {
    return Loaded(&clsPicture::LoadHdc, static_cast<HDC>(LongToHandle(deviceContext)));
}

std::shared_ptr<Picture> WindowsPictures::FromWindow(int32_t window) {
    return Loaded(&clsPicture::LoadWindow, static_cast<HWND>(LongToHandle(window)));
}

Resolution WindowsPictures::ScreenResolution() {
    const WindowDc screen;
    if (!screen.Get()) return {};
    return {GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)};
}

}  // namespace velmora
