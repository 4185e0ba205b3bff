// clsPicture on real files, contexts and windows.
#include <map>

#include "e2e/support/e2e_test.h"
#include "platform/platform.h"
#include "win32/services/cls_picture.h"
#include "win32/services/windows_platform.h"

namespace velmora::e2e {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// Needs no control. The platform is installed first because some tests reach their pictures
// through g_platform.
class Pictures : public WindowsTest {
protected:
    Pictures() { InstallWindowsPlatform(); }
};

// Near enough for a JPEG.
void ExpectBlueAndGreen(const clsPicture& picture) {
    // A failed ASSERT leaves only this function, and the calling test goes on. The points lie well
    // inside the left and right halves, away from the edge where a JPEG blends the colours.
    ASSERT_EQ(picture.Width(), 120);
    ASSERT_EQ(picture.Height(), 60);
    const COLORREF left = GetPixel(picture.hDc(), 10, 10), right = GetPixel(picture.hDc(), 110, 50);
    EXPECT_GT(GetBValue(left), GetGValue(left) + 100);
    EXPECT_GT(GetGValue(right), GetBValue(right) + 100);
}

// A memory context with a red bitmap of 30 by 20. The order of the members matters: they are
// destroyed in reverse, so the bitmap is deselected before it is deleted, and the context goes
// last.
struct RedCanvas {
    RedCanvas() {
        SelectObject(dc.Get(), GetStockObject(DC_BRUSH));
        SetDCBrushColor(dc.Get(), kRed);
        PatBlt(dc.Get(), 0, 0, 30, 20, PATCOPY);
    }

    UniqueDc dc{CreateCompatibleDC(nullptr)};
    UniqueBitmap bitmap{CreateCompatibleBitmap(WindowDc().Get(), 30, 20)};
    Selected selected{dc.Get(), bitmap.Get()};
};

// Lives in the scope of a test, so its reference counts are constants and never destroy it.
struct Bag : IPropertyBag {
    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Read(LPCOLESTR key, VARIANT* value, IErrorLog*) override {
        // A missing key must be an error and not an empty value, since that is how a reader learns
        // to use its default.
        return values.contains(key) ? VariantCopy(value, &values[key]) : E_INVALIDARG;
    }
    STDMETHODIMP Write(LPCOLESTR key, VARIANT* value) override { return VariantCopy(&values[key], value); }

    std::map<std::wstring, UniqueVariant> values;
};

TEST_F(Pictures, LoadFromFilesInColour) {
    for (const std::string file : {"a.bmp", "a.jpg", "a.gif"}) {
        SCOPED_TRACE(file);
        // The new name has no extension, so the kind of picture can be told only from the
        // contents. Each round replaces the file of the one before.
        std::filesystem::rename(MakePicture(file), L"año Ω");
        clsPicture picture;
        ASSERT_TRUE(picture.LoadFile(L"año Ω"));
        ExpectBlueAndGreen(picture);

        const RedCanvas canvas;
        // The canvas starts red, with no blue in it, so a blue pixel proves that the bits and
        // their header draw the picture by themselves.
        StretchDIBits(canvas.dc.Get(), 0, 0, 30, 20, 0, 0, 120, 60, picture.DibBits(), picture.DibInfo(),
                      DIB_RGB_COLORS, SRCCOPY);
        EXPECT_GT(GetBValue(GetPixel(canvas.dc.Get(), 2, 2)), 150);
    }
}

TEST_F(Pictures, WhatHasNoPixelsStaysEmpty) {
    OutputOf("convert -size 32x32 xc:red icon.ico");
    WriteWholeFile("text.bmp", "no es una imagen");
    clsPicture picture;
    EXPECT_FALSE(picture.LoadFile(L"missing.bmp"));
    EXPECT_FALSE(picture.LoadFile(L"text.bmp"));
    EXPECT_FALSE(picture.LoadWindow(nullptr));
    // These three loads report success but bring no pixels. Whether there is anything to draw
    // shows only in the size and the context.
    EXPECT_TRUE(picture.LoadFile(L"icon.ico"));
    EXPECT_TRUE(picture.LoadHdc(WindowDc().Get()));
    EXPECT_TRUE(picture.LoadHdc(UniqueDc(CreateCompatibleDC(nullptr)).Get()));
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.hDc(), nullptr);
    EXPECT_FALSE(picture.Picture());
}

