// The control on a form, in a container that we did not write, and what other containers ask of it.
#include "e2e/support/e2e_test.h"
#include "velmora_printer.h"
//
#include <olectl.h>

namespace velmora::e2e {
namespace {

using Hosting = ControlTest;

// The width and height of the control in pixels, the same for its window, for a drawing without a
// window and for its extent at 96 dots to the inch.
constexpr int kSide = 16;
constexpr COLORREF kLamp = RGB(0, 255, 0);  // One pixel of the printer in the picture.
constexpr POINT kLampAt = {12, 8};

// Finds the function at run time, so the tests link against no import library for it. The caller
// must give the exact signature with its calling convention, because the cast checks neither.
template <typename Function>
Function* ContainerFunction(const char* name) {
    static const HMODULE library = LoadLibraryW(L"atl.dll");
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

TEST_F(Hosting, IsShownAtItsFixedSizeAndReleasedByAContainer) {
    // Registers the window class AtlAxWin, so it has to come before the window of that class is
    // made.
    ASSERT_TRUE(ContainerFunction<BOOL WINAPI()>("AtlAxWinInit")());
    const HWND form =
        CreateWindowW(L"Static", L"Formulario", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100,
                      240, 160, nullptr, nullptr, nullptr, nullptr);
    // This window class takes its text as the name of the control to create, so making the window
    // also makes the control.
    const HWND site = CreateWindowW(L"AtlAxWin", L"VelmoraPrinter.Paginor", WS_CHILD | WS_VISIBLE, 20, 20, 90,
                                    60, form, nullptr, nullptr, nullptr);
    ComPtr<IUnknown> object;
    ASSERT_EQ(ContainerFunction<HRESULT WINAPI(HWND, IUnknown**)>("AtlAxGetControl")(site, object.Put()),
              S_OK);

    HWND window = nullptr;
    ASSERT_EQ(Query<IOleWindow>(object.Get(), IID_IOleWindow)->GetWindow(&window), S_OK);
    EXPECT_EQ(GetParent(window), site);
    // The site grows from 90 by 60 to 120 by 80, and the control must still measure 16 by 16
    // below.
    MoveWindow(site, 30, 30, 120, 80, TRUE);
    WaitUntil("the picture", [&] { return Capture(window).At(kLampAt.x, kLampAt.y) == kLamp; });
    Screenshot("form.png");
    const Pixels shown = Capture(window);
    EXPECT_EQ(shown.width, kSide);
    EXPECT_EQ(shown.height, kSide);
    {
        // The scope ends this sink, with whatever it holds of the object, before the last
        // reference is counted.
        Control hosted(object.Get());
        hosted.Call("OnCommand", vbCommand_Unload);
        EXPECT_EQ(hosted.unloads, 1);
    }

    // The site is a child of the form and goes with it. The object outlives both through the
    // reference held here, but has no window to give any more.
    DestroyWindow(form);
    EXPECT_EQ(Query<IOleWindow>(object.Get(), IID_IOleWindow)->GetWindow(&window), E_FAIL);
    // Detach gives up the pointer without releasing it, so that the count can be read from
    // Release. Zero means that nobody else still holds the object.
    EXPECT_EQ(object.Detach()->Release(), 0u);
}

TEST_F(Hosting, DrawsWithoutAWindowAndKeepsItsExtent) {
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    // Made for a window's context, because a bitmap made for a new memory context would be
    // monochrome and lose the colour of the lamp.
    const UniqueBitmap bitmap(CreateCompatibleBitmap(WindowDc().Get(), 40, 40));
    const Selected selected(dc.Get(), bitmap.Get());
    // Away from the origin, so that drawing at 0, 0 would be noticed: the lamp must be at 10 + 12
    // = 22 across and 20 + 8 = 28 down.
    const RECT bounds{10, 20, 10 + kSide, 20 + kSide};
    EXPECT_EQ(OleDraw(control.Dispatch(), DVASPECT_CONTENT, dc.Get(), &bounds), S_OK);
    EXPECT_EQ(GetPixel(dc.Get(), bounds.left + kLampAt.x, bounds.top + kLampAt.y), kLamp);

    const auto object = Query<IOleObject>(control.Dispatch(), IID_IOleObject);
    // In hundredths of a millimetre, 2540 to the inch. Were the refused width kept, it would come
    // back as 5000 * 96 / 2540, about 189 pixels, and not 16.
    SIZEL extent{5000, 3000};
    EXPECT_EQ(object->SetExtent(DVASPECT_CONTENT, &extent), E_FAIL);
    EXPECT_EQ(object->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
    EXPECT_EQ(MulDiv(extent.cx, 96, 2540), kSide);
    EXPECT_EQ(MulDiv(extent.cy, 96, 2540), kSide);
}

TEST_F(Hosting, IsSavedWithAFormAndComesBackAsNew) {
    control.Put("FechaHora", true);
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()), S_OK);
    const auto persistent = Query<IPersistStream>(control.Dispatch(), IID_IPersistStream);
    ASSERT_EQ(OleSaveToStream(persistent.Get(), stream.Get()), S_OK);
    // Saving leaves the position at the end, and loading starts with the class identifier at the
    // front.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    ComPtr<IUnknown> loaded;
    ASSERT_EQ(OleLoadFromStream(stream.Get(), IID_PPV_ARGS(loaded.Put())), S_OK);
    EXPECT_FALSE(Control(loaded.Get()).Get("FechaHora").Bool());
}

// Some form designers aggregate a control into an object of their own. Any object will do to show that.
TEST_F(Hosting, OffersAContainersInterfacesUnderOneIdentityAlsoWhenAggregated) {
    ComPtr<IStream> outer;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, outer.Put()), S_OK);
    ComPtr<IUnknown> inner;
    // Under an outer object COM allows only IUnknown to be asked for here. What comes back is the
    // inner object's own IUnknown, which does not pass queries on to the outer one.
    ASSERT_EQ(CoCreateInstance(CLSID_Paginor, outer.Get(), CLSCTX_INPROC_SERVER, IID_PPV_ARGS(inner.Put())),
              S_OK);
    const auto alone = Query<IUnknown>(control.Dispatch(), IID_IUnknown);
    // Each object to ask, with the identity that its interfaces must lead back to: itself when
    // alone, the outer object when aggregated.
    const std::pair<IUnknown*, IUnknown*> objects[] = {{alone.Get(), alone.Get()},
                                                       {inner.Get(), outer.Get()}};

