#include "win32/forms/preview_art.h"

#include "preview/preview.h"

namespace velmora {
namespace {

// On a grid of 20, so that at 96 pixels to the inch whole coordinates give sharp edges.
constexpr int kIconGrid = 20;
constexpr int kCursorGrid = 32;

constexpr uint32_t kInk = 0x34404E;
constexpr uint32_t kPaper = 0xFFFFFF;
constexpr uint32_t kSteel = 0x9AA7B5;
constexpr uint32_t kGlass = 0xDDEEFC;
constexpr uint32_t kAccent = 0x1F66BE;
constexpr uint32_t kGreen = 0x23874B;
constexpr uint32_t kCrimson = 0xCB3327;

void Framed(Sketch& s, uint32_t inside, float left, float top, float right, float bottom) {
    s.Box(kInk, left, top, right, bottom);
    s.Box(inside, left + 1, top + 1, right - 1, bottom - 1);
}

void Page(Sketch& s) {
    s.Shape(kInk, {{3, 1}, {12.4f, 1}, {17, 5.6f}, {17, 19}, {3, 19}});
    s.Shape(kPaper, {{4, 2}, {11, 2}, {11, 7}, {16, 7}, {16, 18}, {4, 18}});
    s.Shape(kGlass, {{12, 2}, {16, 6}, {12, 6}});
}

void Lens(Sketch& s) {
    s.Line(kInk, 3, {{13, 13}, {17.3f, 17.3f}});
    s.Line(kInk, 14, {{8, 8}});
    s.Line(kGlass, 11, {{8, 8}});
}

void Minus(Sketch& s) {
    Lens(s);
    s.Box(kAccent, 4, 7, 12, 9);
}

void Plus(Sketch& s) {
    Minus(s);
    s.Box(kAccent, 7, 4, 9, 12);
}

void Printing(Sketch& s, int lines) {
    Framed(s, kPaper, 5, 1, 15, 7);
    Framed(s, kSteel, 1, 6, 19, 14);
    s.Box(kPaper, 15, 8, 17, 9);
    const float bottom = 13.f + 2 * lines;
    Framed(s, kPaper, 5, 10, 15, bottom);
    for (int i = 0; i < lines; ++i) s.Box(kAccent, 7, bottom - 3 - 2 * i, 13, bottom - 2 - 2 * i);
}

void Print(Sketch& s) {
    Printing(s, 3);
}

void Save(Sketch& s) {
    s.Shape(kInk, {{2, 2}, {15.4f, 2}, {18, 4.6f}, {18, 18}, {2, 18}});
    s.Shape(kAccent, {{3, 3}, {15, 3}, {17, 5}, {17, 17}, {3, 17}});
    s.Box(kGlass, 6, 3, 14, 8);
    s.Box(kInk, 11, 4, 13, 7);
    s.Box(kPaper, 5, 10, 15, 17);
    for (const float y : {12.f, 14.f}) s.Box(kSteel, 7, y, 13, y + 1);
}

// A page with a label that tells what it is exported as.
void Labelled(Sketch& s, uint32_t colour) {
    Page(s);
    s.Box(colour, 0, 8, 15, 17);
}

void Worksheet(Sketch& s) {
    Labelled(s, kGreen);
    for (const float x : {2.f, 6.f, 10.f}) {
        for (const float y : {10.f, 13.f}) s.Box(kPaper, x, y, x + 3, y + 2);
    }
}

void Letter(Sketch& s) {
    Labelled(s, kAccent);
    s.Box(kPaper, 2, 10, 13, 11);
    s.Box(kPaper, 2, 12, 13, 13);
    s.Box(kPaper, 2, 14, 9, 15);
}

void Pdf(Sketch& s) {
    Labelled(s, kCrimson);
    constexpr const char* kLetters[] = {"##  ##  ###", "# # # # #  ", "##  # # ## ", "#   # # #  ",
                                        "#   ##  #  "};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; kLetters[y][x]; ++x) {
            if (kLetters[y][x] == '#') s.Box(kPaper, 2.f + x, 10.f + y, 3.f + x, 11.f + y);
        }
    }
}

void First(Sketch& s) {
    s.Box(kAccent, 4, 4, 6, 16);
    s.Shape(kAccent, {{15, 3.5f}, {15, 16.5f}, {6.5f, 10}});
}

void Previous(Sketch& s) {
    s.Shape(kAccent, {{14, 3.5f}, {14, 16.5f}, {5.5f, 10}});
}

void Next(Sketch& s) {
    s.Shape(kAccent, {{6, 3.5f}, {6, 16.5f}, {14.5f, 10}});
}

