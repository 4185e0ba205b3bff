/*
 * Draws one page of a report on the preview's surface and returns where the current hit was drawn.
 * The page's text is first copied with marks around its hits, and a scanner splits that copy into
 * text, codes and line ends. Codes change the look and the line height, text is written at the pen
 * position and moves it on, and line ends bring it back to the margin. Sheet, header, pictures,
 * body and footer follow in that order, all sharing this pen and look. A step that fails stops the
 * ones after it.
 */
#include "preview/page_renderer.h"

#include <algorithm>
#include <utility>

#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/alignment.h"
#include "document/geometry.h"
#include "document/page_header.h"
#include "document/page_text.h"
#include "preview/screen_units.h"

namespace velmora {
namespace {

// Shares its name with the routine in Preview that draws a single page, whose own step is 60.
constexpr Routine kRoutine{kPaginor, "PreviewPagina"};

// The shadow and the company shift are in pixels and ignore the zoom; the margin and the double
// width are scaled by it.
constexpr int32_t kShadow = 4;
constexpr int32_t kMarginTwips = 360;
constexpr int32_t kCompanyShift = -4;
constexpr double kDoubleWidthPoints = 12;

bool IsHitMark(const Token& token) {
    return token.Is(Codigo::HitOn) || token.Is(Codigo::HitOff);
}

// Serves for a single page: the pen, look and hit state start fresh with each object and are not
// reset by Render.
class PageRenderer {
public:
    PageRenderer(Document& report, const Finder& finder, TextRuns& runs, const PagePlace& place)
        : m_report(report),
          m_settings(report.settings),
          m_finder(finder),
          m_runs(runs),
          m_place(place),
          m_headerPitch(report.settings, report.standing) {}

    std::optional<PixelRect> Render() {
        const bool header = m_settings.HasAutomaticHeader();
        // Begin has to come first, as it makes the text that the other steps read. Pictures come
        // before the body so that its text lies over them. The footer is left out when the body
        // ended early or the report is manual.
        if (kRoutine.Step(10, [&] { Begin(); }) && (!header || kRoutine.Step(20, [&] { DrawHeader(); })) &&
            kRoutine.Step(30, [&] { DrawPictures(); }) && DrawBody() && !m_settings.m_bManual) {
            kRoutine.Step(50, [&] { DrawFooter(); });
        }
        // Returned even if a step failed, so a hit drawn before the failure can still be shown.
        return m_hitArea;
    }

private:
    enum class Hit { None, Other, Current };

    void Begin() {
        m_text = m_finder.ReplaceFind(m_report, m_place.page);
        const PixelRect sheet = m_place.sheet;
        PreviewSurface& picture = *m_runs.picPreview;
        // Each fill covers part of the one before. For a sheet whose right edge is 500, the shadow
        // reaches 504 and the border 501, which leaves three columns of shadow in view.
        picture.Fill(sheet.Moved(kShadow, kShadow), kBlack);
        picture.Fill({sheet.left - 1, sheet.top - 1, sheet.right + 1, sheet.bottom + 1}, kBlue);
        picture.Fill(sheet, kWhite);

        SetLineSpacing(m_settings.m_lLineasxPulgada);
        m_x = m_left = sheet.left + ZoomedPixels(kMarginTwips, m_place.screen.x);
        m_y = sheet.top;
    }

    void DrawHeader() {
        const bool firstLine = m_settings.m_bImprimirNumHojas || m_settings.m_bImprimirFecha;
        m_y = m_place.sheet.top;
        m_x = m_left + kCompanyShift;
        DrawTitle(m_settings.m_sEmpresaReporte, false);
        // Writing moved the pen to the end of the title, and a line end does not follow in every
        // case.
        m_x = m_left;
        if (firstLine || m_settings.m_bReporteNombre) EndLine();
        if (firstLine) {
            DrawFirstLine();
            EndLine();
        }
        if (m_settings.m_bReporteNombre) {
            DrawTitle(m_settings.m_sReporteNombre, true);
            EndLine();
        }
    }

    void DrawTitle(std::string text, bool reportName) {
        SetPitch(vbletra10cpi);
        // The text is centred by counting columns at 10 cpi, so it has to be written at that
        // pitch.
        Write(Texto_Alinear(text, vbCenter, vbletra10cpi, reportName));
    }

