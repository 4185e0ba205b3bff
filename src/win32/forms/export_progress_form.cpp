/*
 * Shows a modeless progress window for an export to PDF or Word. Both kinds share one class and
 * one table of controls and differ only in their layout. The export drives the window through
 * ExportProgress; a click on the cancel button merely sets swCANCELAR, so whoever runs the export
 * has to look at that flag.
 */
#include "win32/forms/export_progress_form.h"

#include "win32/forms/form.h"

namespace velmora {
namespace {

enum { Label1 = 1, pb, Cancelar };

constexpr FormLayout kPdfLayout = {"EXPORTA_PDF", L"PDF Exportación", 5430, 2085};
constexpr FormLayout kWordLayout = {"EXPORTA_WORD", L"Word Exportación", 5430, 2085};

constexpr Control kControls[] = {
    {Label1, Kind::Label, L"", {120, 540, 5235, 255}},
    {pb, Kind::ProgressBar, L"", {120, 900, 5235, 375}},
    {Cancelar, Kind::Button, L"&Cancelar", {2100, 1560, 1335, 315}},
};

class ExportProgressForm : public ExportProgress, private Form {
public:
    explicit ExportProgressForm(const FormLayout& layout) : Form(layout, kControls) { ShowModeless(); }

    void SetCaption(const std::wstring& caption) override { Form::SetCaption(caption); }
    void SetLabel(const std::wstring& text) override { SetText(Label1, text); }
    void SetMaximum(int32_t maximum) override { m_maximum = maximum; }
    // Painting the bar takes far longer than exporting a page, so it moves by whole percents.
    void SetValue(int32_t value) override {
        // MulDiv rounds to the nearest: with a maximum of 300, a value of 1 gives 0 and a value of
        // 2 gives 1. The shown percent starts at -1, so a first value of 0 is painted too.
        const int percent = MulDiv(value, 100, m_maximum);
        if (std::exchange(m_percentShown, percent) != percent) SetProgress(pb, value, m_maximum);
    }
    void BringToFront() override {
        // Raises the window without activating it, so the keyboard focus stays where it is.
        if (Window()) SetWindowPos(Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

private:
    void OnClick(int id) override {
        if (id == Cancelar) Cancelar_Click();
    }
    void Cancelar_Click() { swCANCELAR = true; }

    int32_t m_maximum = 100;
    int m_percentShown = -1;
};

}  // namespace

std::unique_ptr<ExportProgress> ExportProgressForms::Show(Kind kind) {
    return std::make_unique<ExportProgressForm>(kind == Kind::EXPORTA_PDF ? kPdfLayout : kWordLayout);
}

}  // namespace velmora