TEST_F(Pictures, AContextKeepsTheBitmapThatIsTakenFromIt) {
    const RedCanvas canvas;
    // The handle travels as a 32-bit number, which is enough because Windows handles have no more
    // significant bits, even in a 64-bit process.
    const auto picture = g_platform.pictures->FromContext(HandleToLong(canvas.dc.Get()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Height(), 20);
    EXPECT_EQ(GetPixel(clsPicture::Of(*picture).hDc(), 29, 19), kRed);
    // A bitmap can be selected into only one context at a time, so whoever borrows it must put it
    // back.
    EXPECT_EQ(GetCurrentObject(canvas.dc.Get(), OBJ_BITMAP), canvas.bitmap.Get());
}

TEST_F(Pictures, AWindowGivesItsClientArea) {
    // A border of one pixel on each side leaves a client area of 30 by 20.
    const HWND window = CreateWindowW(L"Static", L"Gráfica", WS_POPUP | WS_BORDER | WS_VISIBLE, 50, 50, 32,
                                      22, nullptr, nullptr, nullptr, nullptr);
    // Lets the window do its own first painting now, so that it does not cover the red afterwards.
    Pump();
    BitBlt(WindowDc(window).Get(), 0, 0, 30, 20, RedCanvas().dc.Get(), 0, 0, SRCCOPY);
    const auto picture = g_platform.pictures->FromWindow(HandleToLong(window));
    // Gone before the picture is looked at, which must therefore have pixels of its own.
    DestroyWindow(window);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 30);
    EXPECT_EQ(GetPixel(clsPicture::Of(*picture).hDc(), 0, 0), kRed);
}

TEST_F(Pictures, TravelThroughAPictureObjectAndAPropertyBag) {
    clsPicture first, second, third;
    ASSERT_TRUE(first.LoadFile(MakePicture("a.bmp")));
    second.SetPicture(first.Picture().Get());
    Bag bag;
    second.WriteProperties(bag, L"Logo");
    third.ReadProperties(bag, L"Logo");
    ExpectBlueAndGreen(third);

    // A header that claims more rows than there are.
    constexpr size_t kHeightField = 3;
    // The height is stored twice, in the header and as a value of its own. Both now say 600 where
    // there are 60 rows, so they agree with each other and only the amount of data contradicts
    // them.
    static_cast<int32_t*>(bag.values[L"PictureLogo"].parray->pvData)[kHeightField] = 600;
    bag.values[L"PictureLogo_Height"].lVal = 600;
    boxes.Expect(L"clsPicture.ReadProperties", IDCANCEL);
    third.ReadProperties(bag, L"Logo");
    // The picture from the first reading must not survive the failed one.
    EXPECT_EQ(third.hDc(), nullptr);
}

TEST_F(Pictures, LeaveNoGdiObjectBehind) {
    const std::wstring file = MakePicture("a.jpg");
    const auto use = [&] {
        clsPicture picture;
        picture.LoadFile(file);
        EXPECT_EQ(picture.hDc(), picture.hDc());
        picture.SetPicture(picture.Picture().Get());
        picture.hDc();
        picture.LoadHdc(RedCanvas().dc.Get());
        picture.LoadWindow(GetDesktopWindow());
        picture.hDc();
    };
    // The first use may create objects that the system keeps for good, so the count starts after
    // it.
    use();
    const int before = GdiObjects();
    for (int i = 0; i < 10; ++i) use();
    EXPECT_EQ(GdiObjects(), before);
    // Shows that the counter does notice a living object. Without this, the equality above would
    // prove nothing.
    const RedCanvas counted;
    EXPECT_GT(GdiObjects(), before);
}

}  // namespace
}  // namespace velmora::e2e
