/*
 * Makes the find and go-to-page dialogs, each a Form that is also the view its DialogEvents work
 * with. What they share is in DialogForm: it runs the dialog modally, passes clicks and keys to
 * the events and gives access to the one text box. FindForm and GoToForm add their control tables
 * and the few calls that only one of them has.
 */
#include "win32/forms/preview_dialogs.h"

#include "win32/composed.h"
#include "win32/forms/form.h"

namespace velmora {
namespace {

enum {
    txtFind = 10,
    // Both text boxes have the same id, so the shared code in DialogForm can use txtFind for
    // either dialog.
    txtPage = txtFind,
    cmdFind,
    cmdCancel,
    chkFull,
    chkMayusculas,
    frBuscar,
    frOpciones,
    Label1,
    Label2
};

// Rectangles are left, top, width and height within the form: a frame at 120 with a width of 3960
// leaves 120 free on the right of the form's 4200.
constexpr Control kFindControls[] = {
    {txtFind, Kind::TextBox, L"", {240, 360, 3720, 315}},
    {chkFull, Kind::CheckBox, L"Palabra Completa", {240, 1185, 3720, 255}},
    {chkMayusculas, Kind::CheckBox, L"Coincidir mayúsculas y minúsculas", {240, 1485, 3720, 255}},
    {cmdFind, Kind::Button, L"Buscar", {720, 2025, 1275, 375}},
    {cmdCancel, Kind::Button, L"Cancelar", {2205, 2025, 1275, 375}},
    {frOpciones, Kind::Frame, L"Opciones:", {120, 915, 3960, 960}},
    {frBuscar, Kind::Frame, L"Buscar:", {120, 90, 3960, 735}},
};

constexpr Control kGoToControls[] = {
    {Label1, Kind::Label, L"Página:", {120, 120, 675, 315}},
    {txtPage, Kind::TextBox, L"", {840, 60, 615, 315}},
    {Label2, Kind::Label, L"", {1500, 120, 1635, 360}},
    {cmdCancel, Kind::Button, L"Cancelar", {1620, 480, 1275, 375}, kCancelButton},
    {cmdFind, Kind::Button, L"Aceptar", {180, 480, 1275, 375}, kDefaultButton},
};

template <typename View>
class DialogForm : public Form, public View {
public:
    using Form::Form;

    // The events are stored before Form_Load, since clicks and keys go through the pointer
    // unchecked; they must outlive the call. Form_Load runs before the window is shown, so it can
    // still fill the controls.
    void ShowModal(DialogEvents& events) override {
        m_events = &events;
        events.Form_Load();
        Form::ShowModal();
        Unload();
    }
    void Unload() override { Form::Unload(); }
    // What the user types or pastes is searched for as the host's text is stored.
    std::wstring Text() override { return Composed(Form::Text(txtFind)); }
    void SetText(const std::wstring& text) override {
        Form::SetText(txtFind, text);
        // With the text selected, the next typing replaces it.
        SelectText(txtFind);
    }

private:
    void OnClick(int id) override {
        if (id == cmdFind) m_events->cmdFind_Click();
        if (id == cmdCancel) m_events->cmdCancel_Click();
    }
    // Setting key to 0 marks it as used. In the text box TextKeyDown decides about every key,
    // Escape included; elsewhere Escape cancels.
    void OnKeyDown(int id, int& key) override {
        if (id == txtFind) {
            if (m_events->TextKeyDown(key)) key = 0;
        } else if (key == VK_ESCAPE) {
            key = 0;
            m_events->cmdCancel_Click();
        }
    }

    DialogEvents* m_events = nullptr;
};

class FindForm final : public DialogForm<FindView> {
public:
    FindForm() : DialogForm({"frmPreviewFind", L"Buscar", 4200, 2535}, kFindControls) {}

    // EM_GETSEL returns the start in the low word and the end in the high one: a selection from 3
    // to 7 gives 3.
    size_t SelectionStart() override { return LOWORD(SendMessageW(Item(txtFind), EM_GETSEL, 0, 0)); }
    void FocusText() override { Focus(txtFind); }
    bool WholeWord() override { return Checked(chkFull); }
    bool MatchCase() override { return Checked(chkMayusculas); }
};

class GoToForm final : public DialogForm<GoToView> {
public:
    GoToForm() : DialogForm({"frmPreviewIr", L"Ir a página", 3105, 1020}, kGoToControls) {}

    void SetPageCount(const std::wstring& text) override { Form::SetText(Label2, text); }
    void Hide() override { Form::Hide(); }
};

}  // namespace

std::shared_ptr<FindView> MakeFindForm() {
    return std::make_shared<FindForm>();
}

std::shared_ptr<GoToView> MakeGoToForm() {
    return std::make_shared<GoToForm>();
}

}  // namespace velmora
