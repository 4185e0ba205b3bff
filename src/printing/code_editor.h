// What the printer-code editor does: it shows, changes and adds text-printer models.
#pragma once

#include <string>
#include <string_view>

#include "platform/print_windows.h"
#include "printing/printer_table.h"

namespace velmora {

// Fills a dialog's list of models and selects the last one of that name, or else the first of all.
void ListModels(FieldView& view, const PrinterTable& table, std::wstring_view name);

// The text form of a code: "27.77".
std::wstring Printer_str(const CodeField& field);
// False, with the field untouched, for more than ten values or a negative one.
bool Printer_byte(std::wstring_view text, CodeField& field);

class Impresoras : public FieldEvents {
public:
    explicit Impresoras(PrinterTable& table) : m_table(table) {}

    void Load(FieldView& view) override { m_view = &view; }
    void Activate() override;
    void Click(Field field) override;
    void Change(Field box) override;
    void GotFocus(Field field) override;
    void LostFocus(Field field) override;
    void Key(Field field, int& key) override;

private:
    // 0 while a new model is being entered.
    uint8_t SelectedRow() const;
    void SetPrinterInfo(uint8_t row);
    void EnableButtons(bool enabled);
    void SelectFirst();
    void Combo1_Click();
    void Combo1_LostFocus();
    void Grabar_Click();
    void Cancelar_Click();
    bool AddModel(PrinterTable& table);
    bool ReadBoxes(REG_IMPRESORA& model);
    void Refuse(const std::wstring& reason, Field culprit);

    PrinterTable& m_table;
    FieldView* m_view = nullptr;
};

}  // namespace velmora
