// The zoom: its presets, its three modes, and the setting that remembers it.
#include <algorithm>
#include <cmath>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/error.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "preview/preview.h"
#include "preview/screen_units.h"

namespace velmora {
namespace {

constexpr int16_t kMinZoom = 50;
constexpr int16_t kMaxZoom = 250;
constexpr auto kPresetCount = static_cast<int16_t>(std::size(kZoomPresets));

constexpr const wchar_t* kZoomKey = L"Zoom";
constexpr const wchar_t* kWidthSetting = L"Width";
constexpr const wchar_t* kHeightSetting = L"Height";

// Clamps before the cast, so that a huge percentage cannot overflow the 16-bit result: 400 gives
// 250 and 12 gives 50. The cast drops a fraction, so 133.7 gives 133.
int16_t WholeZoom(double percent) {
    return static_cast<int16_t>(std::clamp<double>(percent, kMinZoom, kMaxZoom));
}

}  // namespace

// Converts whatever is stored at each call. A whole number is taken as it is; other values go
// through the report's symbols, so before `zoomChecked` is set this can fail on a value that is no
// number.
double Preview::ZoomPercent() const {
    if (const auto* whole = std::get_if<int16_t>(&m_state.m_vZoom)) return *whole;
    const Variant zoom = m_state.m_vZoom;
    return ToDouble(zoom, m_host.Report()->symbols);
}

// Accepts a zoom from outside, either a plain value or an object that yields one. Only values out
// of range are replaced: 400 is stored as 250, while 99.5 is stored as given, fraction included. A
// checked zoom equal to the present one changes nothing and draws nothing.
void Preview::LetZoom(const Variant& value) {
    constexpr Routine routine{kPaginor, "Let Zoom"};
    Variant zoom;
    bool differs = false;
    routine.Step(10, [&] {
        const auto* object = std::get_if<std::shared_ptr<HostObject>>(&value);
        zoom = object && *object ? (*object)->Value() : value;
        double percent = ToDouble(zoom, m_host.Report()->symbols);
        // Has to come before the range test: comparisons with NaN are false, so it would pass as a
        // value in range and be stored.
        if (std::isnan(percent)) throw Error(ErrorCode::Overflow);
        if (percent < kMinZoom || percent > kMaxZoom) {
            zoom = WholeZoom(percent);
            percent = WholeZoom(percent);
        }
        // What was stored unchecked may not even be a number.
        differs = !m_state.zoomChecked || percent != ZoomPercent();
    });
    if (!differs) return;

    // StoreZoom leaves the queue alone, so it is run here, before the new zoom is in place.
    g_platform.queue->Run();
    StoreZoom(zoom);
    // Without a view the zoom is only stored. With one, the page is measured at the new zoom
    // first, and drawn only if that step succeeded.
    if (m_view && routine.Step(20, [&] { Measure(); })) PreviewDraw();
}

// By itself it does not run the message queue. That would be unsafe while loading, and inside the loop in
// which Windows resizes a window.
void Preview::StoreZoom(const Variant& zoom) {
    m_state.m_vZoom = zoom;
    m_state.zoomChecked = true;
    ZoomChange();
}

// Brings text, ticks and buttons into line with the stored zoom. A preset is ticked only on an
// exact match, so a zoom of 99.5 ticks no whole-number preset.
void Preview::ZoomChange() {
    Routine{kPreviewModule, "ZoomChange"}.Step(10, [&] {
        const double percent = ZoomPercent();
        ZoomControls& controls = m_display.zoom;
        controls.txtZoom = ToWide(ToText(m_state.m_vZoom, m_host.Report()->symbols)) + L" %";
        for (size_t i = 0; i < std::size(kZoomPresets); ++i) controls.mnuZoom[i] = kZoomPresets[i] == percent;
        controls.plusEnabled = percent < kMaxZoom;
        controls.minusEnabled = percent > kMinZoom;
        // After a zoom of the host's, the check mark would keep the user from going back to real size.
        if (controls.pressed == ZoomMode::Full && percent != kRealSize) ChooseZoomMode(ZoomMode::Preset);
        UpdateWindow();
    });
}

// Changes the ticks of the three mode items only; those of the presets belong to ZoomChange.
void Preview::ChooseZoomMode(ZoomMode mode) {
    m_display.zoom.pressed = mode;
    for (const int16_t item : {kRealSizeItem, kFitWidthItem, kFitHeightItem})
        m_display.zoom.mnuZoom[static_cast<size_t>(item)] = ModeOfItem(item) == mode;
    UpdateWindow();
}

void Preview::mnuZoom_Click(int16_t index) {
    Routine{kPreviewModule, "mnuZoom_Click"}.Step(10, [&] {
        // A ticked item is already in force, so a second click on it does no work.
        if (m_display.zoom.mnuZoom.test(static_cast<size_t>(index))) return;
        const ZoomMode mode = ModeOfItem(index);
        if (mode == ZoomMode::Width || mode == ZoomMode::Height) {
            InfoPut(kZoomKey, mode == ZoomMode::Width ? kWidthSetting : kHeightSetting);
            // RefitZoom takes the mode from `pressed`, so it is set before Form_Resize is called.
            ChooseZoomMode(mode);
            return Form_Resize();
        }
        if (mode == ZoomMode::Full || index < kPresetCount) {
            const int16_t zoom = mode == ZoomMode::Full ? int16_t{kRealSize} : kZoomPresets[index];
            // Leaves a fitting mode before LetZoom runs the message queue, because a refit in
            // Width or Height would replace the zoom being set. The mode of the clicked item is
            // put in place at the end.
            ChooseZoomMode(ZoomMode::Preset);
            LetZoom(zoom);
            InfoPut(kZoomKey, std::to_wstring(zoom));
        }
        ChooseZoomMode(mode);
    });
}

void Preview::ZoomInAction() {
    Routine{kPreviewModule, "ZoomInAction"}.Step(10, [&] {
        // Takes the first larger preset, counting from the end of the table. That is the nearest
        // one as long as the table runs from the largest to the smallest; ZoomOutAction relies on
        // the same order from the other end.
        for (int16_t i = kPresetCount - 1; i >= 0; --i) {
            if (kZoomPresets[i] > ZoomPercent()) return mnuZoom_Click(i);
        }
    });
}

void Preview::ZoomOutAction() {
    Routine{kPreviewModule, "ZoomOutAction"}.Step(10, [&] {
        for (int16_t i = 0; i < kPresetCount; ++i) {
            if (kZoomPresets[i] < ZoomPercent()) return mnuZoom_Click(i);
        }
    });
}

// The setting holds either a number or one of the two fit words. A number other than real size is
// stored within the limits; everything else goes on to a click on a mode item, real size for a
// word that is not known.
void Preview::RestoreZoom() {
    const std::wstring setting = InfoGet(kZoomKey);
    const double percent = Val(setting);
    if (percent != 0 && percent != kRealSize) return StoreZoom(WholeZoom(percent));

    // The fit scales from the present zoom, so a valid one must be stored before the click.
    StoreZoom(int16_t{kRealSize});
    mnuZoom_Click(setting == kWidthSetting    ? kFitWidthItem
                  : setting == kHeightSetting ? kFitHeightItem
                                              : kRealSizeItem);
}

void Preview::RefitZoom() {
    // The fit scales the page's present size, so that must be this report's at this zoom.
    Measure();
    const ZoomMode mode = m_display.zoom.pressed;
    if (mode != ZoomMode::Width && mode != ZoomMode::Height) return;
    const Axis axis = mode == ZoomMode::Width ? Axis::Horizontal : Axis::Vertical;
    // The result is held to the limits, so a page that would need 30 percent stays at 50 and does
    // not fit. The zoom has changed by then, hence the second Measure.
    StoreZoom(WholeZoom(m_canvas.FittedZoom(axis, ToLong(ZoomPercent()))));
    Measure();
}

// A negative mode keeps the last one and only works out the cursor again, for use after the zoom
// has changed.
void Preview::ZoomIcon(int16_t mode) {
    constexpr int16_t kIn = 0, kOut = 1, kAtLimit = 2, kFirstImage = 3;
    Routine{kPreviewModule, "ZoomIcon"}.Step(10, [&] {
        if (mode >= 0) m_zoomIconMode = mode;
        const bool atLimit = (m_zoomIconMode == kIn && ZoomPercent() >= kMaxZoom) ||
                             (m_zoomIconMode == kOut && ZoomPercent() <= kMinZoom);
        // Zooming in shows image 0 + 3 = 3, but at 250 percent the limit image 2 + 3 = 5 takes its
        // place.
        const int image = (atLimit ? kAtLimit : m_zoomIconMode) + kFirstImage;
        if (image > kClosedHand) throw Error(ErrorCode::Subscript);
        m_display.cursor = image;
        UpdateWindow();
    });
}

}  // namespace velmora