void Last(Sketch& s) {
    s.Box(kAccent, 14, 4, 16, 16);
    s.Shape(kAccent, {{5, 3.5f}, {5, 16.5f}, {13.5f, 10}});
}

void Find(Sketch& s) {
    for (const float x : {5.f, 15.f})
        s.Shape(kInk, {{x - 1, 3}, {x + 2 - x / 10, 3}, {x + 4, 13}, {x - 4, 13}});
    s.Box(kInk, 4, 3, 8, 9);
    s.Box(kInk, 12, 3, 16, 9);
    s.Box(kInk, 8, 7, 12, 11);
    for (const float x : {5.f, 15.f}) {
        s.Line(kInk, 8.6f, {{x, 13.5f}});
        s.Line(kGlass, 5.6f, {{x, 13.5f}});
    }
}

void RealSize(Sketch& s) {
    Framed(s, kPaper, 2, 1, 18, 19);
    for (const float x : {6.f, 13.f})
        s.Shape(kAccent, {{x - 1.5f, 8.5f}, {x + .5f, 6}, {x + 2, 6}, {x + 2, 14}, {x, 14}, {x, 8.5f}});
    for (const float y : {8.f, 12.f}) s.Box(kAccent, 9.5f, y, 11, y + 1.5f);
}

void FitWidth(Sketch& s) {
    Framed(s, kPaper, 2, 1, 18, 19);
    s.Shape(
        kAccent,
        {{3.5f, 10}, {8, 6}, {8, 9}, {12, 9}, {12, 6}, {16.5f, 10}, {12, 14}, {12, 11}, {8, 11}, {8, 14}});
}

void FitHeight(Sketch& s) {
    Framed(s, kPaper, 2, 1, 18, 19);
    s.Shape(
        kAccent,
        {{10, 2.5f}, {14, 7}, {11, 7}, {11, 13}, {14, 13}, {10, 17.5f}, {6, 13}, {9, 13}, {9, 7}, {6, 7}});
}

void DropDown(Sketch& s) {
    s.Shape(kInk, {{5, 8}, {15, 8}, {10, 13.5f}});
}

void Exit(Sketch& s) {
    Framed(s, kPaper, 1, 1, 13, 19);
    s.Shape(kSteel, {{2, 2}, {6, 4}, {6, 16}, {2, 18}});
    s.Box(kPaper, 12, 7, 13, 13);
    s.Shape(kCrimson, {{8, 8.5f}, {14, 8.5f}, {14, 5}, {19.5f, 10}, {14, 15}, {14, 11.5f}, {8, 11.5f}});
}

constexpr void (*kImgTool[kToolImages])(Sketch&) = {Minus,    Plus,      Print,    Save, Worksheet, Letter,
                                                    First,    Previous,  Next,     Last, Find,      RealSize,
                                                    FitWidth, FitHeight, DropDown, Exit, Page,      Pdf};

struct Finger {
    Sketch::Point base, tip;
};

constexpr Finger kOpenFingers[] = {{{11.5f, 21}, {7, 15.5f}},
                                   {{13, 17}, {11.5f, 8.5f}},
                                   {{16, 17}, {15.5f, 6.5f}},
                                   {{19, 17}, {19.5f, 7.5f}},
                                   {{21.5f, 18}, {23.5f, 11}}};
constexpr Finger kClosedFingers[] = {{{11.5f, 21}, {9, 17}},
                                     {{12.5f, 17}, {12.5f, 12.5f}},
                                     {{15.7f, 17}, {15.7f, 11.7f}},
                                     {{18.9f, 17}, {18.9f, 12.2f}},
                                     {{21.5f, 18}, {22, 13.5f}}};

}  // namespace

Sketch ToolImage(int number, int pixels) {
    Sketch s(pixels, kIconGrid);
    kImgTool[number - 1](s);
    return s;
}

Sketch HandImage(int number, int pixels) {
    constexpr float kFinger = 2.3f, kPalm = 10, kOutline = 2.2f;
    const auto& fingers = number == kClosedHand ? kClosedFingers : kOpenFingers;
    Sketch s(pixels, kCursorGrid);
    for (const auto& [colour, extra] : {std::pair{0u, kOutline}, std::pair{kPaper, 0.f}}) {
        for (const Finger& finger : fingers) s.Line(colour, kFinger + extra, {finger.base, finger.tip});
        s.Line(colour, kPalm + extra, {{16, 20}, {17.5f, 20}});
        s.Box(colour, 13 - extra / 2, 22, 21 + extra / 2, 26 + extra / 2);
    }
    return s;
}

Sketch SignImage(int frameX, int pixels) {
    Sketch s(pixels, kIconGrid);
    Printing(s, frameX / kSignFrameStride + 1);
    return s;
}

}  // namespace velmora
