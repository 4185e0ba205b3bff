// A view whose pages cannot be measured, by a zoom of the host's or by a line too long for any paper:
// whatever the user does then moves nothing, and shows at most the boxes of the routines that could not
// measure.
#include <functional>

#include "preview_test.h"
#include "support/host_field.h"

namespace velmora {
namespace {

class Unmeasured : public PreviewTest {
protected:
    void SetZoomTo(Variant value) { control.SetZoom(std::make_shared<HostField>(std::move(value))); }

    // Everything that moves the view, as a user tries it.
    void TryEveryMove() {
        Search(L"abc");
        for (const int key :
             {kKeyF3, kKeyDown, kKeyUp, kKeyPageDown, kKeyPageUp, kKeyRight, kKeyLeft, kKeyEnd, kKeyHome})
            Key(key);
        for (const char* button : {"Next", "Last", "Previous", "First"}) Click(button);
        control.Preview_PaginaNo(3);
        for (const Axis axis : {Axis::Vertical, Axis::Horizontal}) {
            for (const ScrollAction action : {ScrollAction::LineForward, ScrollAction::PageForward,
                                              ScrollAction::End, ScrollAction::Thumb, ScrollAction::Start})
                window().User()->Scrolled(axis, action, 5);
        }
        window().User()->picPreview_MouseDown(kLeftButton, 0, 500, 500);
        window().User()->picPreview_MouseMove(400, 300);
        window().User()->picPreview_MouseUp();
        window().ResizeCanvas({900, 650});
    }

    // The boxes are all errors of the routines named, and there is at least one.
    void ExpectBoxesOnlyOf(std::initializer_list<std::wstring_view> errors) {
        const auto boxes = messages.Take();
        EXPECT_FALSE(boxes.empty());
        for (const std::wstring& box : boxes) {
            EXPECT_TRUE(std::ranges::any_of(errors, [&](auto error) { return box.ends_with(error); })) << box;
        }
    }
};

TEST_F(Unmeasured, AZoomThatIsNoNumberOrNoSizeMovesNothingUntilTheHostGivesAGoodOne) {
    for (const Variant& zoom :
         {Variant{std::string("abc")}, Variant{-1.5}, Variant{0.0}, Variant{-100.0}, Variant{1e7}}) {
        BeginPlain();
        SetZoomTo(zoom);
        for (const char* text : {"uno", "dos", "abc"}) {
            Line(text);
            control.FF();
        }
        control.EndDoc();
        TryEveryMove();
        ExpectBoxesOnlyOf({L" 13", L" 6"});
        EXPECT_EQ(display().VS.Value, 0);

        // The report is whole, and a zoom that can be measured shows it.
        control.LetZoom(int16_t{100});
        EXPECT_EQ(Sheets().at(0).Size(), (PixelSize{864, 1056}));
        Search(L"abc");
        EXPECT_EQ(display().txtPage, L"3 de 3");
        EXPECT_EQ(std::ranges::count(canvas().runs, kWhite, &FakeSurface::Run::ink), 1);
        EXPECT_THAT(messages.Take(), IsEmpty());
        Key(kKeyEscape);
    }
}

TEST_F(Unmeasured, AHugeZoomOfTheHostsIsMeasuredAndTheSearchReachesItsHit) {
    BeginPlain();
    SetZoomTo(100000.0);
    for (const char* text : {"uno", "dos", "abc"}) {
        Line(text);
        control.FF();
    }
    control.EndDoc();
    EXPECT_EQ(Sheets().at(0).Size(), (PixelSize{864000, 1056000}));
    Search(L"abc");
    EXPECT_EQ(display().txtPage, L"3 de 3");
    Key(kKeyHome);
    EXPECT_EQ(Sheets().at(0).top, 16);
    Key(kKeyEnd);
    EXPECT_EQ(display().VS.Value, display().VS.Max);
    EXPECT_THAT(Sheets().back().bottom, ::testing::AllOf(::testing::Ge(600), ::testing::Le(700)));
    EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(Unmeasured, AZoomOfTheHostsTakesEffectWhenThePagesAreMeasuredAgain) {
    ShowPages(3);
    const float points = Drawn("x").points;
    // Drawn at once, the text would not fit its sheet, or pass the range of a position.
    for (const double zoom : {150.0, 8.9478485e9, -8947848533.34}) {
        SetZoomTo(zoom);
        control.PreviewDraw();
        EXPECT_EQ(Sheets().at(0).Size(), (PixelSize{864, 1056}));
        EXPECT_EQ(Drawn("x").points, points);
    }
    EXPECT_THAT(messages.Take(), IsEmpty());
    control.SetScrollBar();
    EXPECT_THAT(messages.Take(), ElementsAre(L"SetScrollBar 6"));

    SetZoomTo(150.0);
    control.SetScrollBar();
    control.PreviewDraw();
    EXPECT_EQ(Sheets().at(0).Size(), (PixelSize{1296, 1584}));
    EXPECT_FLOAT_EQ(Drawn("x").points, points * 1.5f);
}

// No screen has such places, nor a window such a height, but the window's events can carry them.
TEST_F(Unmeasured, EventsAtTheEndsOfTheirRangeTakeTheViewNoFurtherThanItGoes) {
    ShowPages(3);
    window().User()->picPreview_MouseDown(kLeftButton, 0, 0, INT32_MAX);
    window().User()->picPreview_MouseMove(0, -2);
    window().User()->picPreview_MouseUp();
    EXPECT_EQ(display().VS.Value, display().VS.Max);

    BeginPlain();
    SetZoomTo(1e6);
    Show({"uno", "dos", "abc"});
    window().ResizeCanvas({1000, 2'140'000'000});
    Search(L"abc");
    EXPECT_EQ(display().txtPage, L"3 de 3");
    ExpectBoxesOnlyOf({L" 6"});
}

TEST_F(Unmeasured, ALineTooLongForAnyPaperMovesNothingAndTheNextReportIsShown) {
    BeginPlain();
    control.ConfigurarPagina(kUnchanged, kUnchanged, vbPapelAutomatico);
    Line(std::string(25'400'000, 'x'));
    control.FF();
    Line("abc");
    control.FF();
    Line("abc");
    control.EndDoc();
    TryEveryMove();
    ExpectBoxesOnlyOf({L" 6"});
    EXPECT_EQ(control.Pagina_Contador(), 3);

    Key(kKeyEscape);
    ShowPages(3);
    control.Preview_PaginaNo(3);
    EXPECT_EQ(display().txtPage, L"3 de 3");
    EXPECT_THAT(messages.Take(), IsEmpty());
}

}  // namespace
}  // namespace velmora
