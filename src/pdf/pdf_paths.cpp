// Colours, line styles and paths. A path stops at the first line that is given up.
#include <algorithm>
#include <array>

#include "pdf/angles.h"
#include "pdf/pdf_writer.h"

namespace velmora {
namespace {

constexpr int32_t kWhite = 255;
constexpr int16_t kLastLineStyle = 2;
// How far a control point lies along its tangent, in radii, for a curve to pass for a quarter circle.
constexpr double kQuarterCircle = 0.55;

// By the three bits of PathFlags.
constexpr std::array<std::string_view, 8> kPainting = {"", "S", "h", "h\r\nS", "f", "B", "f", "b"};

// Maps 0 to 255 onto 0 to 1: 51 gives 0.2. A negative level comes from a colour below -255 that
// leaves a negative remainder.
ToStr<double> Intensity(int32_t level) {
    if (level < 0) throw Error(ErrorCode::Overflow);
    return ToStr(static_cast<double>(level) / kWhite);
}

}  // namespace

void clsPdfWriter::SetColorStroke(int32_t color) {
    SetColor("SetColorStroke", color, " RG", " G");
}

void clsPdfWriter::SetColorFill(int32_t color) {
    SetColor("SetColorFill", color, " rg", " g");
}

void clsPdfWriter::SetColor(const char* routine, int32_t color, std::string_view rgbOperator,
                            std::string_view greyOperator) {
    Step(routine, [&] {
        // Values from 0 down to -255 are greys: -51 is written as 0.2 with the grey operator, and
        // black is 0. Other colours hold red in the lowest byte, then green, then blue: 33023 is
        // 255 + 128 * 256 and gives "1 0.502 0".
        if (color <= 0 && color >= -kWhite) return WriteObj(Intensity(-color), greyOperator);
        WriteObj(Intensity(color % 256), " ", Intensity(color / 256 % 256), " ",
                 Intensity(color / 65536 % 256), rgbOperator);
    });
}

void clsPdfWriter::SetDash(float dashOn, float dashOff) {
    Step("SetDash", [&] {
        // An empty array is PDF's solid line.
        if (dashOn == 0 && dashOff == 0) return WriteObj("[ ] 0 d");
        WriteObj("[", ToStr(ToSpace(dashOn)), " ", ToStr(ToSpace(dashOff)), "] 0 d");
    });
}

void clsPdfWriter::SetLineWidth(float lineWidth) {
    WriteOperator("SetLineWidth", {lineWidth}, "w");
}

void clsPdfWriter::SetLineCap(int16_t lineCap) {
    // PDF knows the caps 0, 1 and 2; any other value is ignored and the current cap stays.
    if (lineCap >= 0 && lineCap <= kLastLineStyle) Step("SetLineCap", [&] { WriteObj(lineCap, " J"); });
}

void clsPdfWriter::SetLineJoin(int16_t lineJoin) {
    if (lineJoin >= 0 && lineJoin <= kLastLineStyle) Step("SetLineJoin", [&] { WriteObj(lineJoin, " j"); });
}

void clsPdfWriter::SetMiterLimit(float miterLimit) {
    // A limit below 1 is not valid in PDF and is ignored, as is NaN, which fails the comparison.
    if (miterLimit >= 1) Step("SetMiterLimit", [&] { WriteObj(ToStr(miterLimit), " M"); });
}

// Writes one operator behind its operands, each converted by ToSpace. The result tells whether the
// line went out, and the callers use it to decide whether the path goes on.
bool clsPdfWriter::WriteOperator(const char* routine, std::initializer_list<double> lengths,
                                 std::string_view name) {
    return Step(routine, [&] {
        PdfBuffer& line = m_line.Clear();
        for (const double value : lengths) line << ToStr(ToSpace(value)) << " ";
        Write((line << name << "\r\n").Text());
    });
}

void clsPdfWriter::Path(int32_t pathFlags) {
    // The mask keeps the index within the table's eight entries. Stroke is 1, close 2 and fill 4,
    // so stroke with close is 3 and gives "h" and "S". Close with fill needs only "f", which
    // closes the path itself. Without any flag nothing is written, and the path stays open for
    // further pieces.
    const auto painting = kPainting[static_cast<size_t>(pathFlags & (kPathStroke | kPathClose | kPathFill))];
    if (!painting.empty()) WriteOperator("Path", {}, painting);
}

void clsPdfWriter::MoveTo(float x, float y) {
    WriteOperator("MoveTo", {x, y}, "m");
}

void clsPdfWriter::LineTo(float x, float y, int32_t pathFlags) {
    // A path is painted only if its last piece was written.
    if (WriteOperator("LineTo", {x, y}, "l")) Path(pathFlags);
}

void clsPdfWriter::Curve(float x1, float y1, float x2, float y2, float x3, float y3, int32_t pathFlags) {
    if (WriteOperator("Curve", {x1, y1, x2, y2, x3, y3}, "c")) Path(pathFlags);
}

bool clsPdfWriter::WritePath(const char* routine, std::initializer_list<PathPiece> pieces) {
    // The pieces go out in order, and all_of stops at the first that fails.
    return std::ranges::all_of(
        pieces, [&](const PathPiece& piece) { return WriteOperator(routine, piece.lengths, piece.name); });
}

// The radius is the caller's own variable and comes back limited to what the sides allow: for a
// width of 10 and a height of 4, a radius of 3 becomes 2.
void clsPdfWriter::Rectangle(float x, float y, float width, float height, int32_t pathFlags, float& radius) {
    constexpr const char* routine = "Rectangle";
    // Written as a negation so that NaN, too, gets plain corners.
    if (!(radius > 0)) {
        if (WritePath(routine, {{{}, "n"}, {{x, y, width, height}, "re"}})) Path(pathFlags);
        return;
    }

    // With a larger radius the straight pieces between the corners would run backwards.
    radius = std::min({radius, width / 2, height / 2});
    const double r = radius;
    const double k = static_cast<float>(r * kQuarterCircle);
    const double right = static_cast<double>(x) + width;
    const double top = static_cast<double>(y) + height;
    const std::initializer_list<PathPiece> outline = {
        {{}, "n"},
        {{x + r, y}, "m"},
        {{right - r, y}, "l"},
        {{right - r + k, y, right, y + r - k, right, y + r}, "c"},
        {{right, top - r}, "l"},
        {{right, top - r + k, right - r + k, top, right - r, top}, "c"},
        {{x + r, top}, "l"},
        {{x + r - k, top, x, top - r + k, x, top - r}, "c"},
        {{x, y + r}, "l"},
        {{x, y + r - k, x + r - k, y, x + r, y}, "c"},
    };
    if (WritePath(routine, outline)) Path(pathFlags);
}

void clsPdfWriter::DrawCircle(float x, float y, float radius, int32_t pathFlags) {
    // Four curves, one for each quarter, start and end at (x, y - r). With a radius of 10 the
    // control points lie 5.5 from the axes.
    const double r = radius;
    const double k = r * kQuarterCircle;
    const std::initializer_list<PathPiece> outline = {
        {{x, y - r}, "m"},
        {{x + k, y - r, x + r, y - k, x + r, y}, "c"},
        {{x + r, y + k, x + k, y + r, x, y + r}, "c"},
        {{x - k, y + r, x - r, y + k, x - r, y}, "c"},
        {{x - r, y - k, x - k, y - r, x, y - r}, "c"},
    };
    if (WritePath("DrawCircle", outline)) Path(pathFlags);
}

// Draws the arc as a chain of straight lines, one for each angleStep, so a smaller step gives a
// smoother curve. The ratio stretches the height against the width, before the rotation is
// applied.
void clsPdfWriter::Arc(float x, float y, float radius, float startAngle, float endAngle, float ratio,
                       bool& pie, float rotation, int16_t angleStep, int32_t pathFlags) {
    constexpr const char* routine = "Arc";
    if (!WritePath(routine, {{{}, "n"}, {{x, y}, "m"}})) return;
    // A filled arc is always closed over its centre, and the caller sees the changed flag.
    if (pathFlags & kPathFill) pie = true;

    // The minus sign here belongs with the one before across below: change one and the arc turns
    // the other way.
    const Turn turn(-rotation);
    // A negative step runs from startAngle down to endAngle. From 0 to 90 in steps of 30 the
    // points lie at 0, 30, 60 and 90.
    const float step = angleStep;
    // A step of 0, or one too small to change a huge angle, would never arrive.
    for (float angle = startAngle;
         (step > 0 ? angle <= endAngle : angle >= endAngle) && angle + step != angle; angle += step) {
        const double across = radius * std::cos(Radians(angle));
        const double up = static_cast<double>(radius) * ratio * std::sin(Radians(angle));
        const double pointX = x + static_cast<float>(across * turn.cosine + up * turn.sine);
        const double pointY = y + static_cast<float>(-across * turn.sine + up * turn.cosine);
        // Without a pie the first point starts a new subpath, which leaves the centre out; with
        // one, the first line runs from the centre to the arc.
        if (angle == startAngle && !pie && !WriteOperator(routine, {pointX, pointY}, "m")) return;
        if (!WriteOperator(routine, {pointX, pointY}, "l")) return;
    }
    // A pie returns to its centre before it is painted; an open arc is painted as it is.
    if (!pie || WriteOperator(routine, {x, y}, "l")) Path(pathFlags);
}

}  // namespace velmora
