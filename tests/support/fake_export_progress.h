// The exports' progress windows in the native tests.
#pragma once

#include <deque>
#include <vector>

#include "platform/export_progress.h"

namespace velmora {

// Show adds a record for each window and gives the caller a Window that writes into it, so a test
// can read the record during the export or after it.
struct FakeExportProgress : ExportProgressWindows {
    // What one window has shown. It outlives the window.
    struct Record {
        bool IsOpen() const { return window != nullptr; }
        // Only valid while IsOpen() is true, because the window's destructor sets the pointer to
        // null.
        void PressCancel() { window->swCANCELAR = true; }

        Kind kind{};
        std::wstring caption;
        std::vector<std::wstring> labels;
        int32_t maximum = 100;
        std::vector<int32_t> values;
        int timesInFront = 0;
        ExportProgress* window = nullptr;
    };

    class Window : public ExportProgress {
    public:
        explicit Window(Record& record) : m_record(record) { m_record.window = this; }
        ~Window() override { m_record.window = nullptr; }

        void SetCaption(const std::wstring& caption) override { m_record.caption = caption; }
        // Labels and values are kept as a history in order, while the caption and the maximum hold
        // only the latest.
        void SetLabel(const std::wstring& text) override { m_record.labels.push_back(text); }
        void SetMaximum(int32_t maximum) override { m_record.maximum = maximum; }
        void SetValue(int32_t value) override { m_record.values.push_back(value); }
        void BringToFront() override { ++m_record.timesInFront; }

    private:
        Record& m_record;
    };

    std::unique_ptr<ExportProgress> Show(Kind kind) override {
        shown.emplace_back().kind = kind;
        return std::make_unique<Window>(shown.back());
    }

    // Must stay a deque: adding at its end leaves references to earlier elements valid, and each
    // Window holds one to its record.
    std::deque<Record> shown;
};

}  // namespace velmora
