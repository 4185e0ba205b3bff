/*
 * Checks the content stream operators that colours, line styles and path calls produce.
 * ExpectOperators takes pairs of an action and the operators expected from it, joined by " / ",
 * and settings such as the scale mode carry over from one pair to the next.
 */
#include "writer_test.h"

namespace velmora {
namespace {

using PdfPaths = WriterTest;

TEST_F(PdfPaths, ColoursAndLineStyles) {
    // The lowest byte is red and the top byte is ignored: 0x7F0080FF gives 1, 128 / 255 = 0.502
    // and 0. Small negative values mean grey. Caps, joins and miter limits out of range write
    // nothing.
    ExpectOperators({
        {[&] { writer.SetColorStroke(0x7F0080FF); }, "1 0.502 0 RG / "},
        {[&] { writer.SetColorFill(0xFF0000); }, "0 0 1 rg / "},
        {[&] { writer.SetColorFill(-128), writer.SetColorStroke(0); }, "0.502 g / 0 G / "},
        {[&] { writer.SetColorFill(-256), writer.SetColorFill(-0x1000000); }, "0 0 0 rg / "},
        {[&] { writer.SetDash(0, 2), writer.SetDash(0, 0); }, "[0 2] 0 d / [ ] 0 d / "},
        {[&] { writer.SetLineCap(3), writer.SetLineJoin(-1), writer.SetMiterLimit(0.5); }, ""},
        {[&] { writer.SetLineCap(2), writer.SetLineJoin(1); }, "2 J / 1 j / "},
        {[&] { writer.SetScaleMode(PdfUnit::Centimetres), writer.SetLineWidth(0.5); }, "14.173 w / "},
        {[&] { writer.SetMiterLimit(10), writer.MoveTo(1, 2); }, "10 M / 28.346 56.693 m / "},
    });
    EXPECT_THAT(messages.Take(), ElementsAre(L"SetColorFill 6"));
}

TEST_F(PdfPaths, Shapes) {
    float square = 0, round = 30;
    const auto everyPainting = [&] {
        // The low bits of 8 to 15 run through every mix of stroke (1), close (2) and fill (4).
        // Filling closes a path by itself, so 14 writes a plain "f".
        for (int32_t flags = 8; flags < 16; ++flags) writer.LineTo(3, 4, flags);
    };
    ExpectOperators({
        {everyPainting,
         "3 4 l / 3 4 l / S / 3 4 l / h / 3 4 l / h / S / 3 4 l / f / 3 4 l / B / 3 4 l / f / 3 4 l / b / "},
        {[&] { writer.Curve(1, 2, 3, 4, 5, 6, kPathStroke); }, "1 2 3 4 5 6 c / S / "},
        {[&] { writer.Rectangle(0, 0, 100, 50, kPathFill, square); }, "n / 0 0 100 50 re / f / "},
        {[&] { writer.Rectangle(10, 10, 100, 40, kPathFill | kPathStroke, round); },
         "n / 30 10 m / 90 10 l / 101 10 110 19 110 30 c / 110 30 l / 110 41 101 50 90 50 c / 30 50 l / "
         "19 50 10 41 10 30 c / 10 30 l / 10 19 19 10 30 10 c / B / "},
        {[&] { writer.DrawCircle(100, 100, 50, kPathStroke); },
         "100 50 m / 127.5 50 150 72.5 150 100 c / 150 127.5 127.5 150 100 150 c / "
         "72.5 150 50 127.5 50 100 c / 50 72.5 72.5 50 100 50 c / S / "},
    });
    // Rectangle takes the radius by reference and cuts it to half the shorter side, here 40 / 2.
    EXPECT_EQ(round, 20);
}

TEST_F(PdfPaths, ArcsAlwaysEnd) {
    bool pie = false;
    const auto arc = [&](float from, float to, int16_t step) {
        // `pie` is captured by reference because Arc may change it; the filled arc at the end
        // turns it true.
        return [=, this, &pie] { writer.Arc(0, 0, 10, from, to, 1, pie, 0, step, kPathStroke); };
    };
    // Points go from the start by whole steps and never pass the end: 0, 45 and 90 for 100. A step
    // of zero or of the wrong sign gives no points, nor does 1e9 with step 1, where adding 1
    // leaves a float unchanged.
    ExpectOperators({
        {arc(0, 100, 45), "n / 0 0 m / 10 0 m / 10 0 l / 7.071 7.071 l / 0 10 l / S / "},
        {arc(90, 0, -90), "n / 0 0 m / 0 10 m / 0 10 l / 10 0 l / S / "},
        {arc(0, 90, -45), "n / 0 0 m / S / "},
        {arc(0, 0, 0), "n / 0 0 m / S / "},
        {arc(1e9, 2e9, 1), "n / 0 0 m / S / "},
        {[&] { writer.Arc(0, 0, 10, 0, 90, 0.5, pie, 90, 90, kPathFill | kPathStroke); },
         "n / 0 0 m / 0 10 l / -5 0 l / 0 0 l / B / "},
    });
    EXPECT_TRUE(pie);
}

}  // namespace
}  // namespace velmora