    for (const IID& iid :
         {IID__Paginor, IID_IDispatch, IID_IOleObject, IID_IOleControl, IID_IOleInPlaceObject,
          IID_IOleInPlaceActiveObject, IID_IViewObject, IID_IViewObject2, IID_IPersist,
          IID_IPersistStreamInit, IID_IPersistPropertyBag, IID_IPersistStorage, IID_IProvideClassInfo,
          IID_IProvideClassInfo2, IID_IConnectionPointContainer}) {
        for (const auto& [object, identity] : objects) {
            EXPECT_EQ(Query<IUnknown>(Query<IUnknown>(object, iid).Get(), IID_IUnknown).Get(), identity);
        }
    }
    EXPECT_FALSE(Query<IUnknown>(alone.Get(), IID_IConnectionPoint));

    ComPtr<ITypeInfo> type;
    ASSERT_EQ(Query<IProvideClassInfo>(alone.Get(), IID_IProvideClassInfo)->GetClassInfo(type.Put()), S_OK);
    UniqueBstr name;
    type->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr);
    EXPECT_STREQ(name.Get(), L"Paginor");
}

TEST_F(Hosting, TellsEverySinkThatIsStillConnectedOnceEventsAreThawed) {
    // Held by a pointer, so that the handler below can destroy this sink while the event is still
    // being sent.
    auto leaving = std::make_unique<Control>(control.Dispatch());
    Control staying(control.Dispatch());
    leaving->onUnload = [] { ADD_FAILURE() << "The first handler disconnects this sink."; };
    control.onUnload = [&] { leaving.reset(); };

    const auto site = Query<IOleControl>(control.Dispatch(), IID_IOleControl);
    site->FreezeEvents(TRUE);
    control.Call("OnCommand", vbCommand_Unload);
    // The event is held back while frozen and not lost: it arrives once, at the thaw.
    EXPECT_EQ(control.unloads, 0);
    site->FreezeEvents(FALSE);
    EXPECT_EQ(control.unloads, 1);
    EXPECT_EQ(staying.unloads, 1);

    ComPtr<IEnumConnectionPoints> points;
    ComPtr<IConnectionPoint> point;
    ComPtr<IEnumConnections> connections;
    Query<IConnectionPointContainer>(control.Dispatch(), IID_IConnectionPointContainer)
        ->EnumConnectionPoints(points.Put());
    ASSERT_EQ(points->Next(1, point.Put(), nullptr), S_OK);
    ASSERT_EQ(point->EnumConnections(connections.Put()), S_OK);
    // The fixture's sink and the one that stayed are passed over. A third step finds nothing, so
    // the one that left is gone from the list too.
    EXPECT_EQ(connections->Skip(2), S_OK);
    EXPECT_EQ(connections->Skip(1), S_FALSE);
}

}  // namespace
}  // namespace velmora::e2e
