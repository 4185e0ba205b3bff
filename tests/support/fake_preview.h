// The preview's window, dialogs and surfaces for the native tests.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/preview_windows.h"

namespace velmora {

// Records what has been drawn since it was last filled with grey. Its fonts have the metrics of a fixed-pitch
// font at 96 pixels to the inch: 6 × 12 at 7.2 points, 7 × 14 at 9.
struct FakeSurface : PreviewSurface {
    struct Run {
        std::string text;
        double x = 0;
        int32_t y = 0;
        double width = 0;
        float points = 0;  // 0 for a run that was shrunk.
        Colour ink = kBlack;
        TextStyle style;
        std::string font;
    };

    PixelSize Size() const override { return size; }
    void Resize(PixelSize wanted) override { size = wanted; }
    bool SetFontName(std::string_view name) override;
    void SetFontSize(float points) override;
    void SetFontStyle(TextStyle style) override { pen.style = style; }
    void SetInk(Colour colour) override { pen.ink = colour; }
    PixelSize Measure(std::string_view text) override;
    void Write(int32_t x, int32_t y, std::string_view text) override;
    void Fill(PixelRect area, Colour colour) override;
    void Stretch(const Picture&, PixelRect area) override { pictures.push_back(area); }
    void WriteShrunk(const PreviewSurface& scratch, PixelSize corner, ShrunkBox box) override;

    PixelSize size;
    Run pen;
    std::vector<Run> runs;
    std::vector<std::pair<PixelRect, Colour>> fills;
    std::vector<PixelRect> pictures;
    int drawings = 0;
};

struct FakePreviewView : PreviewView {
    void Attach(std::shared_ptr<PreviewEvents> events, std::shared_ptr<PreviewSurface> canvas) override;
    void Show() override { visible = true; }
    void Close() override;
    void Update(const PreviewDisplay& shown) override { display = shown; }
    void Refresh() override {}
    WindowMetrics Metrics() override { return metrics; }
    void Arrange(const PreviewLayout& arranged) override { layout = arranged; }
    void SetOuterHeight(int32_t height) override;
    void Maximize() override { maximized = true; }
    void Activate() override { ++activations; }
    void PopUpZoomMenu(int button) override { zoomMenuAt = button; }

    // What the user does goes through this, which holds the control as a real window would.
    std::shared_ptr<PreviewEvents> User() const { return events; }
    // Resizes the window so that the canvas has that size.
    void ResizeCanvas(PixelSize size);

    std::shared_ptr<PreviewEvents> events;
    std::shared_ptr<FakeSurface> canvas;
    PreviewDisplay display;
    PreviewLayout layout;
    WindowMetrics metrics{false, {1025, 790}, {1017, 745}, 28, 70};  // A canvas of 1000 × 700.
    bool visible = false;
    bool maximized = false;
    int activations = 0;
    int zoomMenuAt = 0;
};

// Either dialog.
struct FakeDialog {
    DialogEvents* user = nullptr;
    std::wstring text, pageCount;
    size_t caret = 0;
    bool wholeWord = false, matchCase = false;
    bool visible = false, loaded = false, textFocused = false;
};

struct FakePreviewWindows : PreviewWindows {
    // Lets go of the controls that open windows keep alive.
    ~FakePreviewWindows() override;

    std::shared_ptr<PreviewSurface> MakeSurface() override { return std::make_shared<FakeSurface>(); }
    std::shared_ptr<PreviewView> MakePreview() override;
    std::shared_ptr<FindView> MakeFindDialog() override;
    std::shared_ptr<GoToView> MakeGoToDialog() override;
    uint32_t StartTask(const std::wstring& path) override;
    void ActivateTask(uint32_t id) override;

    bool IsOpen() const { return !made.empty() && made.back()->visible; }
    // The window that was made last.
    FakePreviewView& Window() const { return *made.at(made.size() - 1); }

    std::vector<std::shared_ptr<FakePreviewView>> made;
    // What the user does in the dialogs that open. Without it they are cancelled.
    std::function<void(FakeDialog&)> inDialog;
    std::vector<std::string> dialogs;  // "find" or "go to", as they opened.
    std::vector<std::wstring> started;
    std::set<uint32_t> running;
    int taskActivations = 0;
};

}  // namespace velmora
