// The printing-progress window.
#include "win32/forms/form.h"
#include "win32/forms/print_forms.h"

namespace velmora {
namespace {

enum { kPagina = 100, kReporte, kImpresora, kCommand1 };

constexpr Control kControls[] = {
    {kPagina, Kind::Label, L"", {120, 195, 6360, 255}, kCentred},
    {kReporte, Kind::Label, L"", {120, 525, 6360, 405}, kCentred, SS_NOPREFIX},
    {kImpresora, Kind::Label, L"", {120, 945, 6360, 255}, kCentred, SS_NOPREFIX},
    {kCommand1, Kind::Button, L"&Cancelar", {2700, 1335, 1200, 360}},
};

class ProgressForm : public Form, public PrintProgress {
public:
    explicit ProgressForm(std::function<void()> cancel)
        : Form({"Impresora_Imprimiendo", L"Generando Impresión", 6600, 1845}, kControls),
          m_cancel(std::move(cancel)) {}

    void SetLine(Line line, const std::wstring& text) override {
        const int label = kPagina + static_cast<int>(line);
        SetText(label, text);
        if (Window()) UpdateWindow(Item(label));
    }

    void Show() override { ShowModeless(); }

    void BringToFront() override {
        // Behind a dialog it stays; and it never takes the keyboard, whose next blank would press its button.
        if (IsWindowEnabled(Window())) {
            SetWindowPos(Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }

private:
    void OnClick(int) override { m_cancel(); }

    // A host that abandons its report never closes this window, so the user must be able to.
    void OnClose() override {
        m_cancel();
        Unload();
    }

    std::function<void()> m_cancel;
};

}  // namespace

std::unique_ptr<PrintProgress> PrintForms::NewProgress(std::function<void()> cancel) {
    return std::make_unique<ProgressForm>(std::move(cancel));
}

}  // namespace velmora
