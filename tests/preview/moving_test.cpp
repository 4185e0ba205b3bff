// Page sizes, scroll ranges, zoom, dragging and turning the pages.
#include <functional>

#include "preview_test.h"

namespace velmora {
namespace {

class Moving : public PreviewTest {
protected:
    double Zoom() { return ToDouble(control.Zoom(), {}); }

    // As the next window finds it.
    void ReopenWithZoomSetting(const wchar_t* setting) {
        // Escape needs an open window to close. The setting is put in place between the closing
        // and the next opening, so that the new window starts from it.
        if (!previewWindows.IsOpen()) ShowPages(1);
        Key(kKeyEscape);
        settings.values[L"Zoom"] = setting;
        ShowPages(3);
    }

    // One press, one move and one release: the page should shift by exactly dx and dy unless it
    // meets the end of its range.
    void Drag(int32_t dx, int32_t dy, int button = kLeftButton, int shift = 0) {
        window().User()->picPreview_MouseDown(button, shift, 500, 500);
        window().User()->picPreview_MouseMove(500 + dx, 500 + dy);
        window().User()->picPreview_MouseUp();
    }

    void ShowNumbered(int count) {
        Texts pages;
        // The text of a page is its own number, so Drawn with a number finds that page. It
        // compares whole runs, and 1 is not mistaken for 10.
        for (int page = 1; page <= count; ++page) pages.push_back(std::to_string(page));
        ShowPlain(pages);
    }
};

TEST_F(Moving, ThePageHasTheSizeOfItsPaperAlsoInAWindowThatIsOpenAlready) {
    // Each case begins a new report. The second leaves the orientation unchanged after a landscape
    // report and still gets an upright page. With automatic paper 142 characters fit the letter
    // width, while 198 widen the sheet to 1225 and leave its height alone.
    const struct {
        int32_t paper, orientation;
        size_t line;
        PixelSize size;
    } cases[] = {{vbPapelCarta, 1, 1, {1056, 864}},         {vbPapelCarta, kUnchanged, 1, {864, 1056}},
                 {vbPapelOficio, 0, 1, {864, 1248}},        {vbPapelOficio, 1, 1, {1248, 864}},
                 {vbPapel15Pulgadas, 0, 1, {1440, 1056}},   {vbPapelAutomatico, 0, 142, {864, 1056}},
                 {vbPapelAutomatico, 0, 198, {1225, 1056}}, {9, 0, 1, {0, 1056}}};
    for (const auto& c : cases) {
        BeginPlain();
        control.ConfigurarPagina(kUnchanged, kUnchanged, c.paper, c.orientation);
        Line(std::string(c.line, 'x'));
        control.EndDoc();
        EXPECT_EQ(Sheets().at(0).Size(), c.size) << c.paper << " " << c.orientation;
    }
}

TEST_F(Moving, TheBarsCoverTheCanvas) {
    // A sheet and its gap take 1072 rows, with 16 more above the first. For one page 1088 - 700 =
    // 388 rows remain, which is 8 steps of 50, rounded up; for 1000 pages 1,071,316 rows give
    // 21,427. In the two longest reports a step is larger, which keeps the range below 32,767.
    const struct {
        size_t pages;
        int32_t max, large;
    } cases[] = {{1, 8, 13}, {1000, 21427, 13}, {2000, 32474, 10}, {99999, 32753, 2}};
    for (const auto& c : cases) {
        ShowPages(c.pages);
        EXPECT_EQ(display().VS, (ScrollBar{0, c.max, c.large}));
    }

    ShowPages(1);
    EXPECT_EQ(display().HS.Max, 0);
    // The sheet and 16 pixels on either side need 896 columns. In 854 that leaves 42, or four
    // whole steps of 10, while 1100 rows hold the page entirely.
    window().ResizeCanvas({854, 1100});
    EXPECT_EQ(display().HS, (ScrollBar{0, 4, 5}));
    EXPECT_EQ(display().VS.Max, 0);
    Key(kKeyRight);
    EXPECT_EQ(Sheets().at(0).left, 16 - 10);
}

TEST_F(Moving, TheEndOfTheLastPageCanAlwaysBeReached) {
    // Steps of 50 would number about 32,706 for 1526 pages and 32,771 for 1529, so these lengths
    // lie on both sides of 32,767, where rounding is most likely to cut off the end.
    for (const size_t pages : {1, 2, 7, 13, 1526, 1529, 1530, 5000, 50001, 99999}) {
        ShowPages(pages);
        for (int32_t height = 600; height < 650; height += 7) {
            window().ResizeCanvas({1000, height});
            Key(kKeyEnd);
            // An assertion that ends the test, because back() below must not be called on an empty
            // list.
            ASSERT_FALSE(Sheets().empty()) << pages;
            EXPECT_EQ(control.Pagina_Pos(), static_cast<int32_t>(pages));
            EXPECT_LE(Sheets().back().bottom, height + 16) << pages << " " << height;
        }
    }
}

TEST_F(Moving, KeysScrollAndTheCurrentPageStaysAmongThoseInView) {
    ShowPages(12);
    // The current page changes when it has left the view, not when another one enters. At step 14
    // the view starts at row 700 and page 1 still reaches to 1072; at step 27 it starts at 1350,
    // and page 2 takes over. Going up, page 12 begins at row 11,808 and stays current at step 231,
    // whose view ends at 12,250.
    const struct {
        int key;
        int32_t value;
        const wchar_t* box;
    } steps[] = {
        {kKeyUp, 0, L"1 de 12"},        {kKeyDown, 1, L"1 de 12"},      {kKeyPageDown, 14, L"1 de 12"},
        {kKeyPageDown, 27, L"2 de 12"}, {kKeyEnd, 244, L"12 de 12"},    {kKeyPageDown, 244, L"12 de 12"},
        {kKeyPageUp, 231, L"12 de 12"}, {kKeyPageUp, 218, L"11 de 12"}, {kKeyHome, 0, L"1 de 12"}};
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(std::tuple(display().VS.Value, display().txtPage), std::tuple(step.value, step.box));
    }
    // Step 40 is row 2000. Page 2 begins at row 1088 and page 3 at 2160, hence the tops -912 and
    // 160.
    window().User()->Scrolled(Axis::Vertical, ScrollAction::Thumb, 40);
    EXPECT_THAT(Sheets(), ElementsAre(PixelRect{68, -912, 932, 144}, PixelRect{68, 160, 932, 1216}));
}

TEST_F(Moving, TheButtonsTurnThePagesAndBeepAtTheEnds) {
    ShowNumbered(4);
    // The beeps are a running total. Previous on page 1 adds one and First there adds none,
    // whereas both Next and Last on page 4 add one.
    const struct {
        const char* button;
        int32_t page;
        int beeps;
    } steps[] = {{"Previous", 1, 1}, {"First", 1, 1}, {"Next", 2, 1},     {"Next", 3, 1}, {"Last", 4, 1},
                 {"Next", 4, 2},     {"Last", 4, 3},  {"Previous", 3, 3}, {"First", 1, 3}};
    for (const auto& [button, page, beeps] : steps) {
        Click(button);
        EXPECT_EQ(std::tuple(control.Pagina_Pos(), messages.beeps), std::tuple(page, beeps)) << button;
        EXPECT_EQ(Drawn(std::to_string(page)).y, kTop);
        EXPECT_EQ(display().txtPage, std::to_wstring(page) + L" de 4");
    }
}

TEST_F(Moving, EveryPageOfTheLongestReportComesToTheTopThoughOneStepIsThreePages) {
    ShowNumbered(kMaxPages);
    // At this length a bar step is about 3273 rows against 1072 for a page, so the position has to
    // be kept more finely than the bar's value. Eight neighbouring pages in a row would show a
    // position rounded to a step.
    for (const int32_t start : {1, 50000, kMaxPages - 7}) {
        for (int32_t page = start; page < start + 8; ++page) {
            control.Preview_PaginaNo(page);
            EXPECT_EQ(Drawn(std::to_string(page)).y, kTop);
            EXPECT_LE(Sheets().size(), 2u);
        }
    }
}

TEST_F(Moving, APageJumpedToIsTheCurrentOne) {
    ShowNumbered(289);
    // The dialog's handler runs inside Key, so it is set first. It refers to variables of the
    // block that set it; a later Key('I') therefore needs a handler of its own.
    const auto goTo = [&](int32_t page, bool byDialog) {
        if (!byDialog) return control.Preview_PaginaNo(page);
        previewWindows.inDialog = [&](FakeDialog& dialog) {
            dialog.text = std::to_wstring(page);
            dialog.user->cmdFind_Click();
        };
        Key('I');
    };
    for (const int32_t page : {7, 100, 150, 289}) {
        for (const bool byDialog : {true, false}) {
            goTo(page, byDialog);
            EXPECT_EQ(std::tuple(control.Pagina_Pos(), display().txtPage),
                      std::tuple(page, std::to_wstring(page) + L" de 289"));
            // This handler leaves the dialog without an answer and just reads the page number that
            // it offers.
            previewWindows.inDialog = [&](FakeDialog& dialog) {
                EXPECT_EQ(dialog.text, std::to_wstring(page));
            };
            Key('I');
        }
        Click("Next");
        // On page 289 Next has nowhere to go and the page stays.
        EXPECT_EQ(control.Pagina_Pos(), std::min(page + 1, 289));
        // Next has moved the page, so the jump is repeated before Previous is tried from the same
        // place.
        goTo(page, false);
        Click("Previous");
        EXPECT_EQ(control.Pagina_Pos(), page - 1);
        EXPECT_EQ(Drawn(std::to_string(page - 1)).y, kTop);
    }
}

TEST_F(Moving, OnlyAPageWithARowInViewIsTheCurrentOne) {
    ShowNumbered(3);
    // Page 1 ends at row 1,072 and its gap at 1,088.
    Drag(0, -1075);
    EXPECT_EQ(std::tuple(control.Pagina_Pos(), display().txtPage), std::tuple(2, L"2 de 3"));
    // Page 3 starts at row 2,160, on the view's bottom edge.
    control.Preview_PaginaNo(3);
    // The jump puts row 2144 at the top of the view. Dragging down by 684 leaves rows 1460 to 2159
    // in view, one short of page 3.
    Drag(0, 2144 - 1460);
    EXPECT_EQ(std::tuple(control.Pagina_Pos(), display().txtPage), std::tuple(2, L"2 de 3"));
}

TEST_F(Moving, EveryZoomKeepsThePageBeingRead) {
    ShowNumbered(300);
    control.Preview_PaginaNo(150);
    // The order matters: each zoom starts from what the one before has left, so an error in the
    // position would add up.
    const std::function<void()> zooms[] = {[&] { control.LetZoom(int16_t{250}); },
                                           [&] { control.LetZoom(int16_t{50}); },
                                           [&] { control.LetZoom(int16_t{175}); },
                                           [&] { control.LetZoom(int16_t{100}); },
                                           [&] { Click("Minus"); },
                                           [&] { Click("Plus"); },
                                           [&] { Click("Height"); },
                                           [&] {
                                               // The height fit chosen just before is still in
                                               // force, so the lower window changes the zoom as
                                               // well.
                                               window().ResizeCanvas({1000, 500});
                                           },
                                           [&] { Click("Width"); },
                                           [&] { Click("Full"); }};
    for (const auto& zoom : zooms) {
        zoom();
        EXPECT_EQ(std::tuple(control.Pagina_Pos(), display().txtPage, Drawn("150").y),
                  std::tuple(150, L"150 de 300", kTop))
            << Zoom();
    }

    // Three steps into the page, at real size.
    for (int i = 0; i < 3; ++i) Key(kKeyDown);
    // Three steps of 50 move the top from 16 to -134. What keeps its place is the point of the
    // page at the view's upper edge, so the hidden part grows with the zoom: 134 rows become 268
    // at 200 % and 67 at 50 %.
    for (const auto& [zoom, top] : {std::pair(200, -268), std::pair(50, -67), std::pair(100, -134)}) {
        control.LetZoom(static_cast<int16_t>(zoom));
        EXPECT_EQ(std::tuple(control.Pagina_Pos(), Sheets().at(0).top), std::tuple(150, top)) << zoom;
    }

    ShowNumbered(kMaxPages);
    window().ResizeCanvas({1000, 700});
    Key(kKeyEnd);
    // The jump to the end is followed by a much smaller page. The position has to be worked out
    // anew from the page, since one bar step spans about three pages here.
    Click("Height");
    EXPECT_EQ(std::tuple(control.Pagina_Pos(), display().txtPage), std::tuple(kMaxPages, L"99999 de 99999"));
    EXPECT_LE(Sheets().back().bottom, 700);
    EXPECT_GE(Drawn("99999").y, 0);
}

// The last page cannot come to the top of the view, and stays where it is in it.
TEST_F(Moving, AZoomKeepsTheLastPageWhereItIsInTheView) {
    ShowNumbered(300);
    window().ResizeCanvas({1000, 1000});
    control.LetZoom(int16_t{50});
    Click("Last");
    // Several sheets are in view at small zooms, so the last one is recognised by the row of its
    // text. The result is -1 if no sheet holds that row.
    const auto topOfLast = [&] {
        const int32_t y = Drawn("300").y;
        for (const PixelRect& sheet : Sheets()) {
            if (sheet.top <= y && y < sheet.bottom) return sheet.top;
        }
        return -1;
    };
    const int32_t top = topOfLast();
    // At 50 % the page is 528 rows high in a view of 1000, so it rests near the bottom. Without
    // this check the loop could pass with the page at the top.
    EXPECT_GT(top, kTop);
    while (Zoom() < 250) {
        Click("Plus");
        EXPECT_EQ(std::tuple(control.Pagina_Pos(), display().txtPage, topOfLast()),
                  std::tuple(300, L"300 de 300", top))
            << Zoom();
    }
}

TEST_F(Moving, PageDownTurnsOneScreenAtEveryLength) {
    using Seen = std::tuple<Texts, std::vector<PixelRect>, int32_t>;
    std::vector<Seen> seen[2];
    // With 19,231 pages a bar step is about 629 rows, and a screen of 850 is no multiple of it.
    // The same twenty key presses must nevertheless give the same pictures as in the short report.
    for (const int32_t pages : {289, 19231}) {
        ShowNumbered(pages);
        window().ResizeCanvas({1000, 893});
        auto& turned = seen[pages > 289];
        for (const int key : {kKeyPageDown, kKeyPageUp}) {
            for (int i = 0; i < 10; ++i) {
                Key(key);
                turned.emplace_back(AllDrawn(), Sheets(), control.Pagina_Pos());
            }
        }
        // Ten screens up undo ten screens down without a remainder.
        EXPECT_EQ(Sheets().at(0).top, 16) << pages;
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(std::get<1>(seen[1].at(0)).at(0).top, 16 - 850);
    // After ten screens the view starts at row 8500. Page 8 reaches to 8576, so it is still the
    // current one.
    EXPECT_EQ(std::get<2>(seen[1].at(9)), 8);
}

// One step of the vertical bar grows with the report, so that the bar covers every page; neither a line nor a
// column does.
TEST_F(Moving, ArrowsAndTheBarsMoveAsFarAtEveryLength) {
    using Seen = std::tuple<Texts, std::vector<PixelRect>, int32_t, std::pair<int32_t, int32_t>>;
    const int32_t lengths[] = {289, 19231, kMaxPages};
    std::vector<Seen> seen[std::size(lengths)];
    for (size_t length = 0; length < std::size(lengths); ++length) {
        ShowNumbered(lengths[length]);
        // The round before ended at 175 %, and the lengths can be compared only from the same
        // zoom.
        control.LetZoom(int16_t{100});
        window().ResizeCanvas({1000, 893});
        const auto look = [&] {
            // Just the horizontal bar is recorded: the range of the vertical one depends on the
            // number of pages and would differ between reports that look alike.
            seen[length].emplace_back(AllDrawn(), Sheets(), control.Pagina_Pos(),
                                      std::pair(display().HS.Value, display().HS.Max));
        };
        const auto bar = [&](Axis axis, ScrollAction action, int times) {
            for (int i = 0; i < times; ++i) {
                window().User()->Scrolled(axis, action, 0);
                look();
            }
        };
        const auto key = [&](int code, int times) {
            for (int i = 0; i < times; ++i) {
                Key(code);
                look();
            }
        };
        key(kKeyDown, 10);
        bar(Axis::Vertical, ScrollAction::LineForward, 4);
        key(kKeyUp, 3);
        bar(Axis::Vertical, ScrollAction::LineBack, 2);
        // 77 is no multiple of 50, so the keys that follow start between two steps and must carry
        // the odd rows along.
        Drag(0, -77);
        key(kKeyDown, 2);
        look();
        for (const int16_t zoom : {250, 175}) {
            control.LetZoom(zoom);
            look();
            key(kKeyRight, 30);
            bar(Axis::Horizontal, ScrollAction::PageForward, 3);
            // Likewise 137 leaves the columns between two steps of 10.
            Drag(-137, 0);
            look();
            bar(Axis::Horizontal, ScrollAction::End, 1);
            key(kKeyLeft, 4);
            bar(Axis::Horizontal, ScrollAction::LineBack, 2);
            // The thumb is sent to 0, which brings the left edge back before the next zoom.
            bar(Axis::Horizontal, ScrollAction::Thumb, 1);
        }
        key(kKeyHome, 1);
        key(kKeyUp, 1);
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
    // Ten lines down from the top, and at 250 % the first five of 119 steps across, each of 10 pixels.
    EXPECT_EQ(std::get<1>(seen[2].at(9)).at(0).top, 16 - 500);
    EXPECT_EQ(std::get<2>(seen[2].at(9)), 1);
    // The moves at 100 % leave 22 entries: 10, 4, 3, 2 and 2, and one for the drag. Entry 22 is
    // the look after zooming to 250 %, so 22 + 5 is the fifth press to the right. The range is
    // 2160 + 32 - 1000 = 1192 columns, or 119 whole steps.
    const Seen& across = seen[2].at(22 + 5);
    EXPECT_EQ(std::tuple(std::get<1>(across).at(0).left, std::get<3>(across)),
              std::tuple(16 - 50, std::pair(5, 119)));
}

TEST_F(Moving, TheGoToDialogReadsItsNumber) {
    ShowNumbered(5);
    const auto goTo = [&](const wchar_t* text) {
        previewWindows.inDialog = [&](FakeDialog& dialog) {
            EXPECT_EQ(dialog.text, std::to_wstring(control.Pagina_Pos()));
            EXPECT_EQ(dialog.pageCount, L"de 5");
            dialog.text = text;
            dialog.user->cmdFind_Click();
            // The dialog closes on a refused number too.
            EXPECT_FALSE(dialog.loaded);
        };
        Key('I');
        return display().txtPage;
    };
    // The number at the start counts and what follows it is dropped. Halves go to the even
    // neighbour: 3.5 gives 4 and 2.5 gives 2. A number outside 1 to 5 gives a message and leaves
    // the page alone.
    EXPECT_EQ(goTo(L" 3.5x"), L"4 de 5");
    EXPECT_EQ(goTo(L"2.5"), L"2 de 5");
    EXPECT_EQ(goTo(L""), L"2 de 5");
    EXPECT_EQ(goTo(L"6"), L"2 de 5");
    EXPECT_EQ(Drawn("2").y, kTop);
    EXPECT_THAT(messages.Take(), ElementsAre(L"No existe la página número 0 en esta impresión.",
                                             L"No existe la página número 6 en esta impresión."));
}

TEST_F(Moving, ThePageFollowsTheMouse) {
    ShowPages(2);
    window().ResizeCanvas({600, 700});
    const auto corner = [&] { return std::pair(Sheets().at(0).left, Sheets().at(0).top); };
    // At the top left corner there is nothing to drag into view, and neither the right button nor
    // Ctrl with the left one moves the page.
    Drag(7, 30);
    Drag(0, -99, kRightButton);
    Drag(0, -99, kLeftButton, kCtrlKey);
    EXPECT_EQ(corner(), std::pair(16, 16));

    const int drawings = canvas().drawings;
    Drag(-23, -130);
    // A drag costs one drawing, though it moves both axes.
    EXPECT_EQ(canvas().drawings, drawings + 1);
    EXPECT_EQ(corner(), std::pair(16 - 23, 16 - 130));
    // The bars show whole steps, 23 / 10 and 130 / 50, while the page itself stays on the exact
    // pixel. The next drag goes on from 130, not from 100.
    EXPECT_EQ(std::pair(display().HS.Value, display().VS.Value), std::pair(2, 2));
    Drag(0, -25);
    EXPECT_EQ(corner().second, 16 - 155);
    // A screen up would be 650 rows, but 155 are left, so the move stops at the top.
    Key(kKeyPageUp);
    EXPECT_EQ(corner().second, 16);
}

TEST_F(Moving, TheZoomIsClampedAndOnlyAChangeRedraws) {
    ShowPages(1);
    // Values outside 50 to 250 are drawn to the nearer limit, fractions are kept and a string with
    // a number is accepted. The width follows: 864 * 0.875 = 756.
    const struct {
        Variant value;
        const wchar_t* box;
        int32_t width;
    } cases[] = {{int32_t{300}, L"250 %", 2160},
                 {20.0, L"50 %", 432},
                 {87.5, L"87.5 %", 756},
                 {std::string("150"), L"150 %", 1296}};
    for (const auto& c : cases) {
        control.LetZoom(c.value);
        EXPECT_EQ(std::tuple(display().zoom.txtZoom, Sheets().at(0).Size().width),
                  std::tuple(c.box, c.width));
    }
    // Taken after the last zoom, so that the two calls below, one repeating 150 and one without a
    // number, must add neither a queue run nor a drawing.
    const std::pair before(queue.runs, canvas().drawings);
    control.LetZoom(int16_t{150});
    control.LetZoom(std::string("grande"));
    EXPECT_THAT(messages.Take(), ElementsAre(L"Let Zoom 13"));
    EXPECT_EQ(std::pair(queue.runs, canvas().drawings), before);

    Click("Full");
    EXPECT_EQ(Zoom(), 100);
}

TEST_F(Moving, AZoomThatTheHostSetsFirstOfAllIsTheOneShown) {
    HostedControl& fresh = *(host = std::make_shared<HostedControl>());
    // Set before Inicializa and show, so the value has to survive both.
    fresh.control.LetZoom(int16_t{150});
    fresh.control.ConfigurarEmpresa("E");
    fresh.control.Inicializa();
    fresh.control.show();
    EXPECT_EQ(display().zoom.txtZoom, L"150 %");
}

TEST_F(Moving, AWindowOpensWithTheZoomThatWasChosenLast) {
    // From the left, the marks begin with height, width and full; 100, 150 and 250 are the
    // seventh, ninth and twelfth. Full at real size therefore sets two, and 87 sets none. A word
    // that is no zoom is replaced by 100 in the settings, but 1e9 stays there although 250 is
    // shown.
    const struct {
        const wchar_t *setting, *settingAfter;
        double zoom;
        ZoomMode mode;
        const char* marks;
    } cases[] = {{L"", L"100", 100, ZoomMode::Full, "001000100000"},
                 {L"otro", L"100", 100, ZoomMode::Full, "001000100000"},
                 {L"150", L"150", 150, ZoomMode::Preset, "000000001000"},
                 {L"1e9", L"1e9", 250, ZoomMode::Preset, "000000000001"},
                 {L"87.6", L"87.6", 87, ZoomMode::Preset, "000000000000"},
                 {L"Width", L"Width", 114, ZoomMode::Width, "010000000000"},
                 {L"Height", L"Height", 64, ZoomMode::Height, "100000000000"}};
    for (const auto& c : cases) {
        ReopenWithZoomSetting(c.setting);
        const ZoomControls& shown = display().zoom;
        EXPECT_EQ(std::tuple(Zoom(), shown.pressed, shown.mnuZoom.to_string(), settings.values[L"Zoom"]),
                  std::tuple(c.zoom, c.mode, c.marks, c.settingAfter));
    }
}

TEST_F(Moving, AFitFollowsTheWindowUntilAPresetIsChosen) {
    ShowPages(1);
    Click("Width");
    window().ResizeCanvas({850, 700});
    EXPECT_EQ(Zoom(), 96);
    // 96 is no preset, so Minus goes to the next one below. From then on the window's size has no
    // say in the zoom.
    Click("Minus");
    window().ResizeCanvas({1000, 700});
    EXPECT_EQ(std::tuple(Zoom(), display().zoom.pressed, settings.values[L"Zoom"]),
              std::tuple(75, ZoomMode::Preset, L"75"));
    Click("Minus");
    EXPECT_FALSE(display().zoom.minusEnabled);
    // 250 appears twice: the click is passed on directly, even with the button disabled, and must
    // change nothing.
    for (const double zoom : {75, 100, 125, 150, 175, 200, 250, 250}) {
        Click("Plus");
        EXPECT_EQ(std::tuple(Zoom(), display().zoom.plusEnabled), std::tuple(zoom, zoom < 250));
    }

    // A fit below the smallest zoom still redraws, and one without a page size is real size.
    Click("Height");
    // Both heights are too low for a page at 50 %, so the second resize leaves the zoom as it is.
    // The sheet must still be centred anew: (800 - 432) / 2 = 184.
    window().ResizeCanvas({1000, 300});
    window().ResizeCanvas({800, 200});
    EXPECT_EQ(Sheets().at(0).left, (800 - 432) / 2);
    EXPECT_EQ(Canvas().FittedZoom(Axis::Vertical, 150), 100);
}

}  // namespace
}  // namespace velmora
