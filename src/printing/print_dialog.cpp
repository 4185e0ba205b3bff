/*
 * Asks how a report is to be printed and keeps the answers in its members: page range, copies, odd
 * or even pages, and duplex. Load fills the form from the saved settings, and Accept saves the
 * settings, reads the numbers and checks duplex before it closes. `Reporte_Cancelado` becomes
 * false only when all of that has succeeded, so leaving in another way does not count as
 * acceptance.
 */
#include "printing/print_dialog.h"

#include <algorithm>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/variant.h"
#include "document/page_store.h"
#include "platform/platform.h"
#include "printing/code_editor.h"

namespace velmora {
namespace {

constexpr const char* kModule = "Impresoras_Rango";
constexpr const wchar_t* kLinesSetting = L"LPI";
constexpr int16_t kMostCopies = 9;

}  // namespace

void Impresoras_Rango::Load(FieldView& view) {
    constexpr Routine routine{kModule, "Form_Load"};
    m_view = &view;
    const SavedChoices saved = SavedChoices::Read();
    view.SetEntries(Field::LinesPerInch, {L"6", L"8"});
    // Any setting other than "6", a missing one included, selects 8.
    view.Select(Field::LinesPerInch, InfoGet(kLinesSetting) == L"6" ? 0 : 1);
    if (saved.textMode) view.Check(Field::TextMode);
    // Brings the model list and the Properties button into line with the box just set.
    Check3_Click();
    view.SetText(Field::Copies, L"1");
    view.Check(Field::AllPages);
    // The order is a contract: ReadNumbers hands on the entry's position, 0 for the interval, 1
    // for odd and 2 for even pages.
    view.SetEntries(Field::PrintOnly, {L"El intervalo", L"Páginas Impares", L"Páginas Pares"});
    view.Select(Field::PrintOnly, 0);

    // Printers and models load in separate steps; if the printers fail, the models are not tried.
    if (!routine.Step(10, [&] { LoadPrinters(saved.printer); })) return;
    routine.Step(20, [&] { LoadModels(saved.model); });
}

void Impresoras_Rango::LoadPrinters(const std::wstring& saved) {
    std::vector<std::wstring> names;
    for (const InstalledPrinter& printer : g_platform.printers->Installed()) names.push_back(printer.name);
    m_view->SetEntries(Field::Printer, names);

    // When no printer is found the empty one stands in: the port is blank, and an entry is
    // selected only if its name matches.
    const InstalledPrinter chosen = m_state.PrinterFor(saved).value_or(InstalledPrinter{});
    const auto entry = std::ranges::find(names, chosen.name);
    if (entry != names.end()) m_view->Select(Field::Printer, static_cast<int>(entry - names.begin()));
    m_view->SetText(Field::Port, chosen.port);
}

void Impresoras_Rango::LoadModels(const std::wstring& saved) {
    m_state.models.GetPrinters();
    ListModels(*m_view, m_state.models, saved);
}

void Impresoras_Rango::Click(Field field) {
    switch (field) {
        case Field::Properties: return Command1_Click();
        case Field::Accept: return Command2_Click();
        case Field::Cancel: return m_view->Close();
        case Field::TextMode: return Check3_Click();
        default: return;
    }
}

// Typing a page number switches the choice from all pages to a range.
void Impresoras_Rango::Change(Field box) {
    if (box == Field::FirstPage || box == Field::LastPage) m_view->Check(Field::SomePages);
}

void Impresoras_Rango::GotFocus(Field field) {
    if (field == Field::Copies) m_view->SelectText(field);
}

// Escape closes the form from Accept and Cancel, Properties ignores keys, and the other fields
// leave theirs to KeyPress.
void Impresoras_Rango::Key(Field field, int& key) {
    if (field == Field::Accept || field == Field::Cancel) {
        if (key == kEscapeKey) m_view->Close();
    } else if (field != Field::Properties) {
        KeyPress(key);
    }
}

void Impresoras_Rango::Check3_Click() {
    const bool textMode = m_view->IsChecked(Field::TextMode);
    m_view->Enable(Field::Model, textMode);
    m_view->Enable(Field::Properties, textMode);
}

void Impresoras_Rango::Command1_Click() {
    Routine{kModule, "Command1_Click"}.Step(10, [&] {
        // The editor works on the same table that LoadModels filled, so a model saved there is in
        // this dialog's table too.
        Impresoras editor(m_state.models);
        g_platform.printWindows->ShowCodeEditor(editor);
    });
}

void Impresoras_Rango::Command2_Click() {
    // Comes first, so the choices are remembered even if a number cannot be read or duplex is
    // refused.
    SaveSettings();
    if (!Routine{kModule, "Command2_Click"}.Step(10, [&] { ReadNumbers(); })) return;

    const bool duplexWanted = m_view->IsChecked(Field::Duplex);
    Duplex = duplexWanted && SupportsDuplex();
    // Leaves the form open, so that the user can clear the box or choose another printer.
    if (duplexWanted && !Duplex) return;
    Reporte_Cancelado = false;
    m_view->Close();
}

void Impresoras_Rango::SaveSettings() {
    InfoPut(kPrinterSetting, m_view->Text(Field::Printer));
    InfoPut(kTextModeSetting, m_view->IsChecked(Field::TextMode) ? L"1" : L"0");
    InfoPut(kModelSetting, m_view->Text(Field::Model));
    InfoPut(kLinesSetting, m_view->Selection(Field::LinesPerInch) == 0 ? L"6" : L"8");
}

// All pages become the range from 1 to `kMaxPages`, whatever the page boxes hold.
void Impresoras_Rango::ReadNumbers() {
    const bool all = m_view->IsChecked(Field::AllPages);
    HOJAINI = all ? 1 : ToLong(Val(m_view->Text(Field::FirstPage)));
    HOJAFIN = all ? kMaxPages : ToLong(Val(m_view->Text(Field::LastPage)));
    const double copies = ToDouble(ToAnsi(m_view->Text(Field::Copies)), g_platform.locale->Symbols());
    // Keeps the copies between 1 and 9: 0 becomes 1 and 20 becomes 9.
    COPIAS = std::clamp<int16_t>(ToInteger(copies), 1, kMostCopies);
    IMPRIMIRSOLO = ToInteger(m_view->Selection(Field::PrintOnly));
}

// A printer that is not found, one without duplex and one that raises an error all end in the same
// message and false.
bool Impresoras_Rango::SupportsDuplex() {
    try {
        const auto printer = m_state.PrinterFor(m_view->Text(Field::Printer));
        if (printer && g_platform.printers->SupportsDuplex(*printer)) return true;
    } catch (const Error&) {
        // A printer that cannot be asked is treated as one that refuses.
    }
    MsgBox(L"La impresora no soporta impresión dúplex.", BoxStyle::Information, L"Impresoras");
    return false;
}

}  // namespace velmora
