// What the print dialog does. The printer's choices go to the settings; the rest is read from here.
#pragma once

#include <cstdint>

#include "platform/print_windows.h"
#include "printing/printing_state.h"

namespace velmora {

class Impresoras_Rango : public FieldEvents {
public:
    explicit Impresoras_Rango(PrintingState& state) : m_state(state) {}

    void Load(FieldView& view) override;
    void Click(Field field) override;
    void Change(Field box) override;
    void GotFocus(Field field) override;
    void Key(Field field, int& key) override;

    bool Reporte_Cancelado = true;
    bool Duplex = false;
    int16_t COPIAS = 1;
    int32_t HOJAINI = 0;
    int32_t HOJAFIN = 0;
    int16_t IMPRIMIRSOLO = 0;

private:
    void LoadPrinters(const std::wstring& saved);
    void LoadModels(const std::wstring& saved);
    void Check3_Click();
    void Command1_Click();
    void Command2_Click();
    void SaveSettings();
    void ReadNumbers();
    bool SupportsDuplex();

    PrintingState& m_state;
    FieldView* m_view = nullptr;
};

}  // namespace velmora
