// The window's life: opening, layout, commands, closing, and what may happen in between.
#include "common/file.h"
#include "preview_test.h"

namespace velmora {
namespace {

// Closing is judged by host->unloadEvents, and queue.waiting scripts what happens at successive
// yields of the host, a null entry being a yield where nothing happens.
class PreviewWindow : public PreviewTest {
protected:
    void WritePage(const std::string& text = "x") {
        Line(text);
        control.FF();
    }

    // Leaves a line written but the document not ended, so the caller's EndDoc decides when this
    // report takes over the window.
    static std::shared_ptr<HostedControl> AnotherControl() {
        auto other = std::make_shared<HostedControl>();
        other->control.ConfigurarEmpresa("OTRA");
        other->control.Inicializa(false, false);
        other->control.Report()->Prn("otra");
        other->control.Report()->LF();
        return other;
    }
};

TEST_F(PreviewWindow, NoWindowIsMadeForAReportThatNobodyLooksAt) {
    control.Inicializa(true, false);
    control.ConfigurarDirectoArchivo();
    WritePage();
    control.EndDoc();
    control.SetFocus();
    control.Preview_PaginaNo(1);
    EXPECT_THAT(previewWindows.made, IsEmpty());
    EXPECT_EQ(control.Pagina_Pos(), 1);

    // With no window open, nothing but the test may hold the control: resetting host must destroy
    // it at once, without the unload event.
    const std::weak_ptr<HostedControl> released = host;
    host->onUnload = [] { ADD_FAILURE() << "a hidden preview goes in silence"; };
    host.reset();
    EXPECT_TRUE(released.expired());
}

TEST_F(PreviewWindow, ThePageBoxIsRightFromTheMomentAReportShows) {
    // The shorter report comes second, so a count left over from the first would show as 3 instead
    // of 2.
    for (const size_t pages : {3, 2}) {
        std::wstring box;
        // The first yield comes before the report shows.
        queue.waiting = {nullptr, [&] { box = display().txtPage; }};
        ShowPages(pages);
        EXPECT_EQ(box, L"1 de " + std::to_wstring(pages));
    }
}

TEST_F(PreviewWindow, TheLayoutFollowsTheWindow) {
    ShowPages(1);
    EXPECT_EQ(display().caption, L"Impresión a pantalla");
    window().ResizeCanvas({583, 400});
    // The canvas of 583 x 400 starts 28 down, and the scroll bars, 17 thick, lie outside it: HS
    // from 428 to 445, VS from 583 to 600.
    const PreviewLayout& layout = window().layout;
    EXPECT_EQ(layout.picPreview, (PixelRect{0, 28, 583, 428}));
    EXPECT_EQ(layout.HS, (PixelRect{0, 428, 583, 445}));
    EXPECT_EQ(layout.VS, (PixelRect{583, 28, 600, 428}));
    EXPECT_EQ(std::pair(layout.signTextLeft, layout.signPictureLeft), std::pair(498, 568));

    // A resize while minimized leaves the canvas as it was. Once restored, a size too small is
    // raised to an outer height of 133, which gives the canvas 43.
    window().metrics.minimized = true;
    window().ResizeCanvas({10, 10});
    EXPECT_EQ(canvas().size, (PixelSize{583, 400}));
    window().metrics.minimized = false;
    window().ResizeCanvas({10, 10});
    EXPECT_EQ(std::pair(window().metrics.outer.height, canvas().size.height), std::pair(133, 43));
}

TEST_F(PreviewWindow, EveryWayOfClosingRaisesTheEventOnce) {
    const std::function<void()> ways[] = {[&] { Key(kKeyEscape, kShiftKey); }, [&] { Click("Exit"); },
                                          [&] { window().User()->MenuClick(MenuArray::mnuArchivo, 9); },
                                          [&] { window().User()->UnloadThis(); }};
    int events = 0;
    for (const auto& close : ways) {
        ShowPages(1);
        close();
        // unloadEvents is not reset between the ways, so it must run 1, 2, 3, 4; an event raised
        // twice or not at all breaks the count.
        EXPECT_EQ(std::tuple(host->unloadEvents, control.Cancelar(), previewWindows.IsOpen()),
                  std::tuple(++events, true, false));
    }
    control.show();
    EXPECT_THAT(AllDrawn(), ElementsAre("x"));
}

TEST_F(PreviewWindow, KeysNeedTheirModifiers) {
    ShowPages(1);
    const struct {
        int key, shift;
        Texts opened;
    } cases[] = {{'F', kCtrlKey, {"find"}},       {'B', kCtrlKey, {"find"}},   {'L', 0, {"find"}},
                 {'S', kAltKey, {"find"}},        {'I', kShiftKey, {"go to"}}, {'F', 0, {}},
                 {'F', kCtrlKey | kShiftKey, {}}, {'L', kShiftKey, {}},        {kKeyF4, kAltKey, {}}};
    for (const auto& c : cases) {
        Key(c.key, c.shift);
        // The list is emptied at each case, so a dialog opened by one key cannot count for the
        // next.
        EXPECT_EQ(std::exchange(previewWindows.dialogs, {}), c.opened) << c.key;
    }
}

TEST_F(PreviewWindow, TheCalculatorIsStartedOnceAndAgainWhenItHasGone) {
    ShowPages(1);
    Key(kKeyF4);
    EXPECT_THAT(messages.Take(), ElementsAre(L"No se encontró calculadora."));

    File(L"quicktally.exe", File::Mode::Create).Close();
    Key(kKeyF4);
    Key(kKeyF4);
    EXPECT_THAT(previewWindows.started, ElementsAre(L"./quicktally.exe"));
    EXPECT_EQ(previewWindows.taskActivations, 1);
    // While the program is listed as running, F4 activates its task; with the list empty, the next
    // press starts it again.
    previewWindows.running.clear();
    Key(kKeyF4);
    EXPECT_EQ(previewWindows.started.size(), 2u);
}

TEST_F(PreviewWindow, InTheBackgroundTheUserReadsWhileTheHostWrites) {
    control.Inicializa();
    control.ConfigurarImpresion(false, false, true, false);
    control.LetZoom(int16_t{50});
    WritePage("uno");
    WritePage("dos");
    EXPECT_EQ(display().txtPage, L"1 de 2");
    EXPECT_GT(Drawn("dos").y, Drawn("uno").y);

    // At each tick the text flips, while the last number steps by 32 and returns to 0 after 64.
    for (const auto& sign :
         {PrintingSign{true, false, 0}, {true, true, 32}, {true, false, 64}, {true, true, 0}}) {
        window().User()->PrnTimer_Timer();
        EXPECT_EQ(display().sign, sign);
    }

    // The scroll unit changes on the way, and no page break draws.
    for (int page = 3; page <= 100; ++page) WritePage(std::to_string(page));
    control.Preview_PaginaNo(90);
    // Taken before 3900 more pages arrive: the count of drawings must not move meanwhile, and the
    // redraw at the end must find page 90 at the same height.
    const auto [y, drawings] = std::pair(Drawn("90").y, canvas().drawings);
    for (int page = 101; page <= 4000; ++page) WritePage();
    EXPECT_EQ(canvas().drawings, drawings);
    control.EndDoc();
    control.PreviewDraw();
    EXPECT_EQ(Drawn("90").y, y);
    EXPECT_FALSE(display().sign.PrnTimer || display().sign.Text1);
    EXPECT_EQ(previewWindows.made.size(), 1u);
}

TEST_F(PreviewWindow, ClosingAtAnyYieldStopsTheHostForGood) {
    for (const int pages : {0, 2}) {
        // Escape is tried at sixteen successive yields. If the report is finished before the
        // chosen one, closed stays false, and the window must still be open with no event raised.
        for (size_t yield = 0; yield < 16; ++yield) {
            control.Inicializa();
            host->unloadEvents = 0;
            bool closed = false;
            queue.waiting.assign(yield, nullptr);
            queue.waiting.push_back([&] {
                if ((closed = previewWindows.IsOpen())) Key(kKeyEscape);
            });
            for (int page = 0; page < pages; ++page) WritePage();
            Line("last");
            control.EndDoc();
            // The callback holds closed by reference, so one that was not reached must not outlive
            // this pass.
            queue.waiting.clear();

            EXPECT_EQ(std::pair(previewWindows.IsOpen(), host->unloadEvents), std::pair(!closed, int{closed}))
                << yield;
            if (previewWindows.IsOpen()) Key(kKeyEscape);
        }
    }
}

TEST_F(PreviewWindow, TheEventsHandlerMayShowTheNextReportAtAnyYield) {
    host->onUnload = [&] { ShowPlain({"next"}); };
    for (size_t yield = 0; yield < 4; ++yield) {
        ShowPages(1);
        control.Inicializa();
        queue.waiting.assign(yield, nullptr);
        queue.waiting.push_back([&] { Key(kKeyEscape); });
        // The host goes on with the report it was writing although the handler, run inside the
        // Escape, has started another. The remaining calls must not add text to the new report,
        // cancel it or bring back the printing sign.
        const auto first = control.Report();
        first->Prn("first");
        first->LF();
        first->FF();

        EXPECT_TRUE(previewWindows.IsOpen());
        EXPECT_FALSE(control.Cancelar() || display().sign.PrnTimer);
        EXPECT_THAT(AllDrawn(), ElementsAre("next"));
    }
}

TEST_F(PreviewWindow, AnythingMayHappenBehindAMessageBoxOfTheDrawing) {
    const std::function<void()> events[] = {[&] {
                                                window().ResizeCanvas({900, 700});
                                            },
                                            [&] { control.Inicializa(); }, [&] { Key(kKeyEscape); }};
    for (const auto& event : events) {
        messages.whileOpen = [&] {
            messages.whileOpen = nullptr;
            event();
        };
        ShowPlain({"a^77b"});
        EXPECT_THAT(messages.Take(), ::testing::Each(HasSubstr(L"77")));
        // After the resize the sheet of 864 is centred in 900, which leaves 18 at its left, and b
        // stands 24 + 6 further in, at 48.
        if (&event == events) {
            EXPECT_EQ(Drawn("b").x, (900 - 864) / 2 + 24 + 6);
        }
    }
    EXPECT_EQ(host->unloadEvents, 1);
}

TEST_F(PreviewWindow, AVisibleWindowKeepsItsControlAlive) {
    ShowPages(3);
    int events = 0;
    host->onUnload = [&] { ++events; };
    // Once host is emptied, the window is what keeps the control alive. The events are counted in
    // a local because the control, with its own counter, is gone after Escape.
    const std::weak_ptr<HostedControl> released = std::exchange(host, nullptr);
    Click("Last");
    EXPECT_EQ(display().txtPage, L"3 de 3");
    Key(kKeyEscape);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(released.expired());
}

TEST_F(PreviewWindow, TheThreadsWindowServesTheControlWhoseReportItShows) {
    ShowPlain({"uno", "dos"});
    const auto other = AnotherControl();
    Click("Next");
    EXPECT_EQ(Drawn("dos").y, kTop);

    other->control.EndDoc();
    Drawn("otra");
    // The window has let go of the first control, so host is its one owner again. Being replaced
    // raises no event: in the end the control on screen has 1 and the other 0.
    EXPECT_EQ(host.use_count(), 1);
    control.show();
    Drawn("dos");
    EXPECT_EQ(previewWindows.made.size(), 1u);
    Key(kKeyEscape);
    EXPECT_EQ(std::pair(host->unloadEvents, other->unloadEvents), std::pair(1, 0));
}

}  // namespace
}  // namespace velmora