    // In pieces, so that the hits in it show.
    void DrawFirstLine() {
        // The line is laid out as a whole, then written up to each mark. If "TOTAL 50" has a hit
        // on "50", the first mark writes six characters, the second writes two in the hit's
        // colours, and the rest follows after the loop. Codes other than hit marks are passed over
        // here.
        const FirstLine first = ReadFirstLine(m_text);
        const std::string line = m_settings.m_bImprimirNumHojas
                                     ? SheetLine(first.text, first.sheet, m_report.LastPage())
                                     : first.text;
        SetPitch(vbletra17cpi);
        size_t written = 0, read = 0;
        PageScanner scanner(m_text);
        for (Token token; scanner.Next(token) && token.kind != Token::Kind::LineEnd;) {
            // Kept within the line, which may be shorter than the text it came from; substr would
            // throw on a start beyond its end.
            if (token.kind == Token::Kind::Text) read = std::min(read + token.text.size(), line.size());
            if (!IsHitMark(token)) continue;
            Write(std::string_view(line).substr(written, read - written));
            written = read;
            Obey(token);
        }
        Write(std::string_view(line).substr(written));
    }

    void DrawPictures() {
        for (const PlacedPicture& picture : m_report.PicturesOf(m_text)) {
            const PictureBox box =
                FitPicture(BoxInPixels(picture.box, m_place.zoom, m_place.screen), *picture.image);
            // Added as doubles, so a large offset cannot overflow an integer. The size is
            // converted on its own before it is added, so it does not vary with the picture's
            // place.
            const double left = ToLong(double{box.x} + m_left);
            const double top = ToLong(double{box.y} + m_place.sheet.top);
            m_runs.picPreview->Stretch(*picture.image->oImagen,
                                       {ToLong(left), ToLong(top), ToLong(left + ToLong(box.width)),
                                        ToLong(top + ToLong(box.height))});
        }
    }

    // False when the page's drawing ends before its footer.
    bool DrawBody() {
        // The header may have left another pitch behind.
        SetPitch(m_settings.m_lTamanoLetra);
        // With an automatic header the first line has already been drawn, so the body starts below
        // it.
        PageScanner scanner =
            m_settings.HasAutomaticHeader() ? PageScanner::BelowFirstLine(m_text) : PageScanner(m_text);
        for (Token token; scanner.Next(token);) {
            // Only with sheet numbers does a form feed end the page; otherwise Obey ignores it.
            // Finder leaves out the text after it by the same rule.
            if (token.Is(Codigo::FormFeed) && m_settings.m_bImprimirNumHojas) return false;
            if (!kRoutine.Step(40, [&] { Draw(token); })) return false;
        }
        return true;
    }

    void Draw(const Token& token) {
        if (token.kind == Token::Kind::Text) return DrawRun(token.text);
        // A hit's marks do not end the run that they stand in, or searching would change the page's layout.
        if (!IsHitMark(token) && std::exchange(m_inRun, false)) EndDoubleWidth();
        token.kind == Token::Kind::LineEnd ? EndLine() : Obey(token);
    }

    void DrawRun(std::string_view text) {
        // The header's pitch is asked for once per run, at its first text, and zero leaves the
        // pitch as it is. Pieces of a run split by hit marks do not count again.
        if (!std::exchange(m_inRun, true)) {
            if (const int32_t pitch = m_headerPitch.NextRun()) SetPitch(pitch);
        }
        Write(DrawnText(text, m_scratch));
    }

    void Obey(const Token& token) {
        switch (token.code) {
            case Codigo::CPI10: SetPitch(vbletra10cpi); break;
            case Codigo::CPI12: SetPitch(vbletra12cpi); break;
            case Codigo::CPI17: SetPitch(vbletra17cpi); break;
            case Codigo::LPI6: SetLineSpacing(vbLineas66Lpi); break;
            case Codigo::LPI8: SetLineSpacing(vbLineas88Lpi); break;
            case Codigo::LPI10: SetLineSpacing(vbLinease110Lpi); break;
            case Codigo::DobleAncho:
                // The former size is kept for EndDoubleWidth. Once text has been drawn, the next
                // code or line end restores it, even without a cancelling code.
                m_rememberedPoints = std::exchange(m_look.points, Zoomed(kDoubleWidthPoints, m_place.zoom));
                break;
            case Codigo::DobleAncho_Cancela: EndDoubleWidth(); break;
            case Codigo::Underline: m_look.style.underline = true; break;
            case Codigo::UnderLine_Cancela: m_look.style.underline = false; break;
            case Codigo::Bold: m_look.style.bold = true; break;
            case Codigo::Bold_Cancela: m_look.style.bold = false; break;
            case Codigo::FontName:
            case Codigo::FontSize:
            case Codigo::FontReset: ChangeFont(token); break;
            case Codigo::RedOn: m_rememberedInk = std::exchange(m_look.ink, kRed); break;
            case Codigo::RedOff: m_look.ink = m_rememberedInk; break;
            case Codigo::HitOn: BeginHit(token); break;
            case Codigo::HitOff: EndHit(); break;
            // Known codes that draw nothing here: pictures have their own step. They are listed so
            // that they are not reported as unknown.
            case Codigo::FormFeed:
            case Codigo::Reserved40:
            case Codigo::Reserved41:
            case Codigo::Picture:
            case Codigo::PictureEnd:
            case Codigo::Separador_csv: break;
            default: ReportUnknownCode(token);
        }
    }

