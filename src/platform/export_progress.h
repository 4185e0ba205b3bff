// The modeless window that shows how far a long export has come and lets the user cancel it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

// Destroying it closes the window. When the user has closed the window first, the calls do nothing.
class ExportProgress {
public:
    virtual ~ExportProgress() = default;

    virtual void SetCaption(const std::wstring& caption) = 0;
    virtual void SetLabel(const std::wstring& text) = 0;
    // The bar starts at 0 and has a maximum of 100 until another is set.
    virtual void SetMaximum(int32_t maximum) = 0;
    virtual void SetValue(int32_t value) = 0;
    virtual void BringToFront() = 0;

    // Set by the window's Cancel button, while the message queue runs.
    bool swCANCELAR = false;
};

class ExportProgressWindows {
public:
    enum class Kind { EXPORTA_PDF, EXPORTA_WORD };

    virtual ~ExportProgressWindows() = default;

    // Each export gets a window of its own, because one can start inside another's yield. Never null.
    virtual std::unique_ptr<ExportProgress> Show(Kind kind) = 0;
};

}  // namespace velmora
