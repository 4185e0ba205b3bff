// The preview as its user meets it: real keys, the real mouse, and what is on the screen.
#include "e2e/support/e2e_test.h"
//
#include <commctrl.h>

#include "common/code_page.h"

namespace velmora::e2e {
namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// Their places in the toolbar, from 0.
enum Button {
    // Indexes as TB_GETITEMRECT and TB_GETBUTTON take them, not command identifiers; IdAt turns
    // the one into the other. A button put into the toolbar shifts the later places here, in kTips
    // and in kButtons.
    kPrevious = 8,
    kNext = 10,
    kLast = 11,
    kFull = 15,
    kWidth = 16,
    kHeight = 17,
    kMinus = 19,
    kZoom = 21,
    kPlus = 22,
    kExit = 24
};
constexpr int kButtons = 25;

// By the buttons' places; the other places have none.
constexpr std::pair<int, const wchar_t*> kTips[] = {
    {0, L"Imprimir"},         {1, L"Guardar la impresion"},
    {3, L"Exportar a Excel"}, {4, L"Exportar a Word"},
    {5, L"Exportar a PDF"},   {7, L"Primera página"},
    {8, L"Página anterior"},  {10, L"Página siguiente"},
    {11, L"Última página"},   {13, L"Buscar"},
    {15, L"Tamaño real"},     {16, L"Ajustar ancho"},
    {17, L"Ajustar alto"},    {19, L"Reducir"},
    {22, L"Ampliar"},         {24, L"Salir"},
};

// The projection compares the place with the first member of a pair. A place that the table lacks
// gives an empty text, as TipAt(2) does, and the answer tests expect that from the window too.
std::wstring TipAt(int place) {
    const auto tip = std::ranges::find(kTips, place, &std::pair<int, const wchar_t*>::first);
    return tip == std::end(kTips) ? L"" : tip->second;
}

// What a buffer of kBuffer marks holds after an answer that may use `capacity` of them.
constexpr size_t kBuffer = 64;
// Builds the whole expected buffer, so that a comparison covers the terminator and the marks after
// it. For L"Buscar", a capacity of 4 gives "Bus", a null and 60 marks; a capacity of 1 gives a
// null and 63 marks.
template <typename Char>
std::basic_string<Char> Answered(std::basic_string<Char> text, int capacity) {
    // Without room for a terminator nothing may be written. The case has to be left here, since 0
    // - 1 would become a huge size_t below and the text would not be cut at all.
    if (capacity <= 0) return std::basic_string<Char>(kBuffer, Char('#'));
    // The smaller size matters: resize alone would lengthen a short text with nulls where the
    // buffer is expected to keep its marks.
    text.resize(std::min(text.size(), static_cast<size_t>(capacity - 1)));
    text += Char{};
    text.resize(kBuffer, Char('#'));
    return text;
}

// The helpers look the child windows up afresh on each call, by class and by order among their
// siblings, starting from `window`. A test may therefore close the preview and open another, as
// long as `window` is set again; a control added before those used here shifts the numbers.
class Preview : public ControlTest {
protected:
    void Open(int pages = 6) {
        WriteLedger(control, {.pages = pages, .preview = true});
        Find();
    }

    // Apart from Open, for a report that the test writes itself or that the host starts from its
    // event. Press names no window, so the preview has to be active before a test sends keys.
    void Find() {
        window = WaitForWindow(L"LIBRO MAYOR");
        Activate(window);
    }

    void OpenNumbered(int pages) {
        WriteNumberedPages(control, pages);
        window = WaitForWindow(L"Impresión a pantalla");
        Activate(window);
    }