    void ChangeFont(const Token& token) {
        // The error fails the body's step, so the rest of the page and its footer are not drawn.
        if (token.unclosed) throw Error(ErrorCode::InvalidArgument);
        // This state belongs to the report, not to the page; Preview::DrawPage clears the flag
        // before each page.
        FontState& font = m_report.font;
        if (token.Is(Codigo::FontName)) {
            font.m_sFuenteNombre = token.value;
            m_runs.PrnSetPreviewFont(font);
            font.m_bFuentePropia = true;
            return;
        }
        if (token.Is(Codigo::FontSize)) {
            const double points = Val(token.value);
            // A size that is not accepted switches the own font off and leaves the stored size
            // alone.
            font.m_bFuentePropia = IsFontSize(points);
            if (font.m_bFuentePropia) font.m_dFuenteTamano = points;
        } else {
            font.m_bFuentePropia = false;
            m_runs.ResetFont();
        }
        // The size in points depends on the font state, so it must be worked out again after the
        // change.
        SetPitch(m_settings.m_lTamanoLetra);
    }

    // The token's offset has to count from the start of the whole marked page, as that is what the
    // finder compares. The area starts with no width and one line of height; it stays so if
    // drawing stops before the closing mark.
    void BeginHit(const Token& token) {
        m_hit = m_finder.OpensCurrentHit(m_place.page, token.offset) ? Hit::Current : Hit::Other;
        if (m_hit == Hit::Current)
            m_hitArea =
                PixelRect{ToLong(m_x), m_y, ToLong(m_x), ToLong(static_cast<double>(m_y) + m_lineHeight)};
    }

    void EndHit() {
        // The area exists here, because the state becomes Current only together with it.
        if (std::exchange(m_hit, Hit::None) == Hit::Current) m_hitArea->right = ToLong(m_x);
    }

    // Goes on from where the body left the pen, not from the bottom of the sheet.
    void DrawFooter() {
        SetPitch(vbletra17cpi);
        for (const std::string_view line : Split(m_report.Pages().Footer(m_place.page), kCrLf)) {
            m_x = m_left;
            Write(line);
            EndLine();
        }
    }

    void Write(std::string_view text) {
        if (text.empty()) return;
        // Works on a copy, so the hit's colours end with the hit and the page's own ink, red
        // included, comes back.
        RunLook look = m_look;
        if (m_hit != Hit::None) look.ink = m_hit == Hit::Current ? kWhite : kBlue;
        if (m_hit == Hit::Current) look.background = kBlue;
        // The next piece of text starts where this one ended.
        m_x = m_runs.txtOut(m_x, m_y, text, look);
    }

    void EndLine() {
        m_x = m_left;
        m_y = ToLong(static_cast<double>(m_y) + m_lineHeight);
    }

    void EndDoubleWidth() {
        // Zero means that no double width is in force, so a cancelling code on its own changes
        // nothing.
        if (m_rememberedPoints > 0) m_look.points = std::exchange(m_rememberedPoints, 0);
    }

    void SetPitch(int32_t pitch) { m_look.points = PreviewFontSize(pitch, m_report.font, m_place.zoom); }

    void SetLineSpacing(int32_t linesPerInch) {
        m_lineHeight = ZoomedPixels(CalculaTwipsByLine(linesPerInch), m_place.screen.y);
    }

    // The margin of 360 twips is a quarter of an inch, or 24 pixels at 96 to the inch before the
    // zoom is applied.
    int32_t ZoomedPixels(int32_t twips, int perInch) const {
        return ToLong(Zoomed(TwipsToPixels(twips, perInch), m_place.zoom));
    }

    Document& m_report;
    const ReportSettings& m_settings;
    const Finder& m_finder;
    TextRuns& m_runs;
    const PagePlace m_place;

    // The page with its hit marks. Tokens refer to it, so it must not change once Begin has filled
    // it.
    std::string m_text;
    std::string m_scratch;
    HeaderPitchCounter m_headerPitch;

    int32_t m_left = 0;
    int32_t m_lineHeight = 0;
    // Kept as a fraction, so that the pieces of a line do not each add a rounding error.
    double m_x = 0;
    int32_t m_y = 0;

    RunLook m_look;
    double m_rememberedPoints = 0;
    // Black from the start, so a code that ends red without one that began it gives black.
    Colour m_rememberedInk = kBlack;
    bool m_inRun = false;
    Hit m_hit = Hit::None;
    std::optional<PixelRect> m_hitArea;
};

}  // namespace

// Empty when the current hit was not drawn on this page; Preview::DrawPage then keeps the
// rectangle it had.
std::optional<PixelRect> RenderPage(Document& report, const Finder& finder, TextRuns& runs,
                                    const PagePlace& place) {
    return PageRenderer(report, finder, runs, place).Render();
}

}  // namespace velmora
