// The tall canvas on which the pages are stacked, and which part of it is in view. All lengths are pixels.
#pragma once

#include <cstdint>
#include <optional>

#include "document/document.h"
#include "platform/preview_windows.h"

namespace velmora {

class Canvas {
public:
    struct Position {
        int64_t x, y;

        bool operator==(const Position&) const = default;
    };

    struct PageRange {
        int32_t first, last;
    };

    // The page's size, the scroll unit and the ranges of both bars.
    void SetScrollBar(const Document& report, double zoom, Resolution screen);
    // Until it is, nothing moves: there is no step to move by.
    bool IsMeasured() const { return g_lPreviewPasoScroll != 0; }
    double MeasuredZoom() const { return m_zoom; }

    // How far the view has moved from the canvas's top left corner.
    Position Scrolled() const;
    // In the view's coordinates.
    PixelRect Sheet(int32_t page) const;
    // Those that reach into the view with their frame or shadow. The first is the last page that starts at or
    // above the view's top edge, and is 0 when none does.
    PageRange PagesInView(int32_t pageCount) const;
    // Those of which at least one row is in view. Only such a page can be the one being read.
    PageRange PagesShown(int32_t pageCount) const;
    // The zoom at which a page fills the view that way, before it is clamped.
    int32_t FittedZoom(Axis axis, int32_t zoom) const;

    void Rewind();
    void Scroll(Axis axis, ScrollAction action, int32_t thumb = 0);
    void ScrollToPage(int32_t page);
    // Moves just enough for the area to be in view. False when it was already.
    bool Reveal(PixelRect area);
    // The mouse has moved that far towards the top or the left. False when nothing can move that way.
    bool Drag(Axis axis, int64_t distance);

    PixelSize view{640, 480};  // Until a window gives its own.

    int32_t g_lPreviewMargen = 0;
    int32_t g_lPreviewPasoScroll = 0;
    int32_t g_lPreviewAnchoPagina = 0;
    int32_t g_lPreviewAltoPagina = 0;

    ScrollBar HS, VS;
    // What the bars' whole steps cannot express. Both are added to every page's position.
    int32_t iOffsetX = 0;
    int32_t iOffsetY = 0;

private:
    ScrollBar& Bar(Axis axis) { return axis == Axis::Horizontal ? HS : VS; }
    int32_t& Offset(Axis axis) { return axis == Axis::Horizontal ? iOffsetX : iOffsetY; }
    int32_t Unit(Axis axis) const;
    // From the top of the first page to the top of this one.
    int64_t Distance(int32_t page) const;
    int64_t StackBottom(int32_t pageCount) const;
    // From the top of one page to the top of the next, never 0.
    int64_t Slot() const;

    void ChooseUnit(int32_t pageCount);
    void SetHorizontalRange();
    void SetVerticalRange(int32_t pageCount);
    void MoveBy(Axis axis, int64_t distance);
    // Puts that row of the canvas at the view's top, or as near as the bars and the last page allow.
    void ScrollTo(int64_t row);
    // How far that move of the vertical bar goes where one step is the usual unit; none for the others.
    std::optional<int64_t> RowsOfAShortReport(ScrollAction action) const;
    struct Anchor {
        int64_t row, fromTop;
    };
    // The row of the canvas that a new page height keeps in its place, and how far below the view's top it
    // is.
    Anchor AnchorOf(int32_t current) const;
    // The same row of the page that holds it, with the page at its new height.
    int64_t RowAtHeight(int64_t row, int32_t oldHeight) const;
    void KeepLastPageInView();

    int32_t m_pageCount = 0;
    double m_zoom = 0;
};

}  // namespace velmora