    HWND Canvas() const { return Children(window).at(0); }
    HWND Toolbar() const { return Children(window, TOOLBARCLASSNAMEW).at(0); }
    std::wstring PageBox() const { return TextOf(Children(window, WC_EDITW).at(0)); }
    std::wstring ZoomBox() const { return TextOf(Children(window, WC_EDITW).at(1)); }
    // Bar 0 is the horizontal one, which VK_RIGHT moves, and bar 1 the vertical one, which VK_DOWN
    // moves. SB_CTL is needed because the bars are controls of their own and not parts of the
    // window's frame.
    int ScrollPosition(size_t bar) const {
        return GetScrollPos(Children(window, WC_SCROLLBARW).at(bar), SB_CTL);
    }
    // The thumb's own length counts into the bar's range.
    int LastScrollPosition(size_t bar) const {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        GetScrollInfo(Children(window, WC_SCROLLBARW).at(bar), SB_CTL, &info);
        // With nMax 109 and nPage 10 the furthest position is 100. nPage is unsigned, hence the
        // cast before the subtraction.
        return info.nMax - static_cast<int>(info.nPage) + 1;
    }

    HWND Tips() const { return reinterpret_cast<HWND>(SendMessageW(Toolbar(), TB_GETTOOLTIPS, 0, 0)); }

    POINT Centre(int place) const {
        RECT area{};
        SendMessageW(Toolbar(), TB_GETITEMRECT, place, reinterpret_cast<LPARAM>(&area));
        return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    }
    void ClickButton(Button button) const { Click(Toolbar(), Centre(button)); }

    // The notifications name a button by its command identifier, while the tests count places.
    int IdAt(int place) const {
        TBBUTTON button{};
        SendMessageW(Toolbar(), TB_GETBUTTON, place, reinterpret_cast<LPARAM>(&button));
        return button.idCommand;
    }

    // The toolbar's request, in a buffer of kBuffer marks.
    template <typename Request, typename Char>
    std::basic_string<Char> InfoTip(UINT code, int place, int capacity) const {
        std::basic_string<Char> buffer(kBuffer, Char('#'));
        Request request{};
        request.hdr = {Toolbar(), static_cast<UINT_PTR>(GetDlgCtrlID(Toolbar())), code};
        request.pszText = buffer.data();
        // What the request claims, not what the buffer has: an answer that goes beyond a capacity
        // of 4 lands in the other 60 marks and shows up in the comparison.
        request.cchTextMax = capacity;
        request.iItem = IdAt(place);
        // WM_NOTIFY wants the sender's identifier in wParam, equal to idFrom. The structure is
        // passed as a bare pointer, which the window can follow because it lives in the test's
        // process.
        SendMessageW(window, WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request));
        return buffer;
    }

    // The tip window's request, as the toolbar passes it on.
    template <typename Request>
    auto DisplayInfo(UINT code, int place) const {
        Request request{};
        request.hdr = {Tips(), static_cast<UINT_PTR>(IdAt(place)), code};
        SendMessageW(window, WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request));
        using Text = std::basic_string<std::remove_pointer_t<decltype(request.lpszText)>>;
        // A request left untouched has a null lpszText, and one answered with a resource has hinst
        // set; both give 64 marks, which equal no tip. A place without a tip still has to answer
        // with an empty text.
        return request.lpszText && !request.hinst ? Text(request.lpszText) : Text(kBuffer, '#');
    }

    // Types the page into the dialog, and gives the dialog's labels.
    std::vector<std::wstring> GoTo(const std::wstring& page) {
        std::vector<std::wstring> labels;
        Meanwhile user([&] {
            // A dialog or box from the step before may still hold the foreground and keep the
            // preview disabled, as the refusal of page 7 may before the jump to page 5; a key sent
            // then could go elsewhere.
            WaitUntil("the preview",
                      [&] { return GetForegroundWindow() == window && IsWindowEnabled(window); });
            Press('I');
            const HWND dialog = WaitForWindow(L"Ir a página");
            for (const HWND label : Children(dialog, WC_STATICW)) labels.push_back(TextOf(label));
            Type(page);
            // The keys arrive one after another, and VK_RETURN must not overtake them. The box has
            // to hold exactly the new number, so this also needs the offered one to be replaced.
            WaitUntil("the number", [&] { return TextOf(Children(dialog, WC_EDITW).at(0)) == page; });
            Screenshot("go_to.png");
            Press(VK_RETURN);
            WaitUntil("the dialog's end", [&] { return !IsWindow(dialog); });
        });
        return labels;
    }

    // The page number that the dialog offers.
    std::wstring Offered() {
        // Leaves with VK_ESCAPE, so that asking makes no jump. It does not wait for the foreground
        // as GoTo does: the preview has to be in front already.
        std::wstring offered;
        Meanwhile user([&] {
            Press('I');
            const HWND dialog = WaitForWindow(L"Ir a página");
            offered = TextOf(Children(dialog, WC_EDITW).at(0));
            Press(VK_ESCAPE);
            WaitUntil("the dialog's end", [&] { return !IsWindow(dialog); });
        });
        return offered;
    }

    // The page box, and Pagina_Pos.
    using Place = std::pair<std::wstring, int>;
    Place Current() { return {PageBox(), control.Get("Pagina_Pos").Int()}; }

    // Of the first sheet's blue frame.
    POINT SheetCorner() const {
        const Pixels pixels = Capture(Canvas());
        // The colours lie row by row, so an index splits by the width: with a width of 800, index
        // 1605 is x 5 on row 2. With no blue at all the index is the size, which gives x 0 on the
        // row below the last.
        const auto at = std::ranges::find(pixels.colours, kBlue) - pixels.colours.begin();
        return {static_cast<LONG>(at % pixels.width), static_cast<LONG>(at / pixels.width)};
    }

    HWND window = nullptr;
};

