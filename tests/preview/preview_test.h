// A control whose report is shown in the fake window, with a canvas of 1000 × 700 pixels.
#pragma once

#include <algorithm>

#include "preview/preview.h"
#include "support/core_test.h"

namespace velmora {

class PreviewTest : public ControlTest {
protected:
    using Texts = std::vector<std::string>;

    // At real size a letter page's text starts here.
    static constexpr int32_t kLeft = 68 + 24;
    static constexpr int32_t kTop = 16;
    static constexpr int32_t kRow = 12;

    // A report without a header, or with the automatic one.
    void BeginPlain() {
        control.Inicializa(false, false);
        control.ConfigurarEncabezado(vbEncabezadoNinguno);
    }
    void BeginHeaded() { control.Inicializa(false, false); }

    // Shows pages that hold exactly these texts.
    void Show(const Texts& pages, const std::string& footer = {}) {
        PageStore store;
        for (const std::string& page : pages) store.Add(page, footer);
        report().AdoptPages(std::move(store));
        control.show();
    }
    void ShowPlain(const Texts& pages) {
        BeginPlain();
        Show(pages);
    }
    void ShowPages(size_t count) { ShowPlain(Texts(count, "x")); }

    FakePreviewView& window() { return previewWindows.Window(); }
    FakeSurface& canvas() { return *window().canvas; }
    const PreviewDisplay& display() { return window().display; }

    void Key(int code, int shift = 0) { window().User()->Form_KeyDown(code, shift); }
    // Types the text into the find dialog and presses Enter.
    void Search(const std::wstring& text) {
        previewWindows.inDialog = [&](FakeDialog& dialog) {
            dialog.text = text;
            dialog.caret = text.size();
            dialog.user->TextKeyDown(kKeyEnter);
            stayedOpen = dialog.loaded;
        };
        Key(kKeyF2);
        previewWindows.inDialog = nullptr;
    }
    void Click(std::string_view button) { window().User()->Tools_ButtonClick(button); }

    // The first run drawn with that text.
    FakeSurface::Run Drawn(std::string_view text) {
        const auto run = std::ranges::find(canvas().runs, text, &FakeSurface::Run::text);
        if (run != canvas().runs.end()) return *run;
        ADD_FAILURE() << "not drawn: " << text;
        return {};
    }

    Texts AllDrawn() {
        Texts texts;
        for (const auto& run : canvas().runs) texts.push_back(run.text);
        return texts;
    }

    std::vector<PixelRect> Sheets() {
        std::vector<PixelRect> sheets;
        for (const auto& [area, colour] : canvas().fills) {
            if (colour == kWhite) sheets.push_back(area);
        }
        return sheets;
    }

    // Whether the find dialog was still open after the last search.
    bool stayedOpen = false;
};

}  // namespace velmora
