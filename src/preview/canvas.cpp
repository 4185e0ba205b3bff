#include "preview/canvas.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "document/geometry.h"
#include "preview/screen_units.h"

namespace velmora {
namespace {

constexpr int32_t kMargin = 16;
constexpr int32_t kPageGap = 16;
constexpr int32_t kUsualUnit = 50;
constexpr int32_t kHorizontalStepsPerUnit = 5;
// The pages are no wider in a long report, and a step across stays what it is in a short one.
constexpr int32_t kHorizontalStep = kUsualUnit / kHorizontalStepsPerUnit;
constexpr int32_t kMaxScrollValue = 32767;
// A fitted page leaves this percentage of the margin free.
constexpr int32_t kFitAllowance = 120;
// A page this high is a zoom of some 1,500,000 %, and keeps the stack of the longest report, and the scroll
// unit, within reach. A page may be wider: the longest line of automatic paper is some 360,000,000 pixels
// at 250 %.
constexpr int32_t kHighestPage = 1 << 24;
constexpr int32_t kWidestPage = 1 << 29;
// With the page's width, what is drawn about a sheet is still a position.
constexpr int64_t kFarthestSheet = int64_t{1} << 30;

constexpr int32_t kPaperWidth = 9 * kTwipsPerInch;
constexpr int32_t kWidePaperWidth = 15 * kTwipsPerInch;
constexpr int32_t kLetterLength = 11 * kTwipsPerInch;
constexpr int32_t kLegalLength = 13 * kTwipsPerInch;

struct PaperTwips {
    int32_t width, height;
};

int32_t PortraitWidth(const Document& report) {
    switch (report.settings.m_lTipoPapel) {
        case vbPapelCarta:
        case vbPapelOficio: return kPaperWidth;
        case vbPapel15Pulgadas: return kWidePaperWidth;
        case vbPapelAutomatico:
        case vbPapelAutomaticoNoLandScape: return AutomaticPaperTwips(report.MaxLinea());
        default: return 0;
    }
}

std::optional<PaperTwips> PaperOf(const Document& report) {
    const int32_t length = report.settings.m_lTipoPapel == vbPapelOficio ? kLegalLength : kLetterLength;
    switch (report.settings.m_lOrientacion) {
        case vbPapelVertical: return PaperTwips{PortraitWidth(report), length};
        case vbPapelHorizontal: return PaperTwips{length, kPaperWidth};
        default: return std::nullopt;
    }
}

void SetValue(ScrollBar& bar, int64_t value) {
    bar.Value = static_cast<int32_t>(std::clamp<int64_t>(value, 0, bar.Max));
}

void SetMax(ScrollBar& bar, int32_t max) {
    bar.Max = std::clamp(max, 0, kMaxScrollValue);
    SetValue(bar, bar.Value);
}

int32_t StepsToCover(int64_t length, int32_t step) {
    return ToLong(std::ceil(static_cast<double>(length) / step));
}

// Steps of that many pixels that a view of that height turns at once.
int32_t LargeChange(int32_t viewHeight, int32_t unit) {
    const int32_t steps = ToLong(static_cast<double>(viewHeight) / unit - 1);
    return steps > 0 ? steps : 2;
}

int64_t FloorDiv(int64_t dividend, int64_t divisor) {
    const int64_t quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

// How far the span reaches out of the view: negative before its start.
std::optional<int32_t> Overhang(int32_t start, int32_t end, int32_t view) {
    if (start < 0) return start;
    if (end > view) return end - view;
    return std::nullopt;
}

}  // namespace

void Canvas::SetScrollBar(const Document& report, double zoom, Resolution screen) {
    const int32_t oldHeight = g_lPreviewAltoPagina;
    const int32_t oldUnit = g_lPreviewPasoScroll;
    const int64_t oldY = Scrolled().y;
    const Anchor anchor = AnchorOf(report.Pagina_Pos);

    if (const auto paper = PaperOf(report)) {
        const int32_t width = TwipsToPixels(ToSingle(Zoomed(paper->width, zoom)), screen.x);
        const int32_t height = TwipsToPixels(ToSingle(Zoomed(paper->height, zoom)), screen.y);
        // A zoom of the host's that is 0 or below leaves no page to show, nor a step to move by. The view
        // stays as it was measured last, or unmeasured.
        if (width < 0 || width > kWidestPage || height < 1 || height > kHighestPage)
            throw Error(ErrorCode::Overflow);
        g_lPreviewAnchoPagina = width;
        g_lPreviewAltoPagina = height;
    }
    m_zoom = zoom;
    g_lPreviewMargen = kMargin;
    m_pageCount = report.LastPage();
    ChooseUnit(m_pageCount);
    SetHorizontalRange();
    SetVerticalRange(m_pageCount);

    // Neither a new zoom nor a unit that grows with a report still being written takes the reader elsewhere.
    if (oldHeight > 0 && g_lPreviewAltoPagina != oldHeight)
        return ScrollTo(RowAtHeight(anchor.row, oldHeight) - anchor.fromTop);
    if (g_lPreviewAltoPagina == oldHeight && g_lPreviewPasoScroll != oldUnit) {
        VS.Value = 0;
        MoveBy(Axis::Vertical, oldY);
    }
    KeepLastPageInView();
}

void Canvas::ChooseUnit(int32_t pageCount) {
    constexpr int32_t kValues = kMaxScrollValue + 1;
    const int32_t needed =
        ToLong(MulDivRound(pageCount, g_lPreviewAltoPagina, kValues) +
               MulDivRound(pageCount - 1, kPageGap, kValues) - static_cast<double>(view.height) / kValues);
    g_lPreviewPasoScroll =
        std::max({kUsualUnit, needed + 1, StepsToCover(StackBottom(pageCount), kMaxScrollValue)});
}

void Canvas::SetHorizontalRange() {
    if (view.width >= g_lPreviewAnchoPagina + kMargin) return SetMax(HS, 0);
    SetMax(HS, ToLong((g_lPreviewAnchoPagina + 2.0 * kMargin - view.width) / kHorizontalStep));
    HS.LargeChange = kHorizontalStepsPerUnit;
}

void Canvas::SetVerticalRange(int32_t pageCount) {
    const int32_t unit = g_lPreviewPasoScroll;
    if (view.height >= int64_t{pageCount} * g_lPreviewAltoPagina + int64_t{pageCount - 1} * unit)
        return SetMax(VS, 0);

    const double stepsInView = static_cast<double>(view.height) / unit;
    const int32_t steps =
        ToLong(MulDivRound(pageCount, g_lPreviewAltoPagina, unit) +
               MulDivRound(pageCount - 1, kPageGap, unit) + MulDivRound(kMargin, 2, unit) - stepsInView);
    // Rounded term by term, that can stop short of the last page's footer.
    SetMax(VS, std::max(steps, StepsToCover(StackBottom(pageCount) - kMargin - view.height, unit)));

    VS.LargeChange = LargeChange(view.height, unit);
}

int32_t Canvas::Unit(Axis axis) const {
    return axis == Axis::Horizontal ? kHorizontalStep : g_lPreviewPasoScroll;
}

int64_t Canvas::Distance(int32_t page) const {
    return (int64_t{page} - 1) * (int64_t{g_lPreviewAltoPagina} + kPageGap);
}

int64_t Canvas::StackBottom(int32_t pageCount) const {
    return kMargin + Distance(pageCount) + g_lPreviewAltoPagina;
}

Canvas::Position Canvas::Scrolled() const {
    return {int64_t{HS.Value} * kHorizontalStep - iOffsetX,
            int64_t{VS.Value} * g_lPreviewPasoScroll - iOffsetY};
}

PixelRect Canvas::Sheet(int32_t page) const {
    const Position scrolled = Scrolled();
    const int32_t start = HS.Max == 0 ? ToLong((view.width - g_lPreviewAnchoPagina) / 2.0) : g_lPreviewMargen;
    const int64_t left = start - scrolled.x;
    const int64_t top = g_lPreviewMargen + Distance(page) - scrolled.y;
    // So far from the view, what is drawn on it, and each line's place, would pass the range of a position.
    if (std::max(std::abs(left), std::abs(top)) > kFarthestSheet) throw Error(ErrorCode::Overflow);
    return {static_cast<int32_t>(left), static_cast<int32_t>(top),
            static_cast<int32_t>(left + g_lPreviewAnchoPagina),
            static_cast<int32_t>(top + g_lPreviewAltoPagina)};
}

int64_t Canvas::Slot() const {
    return std::max<int64_t>(Distance(2), 1);
}

Canvas::PageRange Canvas::PagesInView(int32_t pageCount) const {
    const auto lastStartingBy = [&](int32_t row) {
        const int64_t distance = Scrolled().y + row - g_lPreviewMargen;
        const int64_t page = distance < 0 ? 0 : distance / Slot() + 1;
        return static_cast<int32_t>(std::min<int64_t>(page, pageCount));
    };
    return {lastStartingBy(0), lastStartingBy(view.height)};
}

Canvas::PageRange Canvas::PagesShown(int32_t pageCount) const {
    const int64_t slot = Slot();
    const int64_t top = Scrolled().y - g_lPreviewMargen;
    // The page in whose slot the row before the top lies ends above the view, or in its gap.
    const int64_t first = FloorDiv(top - g_lPreviewAltoPagina, slot) + 2;
    const int64_t last = FloorDiv(top + view.height - 1, slot) + 1;
    return {static_cast<int32_t>(std::clamp<int64_t>(first, 1, int64_t{pageCount} + 1)),
            static_cast<int32_t>(std::clamp<int64_t>(last, 0, pageCount))};
}

int32_t Canvas::FittedZoom(Axis axis, int32_t zoom) const {
    const bool width = axis == Axis::Horizontal;
    const int32_t realSize =
        MulDivRound(width ? g_lPreviewAnchoPagina : g_lPreviewAltoPagina, kRealSize, zoom);
    if (realSize <= 0) return kRealSize;
    const double room =
        (width ? view.width : view.height) - MulDivRound(g_lPreviewMargen, kFitAllowance, zoom);
    return ToLong(room * kRealSize / realSize);
}

void Canvas::Rewind() {
    HS.Value = VS.Value = iOffsetX = iOffsetY = 0;
}

void Canvas::Scroll(Axis axis, ScrollAction action, int32_t thumb) {
    if (!IsMeasured()) return;
    if (axis == Axis::Vertical && g_lPreviewPasoScroll != kUsualUnit) {
        if (const auto rows = RowsOfAShortReport(action)) return ScrollTo(Scrolled().y + *rows);
    }
    ScrollBar& bar = Bar(axis);
    int32_t wanted = bar.Value;
    switch (action) {
        case ScrollAction::LineBack: --wanted; break;
        case ScrollAction::LineForward: ++wanted; break;
        case ScrollAction::PageBack: wanted -= bar.LargeChange; break;
        case ScrollAction::PageForward: wanted += bar.LargeChange; break;
        case ScrollAction::Start: wanted = 0; break;
        case ScrollAction::End: wanted = bar.Max; break;
        case ScrollAction::Thumb: wanted = thumb; break;
    }
    SetValue(bar, wanted);
    // A remainder left at either end would keep the first or the last lines out of reach.
    if (bar.Value == 0 || bar.Value == bar.Max) Offset(axis) = 0;
    KeepLastPageInView();
}

void Canvas::ScrollToPage(int32_t page) {
    ScrollTo(Distance(page));
}

void Canvas::ScrollTo(int64_t row) {
    if (!IsMeasured()) return;
    const int64_t unit = g_lPreviewPasoScroll;
    row = std::clamp<int64_t>(row, 0, VS.Max * unit);
    const int64_t steps = std::llround(static_cast<double>(row) / unit);
    iOffsetY = static_cast<int32_t>(steps * unit - row);
    SetValue(VS, steps);
    KeepLastPageInView();
}

// In a long report one step of the bar is most of a screen or more, and its large change more than one. A
// line and a screen move by the same rows as in a short report.
std::optional<int64_t> Canvas::RowsOfAShortReport(ScrollAction action) const {
    const int64_t screen = int64_t{LargeChange(view.height, kUsualUnit)} * kUsualUnit;
    switch (action) {
        case ScrollAction::LineBack: return -kUsualUnit;
        case ScrollAction::LineForward: return kUsualUnit;
        case ScrollAction::PageBack: return -screen;
        case ScrollAction::PageForward: return screen;
        default: return std::nullopt;
    }
}

// The page being read stays where it is in the view. That is the row at the view's top, unless the page
// starts lower in the view, as the last pages do, which cannot come to the top: then it is the page's own
// top.
Canvas::Anchor Canvas::AnchorOf(int32_t current) const {
    const int64_t top = Scrolled().y;
    if (current < 1 || current > m_pageCount) return {top, 0};
    const int64_t start = g_lPreviewMargen + Distance(current);
    if (start <= top || start >= top + view.height) return {top, 0};
    return {start, start - top};
}

// The rows of a gap stay as they were, and those of the margin above the first page.
int64_t Canvas::RowAtHeight(int64_t row, int32_t oldHeight) const {
    const int64_t below = row - g_lPreviewMargen;
    if (below < 0) return row;
    const int64_t slot = int64_t{oldHeight} + kPageGap;
    const int64_t pagesAbove = below / slot;
    const int64_t within = below - pagesAbove * slot;
    const int64_t height = g_lPreviewAltoPagina;
    const int64_t moved = within < oldHeight ? std::llround(static_cast<double>(within) * height / oldHeight)
                                             : height + within - oldHeight;
    return g_lPreviewMargen + pagesAbove * (height + kPageGap) + moved;
}

bool Canvas::Reveal(PixelRect area) {
    if (!IsMeasured()) return false;
    const auto dy = Overhang(area.top, area.bottom, view.height);
    const auto dx = Overhang(area.left, area.right, view.width);
    if (dy) MoveBy(Axis::Vertical, int64_t{*dy} - iOffsetY);
    if (dx) MoveBy(Axis::Horizontal, int64_t{*dx} - iOffsetX);
    return dx || dy;
}

bool Canvas::Drag(Axis axis, int64_t distance) {
    const ScrollBar& bar = Bar(axis);
    if (!IsMeasured() || bar.Max == 0 || distance == 0) return false;
    int32_t& offset = Offset(axis);
    MoveBy(axis, distance - offset);
    if ((bar.Value == 0 && offset > 0) || (bar.Value == bar.Max && offset < 0)) offset = 0;
    KeepLastPageInView();
    return true;
}

// From where the bar alone puts the view: whole steps go to the bar and the rest to the offset.
void Canvas::MoveBy(Axis axis, int64_t distance) {
    // Further than the bar reaches is no further than its end.
    const int64_t unit = Unit(axis);
    const int64_t steps = std::clamp<int64_t>(distance / unit, -kMaxScrollValue - 1, kMaxScrollValue + 1);
    Offset(axis) = static_cast<int32_t>(std::clamp<int64_t>(steps * unit - distance, -unit, unit));
    SetValue(Bar(axis), Bar(axis).Value + steps);
}

// In a very long report one step is several pages, and the bar's last can pass the end of the canvas.
void Canvas::KeepLastPageInView() {
    if (g_lPreviewPasoScroll == kUsualUnit) return;
    const int64_t limit = std::max(Distance(m_pageCount), StackBottom(m_pageCount) + kMargin - view.height);
    iOffsetY += static_cast<int32_t>(std::max<int64_t>(Scrolled().y - limit, 0));
}

}  // namespace velmora