TEST_F(Preview, KeysAndButtonsPageThroughTheReportAndCloseIt) {
    Open();
    EXPECT_EQ(PageBox(), L"1 de 6");
    const Pixels first = Capture(Canvas());
    EXPECT_GT(first.Count(kGrey), 0u);
    Screenshot("100.png");

    Press(VK_DOWN);
    EXPECT_EQ(ScrollPosition(1), 1);
    Press(VK_END);
    EXPECT_EQ(PageBox(), L"6 de 6");
    Press(VK_HOME);
    EXPECT_TRUE(Capture(Canvas()) == first);

    ClickButton(kNext);
    EXPECT_EQ(PageBox(), L"2 de 6");
    EXPECT_FALSE(Capture(Canvas()) == first);
    ClickButton(kLast);
    ClickButton(kPrevious);
    EXPECT_EQ(control.Get("Pagina_Pos").Int(), 5);

    // Neither a box nor a bar takes the keys away from the canvas.
    Click(Children(window, WC_EDITW).at(0));
    const int position = ScrollPosition(1);
    {
        // A scroll bar control follows a pressed button in a message loop of its own, so the click
        // comes from a script that runs beside this thread's messages.
        Meanwhile user([&] { Click(Children(window, WC_SCROLLBARW).at(1), {8, 8}); });
    }
    WaitUntil("the bar's step", [&] { return ScrollPosition(1) < position; });
    EXPECT_EQ(FocusIn(window), Canvas());

    Press(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(control.unloads, 1);

    control.Call("show");
    window = WaitForWindow(L"Previsualizar Impresion");
    ClickButton(kExit);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(control.unloads, 2);
}

TEST_F(Preview, ZoomsAndRemembersHow) {
    Open();
    ClickButton(kMinus);
    Screenshot("75.png");
    ClickButton(kMinus);
    EXPECT_EQ(ZoomBox(), L"50 %");
    // The sheet stands in the middle: on a canvas 1032 wide its frame begins at x 300. One pixel
    // is left for the halving of an odd rest.
    EXPECT_NEAR(SheetCorner().x, (Capture(Canvas()).width - 432) / 2, 1);
    Screenshot("50.png");
    {
        // The menu runs its own message loop until it closes, so its keys come from the script.
        // VK_DOWN marks the first entry, which is the largest zoom.
        Meanwhile user([&] {
            ClickButton(kZoom);
            WaitUntil("the menu", [] { return IsWindowVisible(FindWindowW(L"#32768", nullptr)); });
            Screenshot("menu.png");
            Press(VK_DOWN);
            Press(VK_RETURN);
        });
    }
    WaitUntil("the largest zoom", [&] { return ZoomBox() == L"250 %"; });
    ClickButton(kPlus);
    EXPECT_EQ(Setting(L"Zoom"), L"250");
    Screenshot("250.png");

    ClickButton(kWidth);
    const int fitted = control.Get("Zoom").Int();
    SetWindowPos(window, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_LT(control.Get("Zoom").Int(), fitted);
    Screenshot("fitted.png");
    Close(window);
    Open();
    // Near the zoom from before the window was narrowed, not the one it was closed with: the
    // fitting is remembered, and worked out again for the new window.
    EXPECT_NEAR(control.Get("Zoom").Int(), fitted, 1);
}

TEST_F(Preview, ThePageFollowsTheHand) {
    // Put before Open, since the new preview takes its zoom from there, and large enough for the
    // page to move both ways.
    PutSetting(L"Zoom", L"200");
    // The display tells a new window where the pointer is, and may do so as late as in the middle of the
    // drag.
    POINT hand{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    MoveMouse(GetDesktopWindow(), hand);
    Open();
    const Pixels before = Capture(Canvas());
    ScreenToClient(Canvas(), &hand);
    Drag(Canvas(), hand, {hand.x - 23, hand.y - 130});
    // A bar's unit is no fixed count of pixels: 23 across and 130 down both leave the bars at 2,
    // so the exact distance is checked on the pixels below.
    EXPECT_EQ(std::pair(ScrollPosition(0), ScrollPosition(1)), std::pair(2, 2));
    const Pixels after = Capture(Canvas());
    int different = 0;
    for (int y = 0; y < 300; ++y) {
        // What was at (23, 130) is now at (0, 0). The loop reads `before` up to x 622 and y 429,
        // so the canvas has to be at least 623 by 430. The differences are added up to give one
        // result instead of thousands.
        for (int x = 0; x < 600; ++x) different += after.At(x, y) != before.At(x + 23, y + 130);
    }
    EXPECT_EQ(different, 0);

    MoveMouse(Canvas(), {100, 100});
    EXPECT_TRUE(Capture(Canvas()) == after);
}

TEST_F(Preview, FindsTextAndGoesToAPage) {
    Open();
    // The sheet's own frame is blue too, so the highlight is measured as a rise over this count.
    const size_t blue = Capture(Canvas()).Count(kBlue);
    {
        Meanwhile user([] {
            Press('F', VK_CONTROL);
            const HWND dialog = WaitForWindow(L"Buscar");
            Type(L"total pagina");
            WaitUntil("the text",
                      [&] { return TextOf(Children(dialog, WC_EDITW).at(0)) == L"total pagina"; });
            Screenshot("find.png");
            Press(VK_RETURN);
            WaitUntilGone(dialog);
        });
    }
    WaitUntil("the highlight", [&] { return Capture(Canvas()).Count(kBlue) > blue + 300; });
    Screenshot("found.png");
    Press(VK_F3);
    EXPECT_EQ(PageBox(), L"2 de 6");
    Press(VK_RETURN);
    EXPECT_EQ(PageBox(), L"3 de 6");

    // Has to be announced before the search that brings the box. Its text shows that the dialog
    // kept the words of the first search: the script below types none, and ticks the case box,
    // under which the lower-case words are not found.
    boxes.Expect(L"No se encontró:\r\ntotal pagina");
    {
        Meanwhile user([] {
            Press(VK_F2);
            const HWND dialog = WaitForWindow(L"Buscar");
            Click(Child(dialog, L"Coincidir mayúsculas y minúsculas"));
            Click(Child(dialog, L"Buscar"));
            WaitUntilGone(dialog);
        });
    }

    boxes.Expect(L"No existe la página número 7");
    GoTo(L"7");
    GoTo(L"5");
    EXPECT_EQ(PageBox(), L"5 de 6");
    EXPECT_EQ(control.unloads, 0);
}

// As a name pasted from a system that sends the accent apart from its letter.
TEST_F(Preview, TheFindBoxComposesWhatTheUserTypes) {
    control.Call("ConfigurarEmpresa", L"Empresa", L"");
    control.Call("Inicializa", false);
    control.Call("Reporte_Nombre", L"LIBRO MAYOR");
    control.Call("PrnLf", L"Pedido de Ana Ruiz");
    control.Call("FF");
    control.Call("PrnLf", L"Pedido de Jose\u0301 Pe\u0301rez");
    control.Call("EndDoc");
    Find();
    const size_t blue = Capture(Canvas()).Count(kBlue);
    {
        Meanwhile user([] {
            Press('F', VK_CONTROL);
            const HWND dialog = WaitForWindow(L"Buscar");
            Type(L"jose\u0301 pe\u0301rez");
            // Twelve characters, with the two accents counted apart; composed it would be ten. The
            // box thus still holds the text as typed, and the composing comes after VK_RETURN.
            WaitUntil("the text", [&] { return TextOf(Children(dialog, WC_EDITW).at(0)).size() == 12; });
            Press(VK_RETURN);
            WaitUntilGone(dialog);
        });
    }
    EXPECT_EQ(PageBox(), L"2 de 2");
    WaitUntil("the highlight", [&] { return Capture(Canvas()).Count(kBlue) > blue + 100; });
    Screenshot("found_composed.png");
}

// A zoom of the host's that is no number or leaves no page, or a line too long for any paper: the view
// cannot be measured, the user's moves go nowhere, and the host goes on.
TEST_F(Preview, AViewThatCannotBeMeasuredMovesNothingAndTheHostGoesOn) {
    Field word(L"abc"), negative(-1.5);
    // Each writes the first page. Each routine that cannot measure the view gives the error of the title.
    const struct {
        std::function<void()> setUp;
        const wchar_t* title;
        bool zoomMends;
    } cases[] = {
        {[&] {
             control.PutRef("Zoom", word.AsValue());
             control.Call("PrnLf", L"uno");
         },
         L"VelmoraPrinter  13", true},
        {[&] {
             control.PutRef("Zoom", negative.AsValue());
             control.Call("PrnLf", L"uno");
         },
         L"VelmoraPrinter  6", true},
        {[&] {
             control.Call("ConfigurarPagina", -1, -1, vbPapelAutomatico);
             control.Call("PrnLf", std::wstring(25'400'000, L'x'));
         },
         L"VelmoraPrinter  6", false},
    };
    int unloads = 0;
    for (const auto& [setUp, title, zoomMends] : cases) {
        control.Call("ConfigurarEmpresa", L"Empresa", L"");
        control.Call("Inicializa", false);
        control.Call("Reporte_Nombre", L"LIBRO MAYOR");
        setUp();
        for (int page = 2; page <= 3; ++page) {
            control.Call("FF");
            control.Call("PrnLf", L"abc");
        }
        // The list keeps the boxes of the earlier cases, so this one's begin here: four as the
        // preview opens, two for the search and two for VK_F3, the eight that are counted below.
        const size_t seen = boxes.Seen().size();
        // As the preview opens, then for the search and the next hit.
        for (const wchar_t* routine :
             {L"PAGINOR.PreviewPagina.60", L"PAGINOR.PreviewDraw.10", L"PREVIEW.Form_Resize.10",
              L"PAGINOR.SetScrollBar.10", L"PAGINOR.PreviewPagina.60", L"PAGINOR.PreviewDraw.10",
              L"PAGINOR.PreviewPagina.60", L"PAGINOR.PreviewDraw.10"})
            boxes.Expect(routine, IDCANCEL);
        control.Call("EndDoc");
        Find();
        {
            Meanwhile user([] {
                Press('F', VK_CONTROL);
                const HWND dialog = WaitForWindow(L"Buscar");
                Type(L"abc");
                WaitUntil("the text", [&] { return TextOf(Children(dialog, WC_EDITW).at(0)) == L"abc"; });
                Press(VK_RETURN);
                WaitUntilGone(dialog);
            });
        }
        for (const WORD key : {VK_F3, VK_DOWN, VK_NEXT, VK_END, VK_RIGHT, VK_HOME}) Press(key);
        for (const Button button : {kNext, kLast, kPrevious}) ClickButton(button);
        GoTo(L"3");
        Screenshot("unmeasured_" + std::to_string(unloads) + ".png");
        EXPECT_EQ(ScrollPosition(1), 0);
        EXPECT_EQ(control.Call("Pagina_Contador").Int(), 3);

        // A zoom that can be measured shows the report again, unless its paper cannot be.
        control.Put("Zoom", 100);
        control.Call("Preview_PaginaNo", 3);
        EXPECT_EQ(PageBox(), L"3 de 3");
        // Blue on the canvas stands for a sheet that is drawn. In the third case the line is what
        // cannot be measured, so a zoom of 100 changes nothing and no blue is expected.
        EXPECT_EQ(Capture(Canvas()).Count(kBlue) > 0, zoomMends);
        const auto shown = boxes.Seen();
        ASSERT_EQ(shown.size(), seen + 8);
        for (size_t box = seen; box < shown.size(); ++box) EXPECT_EQ(shown[box].title, title);
        EXPECT_EQ(control.unloads, unloads);
        Close(window);
        WaitUntilGone(window);
        EXPECT_EQ(control.unloads, ++unloads);
    }
}

TEST_F(Preview, AJumpMakesItsPageCurrentAndEveryZoomKeepsIt) {
    OpenNumbered(300);
    GoTo(L"150");
    const Place read{L"150 de 300", 150};
    EXPECT_EQ(Current(), read);
    EXPECT_EQ(Offered(), L"150");
    for (const int zoom : {250, 50, 175, 100}) {
        control.Put("Zoom", zoom);
        Pump();
        EXPECT_EQ(Current(), read) << zoom;
        Screenshot("zoom_" + std::to_string(zoom) + ".png");
    }
    for (const Button button : {kMinus, kPlus, kHeight, kWidth, kFull}) {
        ClickButton(button);
        EXPECT_EQ(Current(), read) << button;
        if (button == kHeight) Screenshot("height.png");
    }
    ClickButton(kNext);
    EXPECT_EQ(Current(), Place(L"151 de 300", 151));
    GoTo(L"150");
    ClickButton(kPrevious);
    EXPECT_EQ(Current(), Place(L"149 de 300", 149));

    // Below the page before it, which fills the view as it grows.
    control.Put("Zoom", 50);
    ClickButton(kLast);
    for (int i = 0; i < 7; ++i) ClickButton(kPlus);
    EXPECT_EQ(Current(), Place(L"300 de 300", 300));
    Screenshot("last_250.png");
}

TEST_F(Preview, PageDownTurnsOneScreenAndTheArrowsOneLineHoweverLongTheReport) {
    const struct {
        WORD forward, back;
        const char* name;
    } keys[] = {{VK_NEXT, VK_PRIOR, "turned_"}, {VK_DOWN, VK_UP, "down_"}};
    for (const auto& [forward, back, name] : keys) {
        // Filled by the 289-page report and then compared with the long one's views, so the short
        // report has to come first; the other way round at() would throw.
        std::vector<Pixels> moved;
        std::vector<int> pages;
        for (const int count : {289, 19231}) {
            OpenNumbered(count);
            const Pixels top = Capture(Canvas());
            for (int i = 0; i < 10; ++i) {
                Press(forward);
                if (count == 289) {
                    moved.push_back(Capture(Canvas()));
                    pages.push_back(control.Get("Pagina_Pos").Int());
                } else {
                    // The same views in both reports: a step worked out as a share of the bar's
                    // range would come out different with 19231 pages.
                    EXPECT_TRUE(Capture(Canvas()) == moved.at(i)) << name << i;
                    EXPECT_EQ(control.Get("Pagina_Pos").Int(), pages.at(i)) << name << i;
                }
            }
            Screenshot(name + std::to_string(count) + ".png");
            for (int i = 0; i < 10; ++i) Press(back);
            EXPECT_EQ(control.Get("Pagina_Pos").Int(), 1) << name;
            EXPECT_TRUE(Capture(Canvas()) == top) << name << count;
            Close(window);
        }
        EXPECT_FALSE(moved.front() == moved.back()) << name;
        // Ten screens go over several pages, and ten lines stay within the first.
        EXPECT_TRUE(forward == VK_NEXT ? pages.back() > 5 : pages.back() == 1) << name << pages.back();
    }
}

TEST_F(Preview, AtTheLargestZoomEveryColumnOfTheLongestReportComesIntoView) {
    PutSetting(L"Zoom", L"250");
    std::vector<Pixels> across;
    std::vector<int> ranges;
    for (const int count : {289, 99999}) {
        OpenNumbered(count);
        const int most = LastScrollPosition(0);
        ranges.push_back(most);
        size_t seen = 0;
        for (int i = 1; i <= most + 5; ++i) {
            Press(VK_RIGHT);
            // Captures are taken at one press in ten and at the last. With `most` at 112 there are
            // 117 presses and 13 captures: at 5, 15 and so on to 115, then at 117.
            if (i % 10 != 5 && i != most + 5) continue;
            if (count == 289) {
                across.push_back(Capture(Canvas()));
            } else {
                EXPECT_TRUE(Capture(Canvas()) == across.at(seen++)) << i;
            }
        }
        EXPECT_EQ(ScrollPosition(0), most);
        Screenshot("right_" + std::to_string(count) + ".png");
        Close(window);
    }
    EXPECT_EQ(ranges.front(), ranges.back());
    EXPECT_GT(ranges.back(), 100);
}

TEST_F(Preview, TheLargestFontShowsAtEveryZoomWithNoBox) {
    control.Call("ConfigurarEmpresa", L"EMPRESA", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarEncabezado", vbEncabezadoNinguno);
    control.Call("Prn", L"antes");
    control.Call("LF");
    control.Call("Font", L"Arial", 1638.0);
    control.Call("Prn", L"W");
    control.Call("FontReset");
    control.Call("Prn", L"después");
    control.Call("LF");
    control.Call("Prn", L"fin");
    control.Call("EndDoc");
    window = WaitForWindow(L"Impresión a pantalla");
    Activate(window);
    for (const int zoom : {250, 200, 100, 50}) {
        control.Put("Zoom", zoom);
        Press(VK_DOWN);
        Press(VK_UP);
        Screenshot("font_" + std::to_string(zoom) + ".png");
    }
    EXPECT_THAT(boxes.Seen(), ElementsAre());
}

TEST_F(Preview, AReportThatFilledThePageStoreEndsAtItsLastPage) {
    FillThePageStore(control, true);
    control.Call("show");
    window = WaitForWindow(L"Impresión a pantalla");
    Activate(window);
    Press(VK_END);
    EXPECT_EQ(PageBox(), L"99999 de 99999");
    EXPECT_EQ(control.Get("Pagina_Pos").Int(), 99999);
    Screenshot("last.png");
    ClickButton(kHeight);
    EXPECT_EQ(Current(), Place(L"99999 de 99999", 99999));
    Screenshot("last_fitted.png");

    boxes.Expect(L"No existe la página número 100000 en esta impresión.");
    EXPECT_THAT(GoTo(L"100000"), ElementsAre(L"Página:", L"de 99999"));
    EXPECT_EQ(PageBox(), L"99999 de 99999");
}

TEST_F(Preview, TheMenusReachTheControl) {
    Open();
    {
        Meanwhile user([&] {
            Press('D', VK_MENU);
            WaitUntil("the menu", [] { return IsWindowVisible(FindWindowW(L"#32768", nullptr)); });
            Screenshot("menu.png");
            Press('S');
        });
    }
    WaitUntil("the second page", [&] { return PageBox() == L"2 de 6"; });

    const HMENU exports = GetSubMenu(GetSubMenu(GetMenu(window), 0), 4);
    {
        Meanwhile user([&] {
            // Posted, not sent: SendMessageW would not return until the dialog is over, and the
            // script could not go on to answer it.
            PostMessageW(window, WM_COMMAND, GetMenuItemID(exports, 5), 0);
            AnswerSaveDialog(L"");
        });
    }
    boxes.Expect(L"No se encontró calculadora.");
    Activate(window);
    Press(VK_F4);
}

TEST_F(Preview, TheUserReadsWhileTheHostWritesAndClosingStopsIt) {
    control.Call("ConfigurarEmpresa", L"Empresa", L"");
    control.Call("Inicializa", true);
    control.Call("Reporte_Nombre", L"LIBRO MAYOR");
    {
        Meanwhile user([&] {
            Find();
            WaitUntil("three pages", [&] {
                int pages = 0;
                return swscanf(PageBox().c_str(), L"1 de %d", &pages) == 1 && pages >= 3;
            });
            ClickButton(kNext);
            WaitUntil("the second page", [&] { return PageBox().starts_with(L"2 de "); });
            const HWND sign = Children(window, WC_STATICW).at(0);
            // Waits for it to go first: seeing it at once could be its first showing, while this
            // proves that it comes back.
            WaitUntil("the sign to go", [&] { return !IsWindowVisible(sign); });
            WaitUntil("the sign to come", [&] { return IsWindowVisible(sign); });
            Screenshot("writing.png");
            Press(VK_ESCAPE);
        });
        // The host writes on this thread until the script's VK_ESCAPE sets Cancelar; the loop has
        // no other end.
        for (int line = 1; !control.Get("Cancelar").Bool(); ++line)
            control.Call("PrnLf", std::to_wstring(line));
    }
    control.Call("EndDoc");
    Pump();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(control.unloads, 1);
}

TEST_F(Preview, OutlivesItsHostsReferenceAndMayBeFollowedFromItsEvent) {
    Open();
    // Runs inside the unload event of the closing preview. The count keeps it to the first close;
    // otherwise the closing below would start yet another report.
    control.onUnload = [&] {
        if (control.unloads == 1) WriteLedger(control, {.pages = 2, .preview = true});
    };
    Press(VK_ESCAPE);
    Find();
    // The host lets go while the second preview is open, and the window has to go on working and
    // still raise its unload.
    control.Release();
    ClickButton(kNext);
    EXPECT_EQ(PageBox(), L"2 de 2");
    Close(window);
    EXPECT_EQ(control.unloads, 2);
}

TEST_F(Preview, EveryButtonShowsItsTip) {
    Open();
    const HWND tips = Tips();
    for (const auto& [place, tip] : kTips) {
        Hover(Toolbar(), Centre(place));
        WaitUntil("the tip " + ToUtf8(tip), [&] { return IsWindowVisible(tips) && TextOf(tips) == tip; });
        if (place == kLast) Screenshot("tip.png");
    }
}

TEST_F(Preview, TipsAreAnsweredWithinTheBufferThatTheyAreAskedFor) {
    Open();
    for (int place = 0; place < kButtons; ++place) {
        const std::wstring tip = TipAt(place);
        for (const int capacity : {static_cast<int>(kBuffer), 4, 1, 0}) {
            EXPECT_EQ((InfoTip<NMTBGETINFOTIPW, wchar_t>(TBN_GETINFOTIPW, place, capacity)),
                      Answered(tip, capacity))
                << place << ' ' << capacity;
            EXPECT_EQ((InfoTip<NMTBGETINFOTIPA, char>(TBN_GETINFOTIPA, place, capacity)),
                      Answered(ToAnsi(tip), capacity))
                << place << ' ' << capacity;
        }
        EXPECT_EQ(DisplayInfo<NMTTDISPINFOW>(TTN_GETDISPINFOW, place), tip) << place;
        EXPECT_EQ(DisplayInfo<NMTTDISPINFOA>(TTN_GETDISPINFOA, place), ToAnsi(tip)) << place;
    }
}

TEST_F(Preview, OpeningAndClosingLeaksNothing) {
    const auto openAndClose = [&](const std::function<void()>& whileOpen) {
        Open(1);
        ClickButton(kMinus);
        ClickButton(kPlus);
        whileOpen();
        Close(window);
    };
    // Goes unmeasured, so that what is created once and kept does not count as a leak.
    openAndClose([] {});
    const int gdi = GdiObjects(), user = UserObjects();
    openAndClose([&] {
        EXPECT_GT(GdiObjects(), gdi + 5);
        EXPECT_GT(UserObjects(), user + 5);
    });
    // Thirteen openings follow the count, the one above and these twelve. One object lost at each
    // would add 13 and go beyond the limit, while up to 11 pass as the system's.
    constexpr int kTimes = 12;
    for (int i = 0; i < kTimes; ++i) openAndClose([] {});
    // The system's own caches may take a few.
    EXPECT_LT(GdiObjects(), gdi + kTimes);
    EXPECT_LT(UserObjects(), user + kTimes);
}

}  // namespace
}  // namespace velmora::e2e
