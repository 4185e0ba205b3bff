/*
 * Runs a modal dialog whose behaviour lives in a FieldEvents object. Form reports events by
 * control id; they are turned into fields and passed on, and the receiver acts on the controls
 * through FieldView, which is implemented here on top of Form. Load comes before the window is
 * shown, and Activate once after it first appears.
 */
#include "win32/forms/field_dialog.h"

namespace velmora {
namespace {

// OnMessage sees this number before Form does, so it must differ from the WM_APP messages that
// Form posts for the focus.
constexpr UINT kActivated = WM_APP + 1;

Field FieldOf(int id) {
    // The reverse of Id: the first field has id 99 + 1 + 0 = 100, so id 102 is the field with
    // value 2.
    return static_cast<Field>(id - Id(Field{}));
}

class FieldDialog : public Form, public FieldView {
public:
    FieldDialog(const FormLayout& layout, std::span<const Control> controls, FieldEvents& events)
        : Form(layout, controls), m_events(events) {}

    void Run() {
        // The window is still hidden here, so IsField drops the events that filling the controls
        // sets off.
        m_events.Load(*this);
        ShowModal();
    }

    std::wstring Text(Field field) const override { return Form::Text(Id(field)); }
    void SetText(Field field, const std::wstring& text) override {
        // An edit box reports its change while the text is being set. The flag keeps such writes
        // from coming back as the user's changes.
        m_writing = true;
        Form::SetText(Id(field), text);
        m_writing = false;
    }
    void SetEntries(Field list, const std::vector<std::wstring>& entries) override {
        SetItems(Id(list), entries);
    }
    int Selection(Field list) const override { return Form::Selection(Id(list)); }
    void Select(Field list, int entry) override { Form::Select(Id(list), entry); }
    bool IsChecked(Field field) const override { return Checked(Id(field)); }
    void Check(Field field) override { SetChecked(Id(field), true); }
    void Enable(Field field, bool enabled) override { Form::Enable(Id(field), enabled); }
    void Focus(Field field) override { Form::Focus(Id(field)); }
    void SelectText(Field box) override { Form::SelectText(Id(box)); }
    void Close() override { Hide(); }

private:
    void OnClick(int id) override {
        if (IsField(id)) m_events.Click(FieldOf(id));
    }
    void OnChange(int id) override {
        if (IsField(id) && !m_writing) m_events.Change(FieldOf(id));
    }
    void OnGotFocus(int id) override {
        if (IsField(id)) m_events.GotFocus(FieldOf(id));
    }
    void OnLostFocus(int id) override {
        if (IsField(id)) m_events.LostFocus(FieldOf(id));
    }
    void OnKeyDown(int id, int& key) override {
        if (IsField(id) && (key == VK_RETURN || key == VK_ESCAPE)) m_events.Key(FieldOf(id), key);
    }
    void OnClose() override { Hide(); }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM shown, LPARAM) override {
        // The flag is touched only when the window is being shown, so hiding does not use it up.
        // Activate is posted rather than called, to run from the message loop after the showing is
        // done.
        if (message == WM_SHOWWINDOW && shown && !std::exchange(m_appeared, true)) {
            PostMessageW(Window(), kActivated, 0, 0);
        }
        if (message != kActivated) return std::nullopt;
        m_events.Activate();
        return 0;
    }

    // Events that are still queued when the dialog closes are dropped.
    bool IsField(int id) const { return id > kCaptionId && IsVisible(); }

    FieldEvents& m_events;
    bool m_writing = false;
    bool m_appeared = false;
};

}  // namespace

void ShowFieldDialog(const FormLayout& layout, std::span<const Control> controls, FieldEvents& events) {
    FieldDialog(layout, controls, events).Run();
}

}  // namespace velmora
