// The windows of printing in the native tests, with the test as their user.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "platform/print_windows.h"

namespace velmora {

struct FakeFieldDialog : FieldView {
    // Loaded and shown.
    explicit FakeFieldDialog(FieldEvents& events) : events(events) {
        // Load may already fill fields through this object, because the members below are
        // initialised before the constructor's body runs.
        events.Load(*this);
        events.Activate();
    }

    std::wstring Text(Field field) const override { return texts.contains(field) ? texts.at(field) : L""; }
    void SetText(Field field, const std::wstring& text) override {
        texts[field] = text;
        // Text set directly is no longer a choice from the list, so Selection returns kNoEntry
        // until something is selected again.
        selections.erase(field);
    }
    void SetEntries(Field list, const std::vector<std::wstring>& items) override {
        entries[list] = items;
        // Clears the text and, through SetText, the selection, so an old index cannot refer to the
        // new entries.
        SetText(list, L"");
    }
    int Selection(Field list) const override {
        return selections.contains(list) ? selections.at(list) : kNoEntry;
    }
    void Select(Field list, int entry) override {
        // Writes to texts directly because SetText would drop the selection. An entry outside the
        // list makes at throw before anything is changed.
        texts[list] = entries[list].at(static_cast<size_t>(entry));
        selections[list] = entry;
    }
    bool IsChecked(Field field) const override { return checked.contains(field); }
    void Check(Field field) override {
        // These two behave as a pair of option buttons: checking one clears the other. Checking
        // any other field leaves the rest alone.
        if (field == Field::AllPages) checked.erase(Field::SomePages);
        if (field == Field::SomePages) checked.erase(Field::AllPages);
        checked.insert(field);
    }
    void Enable(Field field, bool on) override { enabled[field] = on; }
    void Focus(Field field) override { focus = field; }
    void SelectText(Field) override {}
    void Close() override { closed = true; }

    // What the user does.
    void Type(Field field, const std::wstring& text) {
        // The field changes before the event is raised, so the handler reads the new text. SetText
        // by itself raises nothing, which lets the program fill a field without setting off its
        // own handler.
        SetText(field, text);
        events.Change(field);
    }
    void Choose(Field list, int entry) {
        // Select alone raises no event; the click is what tells the program that the user chose.
        Select(list, entry);
        events.Click(list);
    }
    void Tick(Field field) {
        // Ticking a field twice leaves it checked, but the click is raised both times.
        Check(field);
        events.Click(field);
    }
    void Press(Field button) { events.Click(button); }
    void Key(Field field, int key) { events.Key(field, key); }

    FieldEvents& events;
    std::map<Field, std::wstring> texts;
    std::map<Field, std::vector<std::wstring>> entries;
    std::map<Field, int> selections;
    std::set<Field> checked;
    std::map<Field, bool> enabled;
    std::optional<Field> focus;
    bool closed = false;
};

struct FakePrintWindows : PrintWindows {
    // What one progress window has shown. It outlives the window.
    struct Progress {
        // Every text that a line has shown, oldest first.
        std::map<PrintProgress::Line, std::vector<std::wstring>> lines;
        std::function<void()> cancel;
        // False until Show is called, so a window that was made but not shown does not count as
        // open.
        bool open = false;
    };

    struct ProgressWindow : PrintProgress {
        explicit ProgressWindow(Progress& record) : record(record) {}
        ~ProgressWindow() override { record.open = false; }

        void SetLine(Line line, const std::wstring& text) override { record.lines[line].push_back(text); }
        void Show() override { record.open = true; }
        void BringToFront() override {}

        Progress& record;
    };

    void ShowPrintDialog(FieldEvents& events) override {
        ++printDialogs;
        // Lives only for this call, and Load and Activate have run by the time the user's action
        // gets it. An action must copy what it wants to check afterwards and not keep the
        // reference.
        FakeFieldDialog dialog(events);
        // Called through a copy, so the action may set a different one for the next time the
        // dialog opens.
        if (const auto user = inPrintDialog) user(dialog);
    }
    void ShowCodeEditor(FieldEvents& events) override {
        FakeFieldDialog dialog(events);
        if (inCodeEditor) inCodeEditor(dialog);
    }
    std::unique_ptr<PrintProgress> NewProgress(std::function<void()> cancel) override {
        progress.emplace_back().cancel = std::move(cancel);
        return std::make_unique<ProgressWindow>(progress.back());
    }

    // Without one the user closes the dialog at once.
    std::function<void(FakeFieldDialog&)> inPrintDialog, inCodeEditor;
    int printDialogs = 0;
    // A deque because each ProgressWindow refers to its record, and adding another at the end must
    // not move it.
    std::deque<Progress> progress;
};

}  // namespace velmora
