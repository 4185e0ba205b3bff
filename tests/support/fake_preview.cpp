/*
 * Plays the preview's window, dialogs and drawing surfaces in memory. A surface keeps runs of text
 * with calculated sizes in place of pixels, and a window holds the control attached to it until it
 * is closed. A dialog does all its work inside ShowModal, where the test's action takes the user's
 * part. FakePreviewWindows makes them all and keeps the preview windows, so the test can reach
 * them later.
 */
#include "support/fake_preview.h"

#include <cmath>

#include "common/code_page.h"
#include "common/error.h"

namespace velmora {
namespace {

// Joins the state in FakeDialog to either view interface, so that one inDialog action can serve
// both dialogs.
template <typename View>
struct FakeDialogView : View, FakeDialog {
    FakeDialogView(FakePreviewWindows& windows, const char* name) : windows(windows), name(name) {}

    void ShowModal(DialogEvents& events) override {
        windows.dialogs.push_back(name);
        user = &events;
        // Set before Form_Load, so that an Unload made by the handler is not undone.
        visible = loaded = true;
        events.Form_Load();
        if (const auto action = windows.inDialog) action(*this);
        // A dialog still loaded after the action is cancelled. That includes one that was only
        // hidden, since Hide leaves loaded set.
        if (loaded) events.cmdCancel_Click();
    }
    void Unload() override { visible = loaded = false; }
    std::wstring Text() override { return text; }
    void SetText(const std::wstring& shown) override {
        text = shown;
        caret = 0;
    }

    FakePreviewWindows& windows;
    const char* name;
};

struct FakeFindView : FakeDialogView<FindView> {
    using FakeDialogView::FakeDialogView;
    size_t SelectionStart() override { return caret; }
    void FocusText() override { textFocused = true; }
    bool WholeWord() override { return wholeWord; }
    bool MatchCase() override { return matchCase; }
};

struct FakeGoToView : FakeDialogView<GoToView> {
    using FakeDialogView::FakeDialogView;
    void SetPageCount(const std::wstring& label) override { pageCount = label; }
    void Hide() override { visible = false; }
};

}  // namespace

bool FakeSurface::SetFontName(std::string_view name) {
    const std::set<std::string> installed{"COURIER NEW", "ARIAL", "TIMES", "TIMES NEW ROMAN"};
    // Names match in any case, but the pen keeps the caller's spelling. A refused name leaves the
    // font as it was.
    if (!installed.contains(UpperAnsi(name))) return false;
    pen.font = name;
    return true;
}

void FakeSurface::SetFontSize(float points) {
    if (points > kLargestPoints) throw Error(ErrorCode::InvalidPropertyValue);
    pen.points = points;
}

PixelSize FakeSurface::Measure(std::string_view text) {
    // At 9 points the em is 12 pixels, so a character is 7.2 wide, rounded to 7, and 14.4 high,
    // rounded to 14. The width is rounded before it is multiplied: ten characters take 70 pixels,
    // not 72.
    const double em = std::round(pen.points * 96 / 72);
    return {static_cast<int32_t>(std::lround(em * 0.6) * std::ssize(text)),
            static_cast<int32_t>(std::lround(em * 1.2))};
}

void FakeSurface::Write(int32_t x, int32_t y, std::string_view text) {
    runs.push_back({std::string(text), static_cast<double>(x), y, static_cast<double>(Measure(text).width),
                    pen.points, pen.ink, pen.style, pen.font});
}

void FakeSurface::Fill(PixelRect area, Colour colour) {
    // The scratch surface is wiped from its corner before each run.
    if (colour == kGrey || (area.left == 0 && area.top == 0)) {
        runs.clear();
        fills.clear();
        pictures.clear();
        ++drawings;
    } else {
        fills.emplace_back(area, colour);
    }
}

void FakeSurface::WriteShrunk(const PreviewSurface& scratch, PixelSize, ShrunkBox box) {
    // The scratch surface must be a FakeSurface with at least one run, and its last run is the one
    // copied. Text, style and font come from there, the ink from this surface.
    const Run& run = static_cast<const FakeSurface&>(scratch).runs.back();
    runs.push_back({run.text, box.left, box.top, box.width, 0, pen.ink, run.style, run.font});
}

void FakePreviewView::Attach(std::shared_ptr<PreviewEvents> attached,
                             std::shared_ptr<PreviewSurface> surface) {
    canvas = std::static_pointer_cast<FakeSurface>(surface);
    events = std::move(attached);
}

void FakePreviewView::Close() {
    visible = false;
    events.reset();
}

void FakePreviewView::SetOuterHeight(int32_t height) {
    // exchange stores the new height and returns the old one, so the inside grows by the same
    // difference: going from 790 to 890 takes it from 745 to 845.
    metrics.inner.height += height - std::exchange(metrics.outer.height, height);
    // User() returns its own reference, so the control survives this call even if its handler
    // closes the window.
    User()->Form_Resize();
}

void FakePreviewView::ResizeCanvas(PixelSize size) {
    // Borders and bars are fixed amounts: a canvas of 1000 × 700 gives 1017 × 745 inside and 1025
    // × 790 outside, the same as the starting metrics.
    metrics.inner = {size.width + 17, size.height + 45};
    metrics.outer = {size.width + 25, size.height + 90};
    User()->Form_Resize();
}

FakePreviewWindows::~FakePreviewWindows() {
    for (const auto& window : made) window->Close();
}

std::shared_ptr<PreviewView> FakePreviewWindows::MakePreview() {
    return made.emplace_back(std::make_shared<FakePreviewView>());
}

std::shared_ptr<FindView> FakePreviewWindows::MakeFindDialog() {
    return std::make_shared<FakeFindView>(*this, "find");
}

std::shared_ptr<GoToView> FakePreviewWindows::MakeGoToDialog() {
    return std::make_shared<FakeGoToView>(*this, "go to");
}

uint32_t FakePreviewWindows::StartTask(const std::wstring& path) {
    started.push_back(path);
    // The number is the count of starts so far: 1, then 2. As started keeps its entries, a task
    // that the test removes from running does not have its number given out again.
    return *running.insert(static_cast<uint32_t>(started.size())).first;
}

void FakePreviewWindows::ActivateTask(uint32_t id) {
    if (!running.contains(id)) throw Error(ErrorCode::InvalidArgument);
    ++taskActivations;
}

}  // namespace velmora
