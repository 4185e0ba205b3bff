/*
 * Lets the user see, change and add the control codes of text-printer models, each code written as
 * byte values with dots between them. Activate reads the table and fills the list, and choosing a
 * model copies its codes into the boxes. Row 0 stands for a model still being entered, which
 * exists only in the boxes until it is saved. Saving parses the boxes into a copy of the table and
 * writes that copy to the file. Only after that does the copy replace the table that the caller
 * shares.
 */
#include "printing/code_editor.h"

#include <span>

#include "common/auxilor.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"

namespace velmora {
namespace {

constexpr const char* kModule = "Impresoras";
constexpr const wchar_t* kTitle = L"Control de impresión.";
constexpr double kLargestByte = 255;
constexpr const wchar_t* kChangedMeanwhile =
    L"Otro programa modificó PRINTER.CFG desde que se abrió esta ventana. "
    L"No se grabaron los cambios; cierre y vuelva a abrir para verlos.";

// Ties a box to the member that holds its code, so that SetPrinterInfo and ReadBoxes go through
// the same table. A code without an entry here would be neither shown nor saved.
struct CodeBox {
    Field box;
    CodeField REG_IMPRESORA::*code;
};

// The order matters: the first eight entries, from Cpi10 to WideOff, are the ones emptied for a
// new model. An entry added among them moves that boundary.
constexpr CodeBox kBoxes[] = {
    {Field::Cpi10, &REG_IMPRESORA::abyCPI10},
    {Field::Cpi12, &REG_IMPRESORA::abyCPI12},
    {Field::Cpi17, &REG_IMPRESORA::abyCPI17},
    {Field::Lpi6, &REG_IMPRESORA::abyLPI6},
    {Field::Lpi8, &REG_IMPRESORA::abyLPI8},
    {Field::Lpi10, &REG_IMPRESORA::abyLPI10},
    {Field::WideOn, &REG_IMPRESORA::abyDobleAncho},
    {Field::WideOff, &REG_IMPRESORA::abyDobleAncho_Cancela},
    {Field::BoldOn, &REG_IMPRESORA::abyBold},
    {Field::BoldOff, &REG_IMPRESORA::abyBold_Cancela},
    {Field::UnderlineOn, &REG_IMPRESORA::abyUnderline},
    {Field::UnderlineOff, &REG_IMPRESORA::abyUnderLine_Cancela},
};

// A new model starts with the bold and underline codes that were on the screen.
constexpr auto kBoxesEmptiedForNewModel = std::span(kBoxes).first<8>();

}  // namespace

// Table rows count from 1 and list entries from 0, so row 3 is entry 2. With no models nothing is
// selected, as there is no entry to select.
void ListModels(FieldView& view, const PrinterTable& table, std::wstring_view name) {
    std::vector<std::wstring> names;
    for (size_t row = 1; row <= table.g_byNumImpresorasTexto; ++row) {
        names.push_back(table.g_aImpresorasTexto[row].Name());
    }
    view.SetEntries(Field::Model, names);
    if (!names.empty()) view.Select(Field::Model, table.LastRowNamed(name) - 1);
}

std::wstring Printer_str(const CodeField& field) {
    std::wstring text;
    for (const char byte : field.Bytes()) {
        // Where `char` is signed, byte 255 would come out as -1 without the cast.
        text += (text.empty() ? L"" : L".") + std::to_wstring(static_cast<uint8_t>(byte));
    }
    return text;
}

// Reads "27.77" as the two bytes 27 and 77. The code is collected apart and assigned only at the
// end, which is what leaves the field as it was on a refusal. Empty text gives an empty code, and
// that is accepted.
bool Printer_byte(std::wstring_view text, CodeField& field) {
    std::vector<std::wstring_view> tokens = Split(text, L".");
    // A closing dot, as in "27.77.", leaves a blank last token that must not count as a value.
    if (Trim(tokens.back()).empty()) tokens.pop_back();

    std::string code;
    for (const std::wstring_view token : tokens) {
        const double value = Val(token);
        // A value above 255 ends the code without refusing it: "27.300.65" gives the single byte
        // 27.
        if (value > kLargestByte) break;
        if (value < 0 || code.size() == kMaxCodeBytes) return false;
        code += static_cast<char>(ToInteger(value));
    }
    field.Assign(code);
    return true;
}

void Impresoras::Activate() {
    Routine{kModule, "Form_Activate"}.Step(10, [&] {
        m_table.GetPrinters();
        ListModels(*m_view, m_table, InfoGet(kModelSetting));
        Combo1_Click();
    });
}

void Impresoras::Click(Field field) {
    switch (field) {
        case Field::Model: return Combo1_Click();
        case Field::Save: return Grabar_Click();
        case Field::Cancel: return Cancelar_Click();
        case Field::Exit: return m_view->Close();
        default: return;
    }
}

// Typing in a box arrives here, and SetPrinterInfo calls it too for each box that it rewrites.
void Impresoras::Change(Field box) {
    if (box != Field::Model) EnableButtons(true);
}

void Impresoras::GotFocus(Field field) {
    if (field == Field::Model) m_view->SetText(Field::Notice, L"");
}

void Impresoras::LostFocus(Field field) {
    if (field == Field::Model) Routine{kModule, "Combo1_LostFocus"}.Step(10, [&] { Combo1_LostFocus(); });
}

void Impresoras::Key(Field field, int& key) {
    if (field == Field::Save || field == Field::Cancel || field == Field::Exit) return;
    if (field == Field::Model && key == kEscapeKey) m_view->Close();
    KeyPress(key);
}

// A selection of -1 gives 0, the row of a new model; entry 0 gives row 1.
uint8_t Impresoras::SelectedRow() const {
    return static_cast<uint8_t>(m_view->Selection(Field::Model) + 1);
}

// Row 0 empties the code boxes. Each box that is rewritten goes through Change, which turns Save
// and Cancel on, so a caller that merely shows a model has to turn them off afterwards.
void Impresoras::SetPrinterInfo(uint8_t row) {
    for (const auto& [box, code] : kBoxes) {
        const std::wstring text = row == 0 ? L"" : Printer_str(m_table.g_aImpresorasTexto[row].*code);
        if (text == m_view->Text(box)) continue;
        m_view->SetText(box, text);
        Change(box);
    }
}

void Impresoras::EnableButtons(bool enabled) {
    m_view->Enable(Field::Save, enabled);
    m_view->Enable(Field::Cancel, enabled);
}

// With an empty list there is no model to go back to, and the form is emptied.
void Impresoras::SelectFirst() {
    m_view->SetText(Field::Model, L"");
    if (m_table.g_byNumImpresorasTexto > 0) m_view->Select(Field::Model, 0);
    Combo1_Click();
}

void Impresoras::Combo1_Click() {
    SetPrinterInfo(SelectedRow());
    // Must follow the filling of the boxes, which may have turned the buttons on.
    EnableButtons(false);
}

// A typed name that selects no entry is taken as a wish to add a model. After a yes the selection
// stays at row 0, which is how Grabar_Click later knows that the model is new.
void Impresoras::Combo1_LostFocus() {
    if (SelectedRow() != 0) {
        m_view->SetText(Field::Notice, L"");
        EnableButtons(false);
        return;
    }
    const std::wstring typed = m_view->Text(Field::Model);
    if (typed.empty()) return;

    if (MsgBox(L"¿Configurar nueva impresora?", BoxStyle::YesNoQuestion, L"Nueva Impresora") != Answer::Yes) {
        SelectFirst();
        m_view->Focus(Field::Model);
        return;
    }
    m_view->SetText(Field::Notice, L"NUEVA IMPRESORA");
    m_view->SetText(Field::Name, typed);
    for (const CodeBox& emptied : kBoxesEmptiedForNewModel) m_view->SetText(emptied.box, L"");
    // Needed even if no box changed, since the new model can be saved as it stands.
    EnableButtons(true);
}

void Impresoras::Grabar_Click() {
    // The models that the load missed would be lost, or those of an earlier load written over newer ones.
    if (!m_table.Loaded()) {
        MsgBox(
            L"No se pudo leer PRINTER.CFG y no se grabó ningún cambio. Salga y vuelva a abrir esta ventana.",
            BoxStyle::Critical, kTitle);
        return;
    }
    // The table changes only once the file has.
    PrinterTable edited = m_table;
    const bool isNew = SelectedRow() == 0;
    if (isNew && !AddModel(edited)) return;
    // AddModel has already raised the count, so it is the new row's number: with three models the
    // new one is row 4. The reference points into the copy, not into `m_table`.
    REG_IMPRESORA& model = edited.g_aImpresorasTexto[isNew ? edited.g_byNumImpresorasTexto : SelectedRow()];
    bool saved = false;
    const auto save = [&] { saved = edited.Save(); };
    // Boxes are read before the file is touched, so a refused code stops the save. A failed step
    // ends here; `saved` still false after a successful step means that the file had changed
    // meanwhile.
    if (!ReadBoxes(model) || !Routine{kModule, "Grabar_Click"}.Step(10, save)) return;
    // The edits stay in the boxes, for the user to note before the models of the other program are read.
    if (!saved) {
        MsgBox(kChangedMeanwhile, BoxStyle::Critical, kTitle);
        return;
    }

    m_table = edited;
    // A new model is the last row, so it is the one selected even when an older model has the same
    // name.
    ListModels(*m_view, m_table, model.Name());
    Combo1_Click();
}

// Both refusals come before the table is touched. The limit also keeps the raised count within the
// rows of the array.
bool Impresoras::AddModel(PrinterTable& table) {
    const std::wstring name(Trim(m_view->Text(Field::Name)));
    if (name.empty()) {
        Refuse(L"Falta el NOMBRE de la impresora.", Field::Name);
        return false;
    }
    if (table.g_byNumImpresorasTexto == kMaxModels) {
        Refuse(L"No se pueden configurar más de " + std::to_wstring(kMaxModels) + L" impresoras.",
               Field::Name);
        return false;
    }
    table.g_aImpresorasTexto[++table.g_byNumImpresorasTexto].SetName(name);
    return true;
}

// Stops at the first box refused. Codes before it are already in `model` by then, so the caller
// passes a row of a copy.
bool Impresoras::ReadBoxes(REG_IMPRESORA& model) {
    for (const auto& [box, code] : kBoxes) {
        if (Printer_byte(m_view->Text(box), model.*code)) continue;
        Refuse(L"Un código admite como máximo diez valores, de 0 a 255, separados por puntos.", box);
        return false;
    }
    return true;
}

void Impresoras::Refuse(const std::wstring& reason, Field culprit) {
    MsgBox(reason, BoxStyle::Critical, kTitle);
    m_view->Focus(culprit);
}

// The table does not change before a save, so filling the boxes from it again undoes the edits. A
// new model is given up for the first in the list.
void Impresoras::Cancelar_Click() {
    if (SelectedRow() == 0) SelectFirst();
    SetPrinterInfo(SelectedRow());
}

}  // namespace velmora
