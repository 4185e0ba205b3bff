// The windows of printing, as views: the print dialog, the printer-code editor and the progress window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// The controls of both dialogs that do or show something.
enum class Field {
    // Impresoras_Rango.
    Printer,
    Port,
    Properties,
    TextMode,
    Model,
    LinesPerInch,
    AllPages,
    SomePages,
    FirstPage,
    LastPage,
    PrintOnly,
    Copies,
    Duplex,
    ManualDuplex,
    Accept,
    Cancel,

    // Impresoras, which also has Model and Cancel.
    Notice,
    Name,
    Cpi10,
    Cpi12,
    Cpi17,
    Lpi6,
    Lpi8,
    Lpi10,
    WideOn,
    WideOff,
    BoldOn,
    BoldOff,
    UnderlineOn,
    UnderlineOff,
    Save,
    Exit,
};

inline constexpr int kNoEntry = -1;

// What is changed through these calls raises no event, apart from those of the focus.
class FieldView {
public:
    virtual ~FieldView() = default;

    virtual std::wstring Text(Field field) const = 0;
    virtual void SetText(Field field, const std::wstring& text) = 0;
    // Leaves the list without a selection.
    virtual void SetEntries(Field list, const std::vector<std::wstring>& entries) = 0;
    // kNoEntry when the list's text was typed.
    virtual int Selection(Field list) const = 0;
    virtual void Select(Field list, int entry) = 0;
    virtual bool IsChecked(Field field) const = 0;
    // Checking an option clears its fellows.
    virtual void Check(Field field) = 0;
    virtual void Enable(Field field, bool enabled) = 0;
    virtual void Focus(Field field) = 0;
    virtual void SelectText(Field box) = 0;
    virtual void Close() = 0;
};

// What the user does to a dialog. The focus events tell of moves within the dialog only.
class FieldEvents {
public:
    virtual ~FieldEvents() = default;

    // Before the dialog appears. The view serves until the dialog has closed.
    virtual void Load(FieldView& view) = 0;
    // Once, when it has appeared.
    virtual void Activate() {}
    // A button was pressed, a box ticked or an entry of a list chosen.
    virtual void Click(Field field) = 0;
    virtual void Change(Field box) = 0;
    virtual void GotFocus(Field field) = 0;
    virtual void LostFocus(Field) {}
    // Enter or Esc. A key that is set to 0 goes no further; otherwise Enter presses a button.
    virtual void Key(Field field, int& key) = 0;
};

// Modeless. Destroying it closes the window; when the user has closed it first, the calls do nothing.
class PrintProgress {
public:
    enum class Line { Pagina, Reporte, Impresora };

    virtual ~PrintProgress() = default;

    // Repaints the line at once.
    virtual void SetLine(Line line, const std::wstring& text) = 0;
    virtual void Show() = 0;
    virtual void BringToFront() = 0;
};

class PrintWindows {
public:
    virtual ~PrintWindows() = default;

    // Both are modal.
    virtual void ShowPrintDialog(FieldEvents& events) = 0;
    virtual void ShowCodeEditor(FieldEvents& events) = 0;
    // Hidden at first. `cancel` runs when the user presses the button or closes the window.
    virtual std::unique_ptr<PrintProgress> NewProgress(std::function<void()> cancel) = 0;
};

}  // namespace velmora
