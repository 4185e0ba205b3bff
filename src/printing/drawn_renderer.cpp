/*
 * Draws a report's stored pages on a printer, keeping a position in twips that moves right after
 * each run and down at each line end. A page is drawn in the order header, pictures, body, footer.
 * The body arrives as tokens: text is printed, line ends move down, and codes change the font or
 * the line spacing for what follows. A failed Draw or Print sets `m_givenUp`, which ends the page
 * and makes ImprimePagina return false. Position, left offset and line height start afresh on each
 * page that has text, while font weight and underline carry over.
 */
#include "printing/drawn_renderer.h"

#include <utility>

#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/alignment.h"
#include "document/geometry.h"
#include "document/page_header.h"

namespace velmora {
namespace {

constexpr Routine kRoutine{kPaginor, "ImprimePagina"};

constexpr std::string_view kReportFont = "COURIER NEW";
constexpr int kNormalWeight = 400;
// Lasts until the first header title has been printed or a bold code arrives, whichever comes
// first.
constexpr int kOpeningWeight = 550;
constexpr int kBoldWeight = 700;
constexpr double kDoubleWidthPoints = 12;
constexpr int32_t kLegalLandscapeOffset = 900;

// The lines that a wide report adds to each inch: at the top of a page, and after a line-spacing code.
constexpr double kWideExtraLines = 2.5;
constexpr int32_t kWideExtraLinesByCode = 2;

// One inch is 2.54 cm or 1440 twips, so 1 cm becomes about 567.
PaperPoint ToTwips(float x, float y) {
    constexpr double kTwipsPerCentimetre = kTwipsPerInch / kCentimetresPerInch;
    return {x * kTwipsPerCentimetre, y * kTwipsPerCentimetre};
}

}  // namespace

// The font size of 0 is never printed with: DrawTitle or DrawPage sets a size before the first
// text.
DrawnRenderer::DrawnRenderer(Document& report, DrawnJob& device, bool wide)
    : m_report(report),
      m_settings(report.settings),
      m_oSalida(device),
      m_bHorizontal(wide),
      m_font{ToWide(kReportFont), 0, kOpeningWeight, false} {}

bool DrawnRenderer::ImprimePagina(int32_t page) {
    DrawPage(page);
    return !m_givenUp;
}

void DrawnRenderer::DrawPage(int32_t page) {
    // The preview shares the flag and may have cleared it since this printer was given a font.
    m_font.name = ToWide(kReportFont);
    if (m_report.font.m_bFuentePropia) ResetFont();
    const std::string_view text = m_report.Pages().Body(page);
    if (text.empty()) return;

    ResetPosition();
    const bool header = m_settings.HasAutomaticHeader();
    if (header && !DrawHeader(text)) return;
    // The header leaves its own pitch behind, so the report's is set again for the body.
    CalcularFontSize(m_settings.m_lTamanoLetra);
    m_position.x = m_leftOffset;
    // Pictures go first, so the text is drawn over them. With an automatic header the body's first
    // line is skipped, as DrawHeader deals with it.
    if (!DrawPictures(text) || !DrawBody(header ? PageScanner::BelowFirstLine(text) : PageScanner(text)))
        return;
    if (!m_settings.m_bManual) DrawFooter(m_report.Pages().Footer(page));
}

void DrawnRenderer::ResetPosition() {
    const bool legalLandscape =
        m_settings.m_lOrientacion == vbPapelHorizontal && m_settings.m_lTipoPapel == vbPapelOficio;
    m_leftOffset = legalLandscape ? kLegalLandscapeOffset : 0;
    m_lineHeight = CalculaTwipsByLine(m_settings.m_lLineasxPulgada);
    // At 6 lines per inch a wide report gets 1440 / 8.5, or 169 twips a line, in place of 240. A
    // height of 0 is left alone.
    if (m_bHorizontal && m_lineHeight != 0) {
        m_lineHeight = ToLong(kTwipsPerInch / (m_settings.m_lLineasxPulgada + kWideExtraLines));
    }
    m_position = {};
    // Forgets a double width left open by the previous page, whose old size must not come back on
    // this one.
    m_sizeBeforeDoubleWidth = 0;
}

bool DrawnRenderer::DrawHeader(std::string_view page) {
    if (!DrawTitle(m_settings.m_sEmpresaReporte)) return false;
    // The weight changes only after the company's title, which is printed in the weight that was
    // in force.
    m_font.weight = kNormalWeight;

    const bool firstLineShown = m_settings.m_bImprimirNumHojas || m_settings.m_bImprimirFecha;
    if (!firstLineShown && !m_settings.m_bReporteNombre) return true;
    NewLine();
    if (firstLineShown) {
        FirstLine line = ReadFirstLine(page);
        if (m_settings.m_bImprimirNumHojas) {
            line.text = SheetLine(line.text, line.sheet, m_report.LastPage());
        }
        CalcularFontSize(vbletra17cpi);
        if (!Print(line.text)) return false;
        NewLine();
    }
    if (m_settings.m_bReporteNombre && !DrawTitle(m_settings.m_sReporteNombre)) return false;
    NewLine();
    return true;
}

// The centring is worked out for 10 cpi, so the font must have that pitch when the title is
// printed.
bool DrawnRenderer::DrawTitle(std::string title) {
    CalcularFontSize(vbletra10cpi);
    return Print(Texto_Alinear(title, vbCenter, vbletra10cpi));
}

bool DrawnRenderer::DrawPictures(std::string_view page) {
    std::vector<PlacedPicture> pictures;
    // A failure here ends this page only, since `m_givenUp` is not set; a failed Draw below ends
    // the run.
    if (!kRoutine.Step(10, [&] { pictures = m_report.PicturesOf(page); })) return false;
    for (const PlacedPicture& picture : pictures) {
        const PictureBox box = FitPicture(picture.box, *picture.image);
        m_givenUp = !kRoutine.Step(20, [&] {
            m_oSalida.Draw(*picture.image->oImagen, ToTwips(box.x, box.y), ToTwips(box.width, box.height));
        });
        if (m_givenUp) return false;
    }
    return true;
}

bool DrawnRenderer::DrawBody(PageScanner scanner) {
    HeaderPitchCounter headerPitch(m_settings, m_report.standing);
    for (Token token; scanner.Next(token);) {
        switch (token.kind) {
            case Token::Kind::Text:
                if (!DrawRun(token.text, headerPitch.NextRun())) return false;
                // Text that ends the page has no line end after it, and without this the footer
                // would start on the same line.
                if (scanner.AtEnd()) NewLine();
                break;
            case Token::Kind::LineEnd: NewLine(); break;
            case Token::Kind::Code:
                // A code that fails ends the body and leaves out the footer, but the next page can
                // still be printed.
                if (!kRoutine.Step(30, [&] { ApplyCode(token); })) return false;
                break;
        }
    }
    return true;
}

bool DrawnRenderer::DrawRun(std::string_view run, int32_t headerPitch) {
    // A pitch of 0 means that this run keeps the size in force.
    if (headerPitch != 0) CalcularFontSize(headerPitch);
    const bool printed = Print(DrawnText(run, m_scratch));
    // Double width lasts for one run, with or without a code that cancels it.
    EndDoubleWidth();
    return printed;
}

void DrawnRenderer::ApplyCode(const Token& token) {
    switch (token.code) {
        case Codigo::CPI10: CalcularFontSize(vbletra10cpi); break;
        case Codigo::CPI12: CalcularFontSize(vbletra12cpi); break;
        case Codigo::CPI17: CalcularFontSize(vbletra17cpi); break;
        case Codigo::LPI6: SetLineSpacing(vbLineas66Lpi); break;
        case Codigo::LPI8: SetLineSpacing(vbLineas88Lpi); break;
        case Codigo::LPI10: SetLineSpacing(vbLinease110Lpi); break;
        case Codigo::DobleAncho:
            // The old size is kept for EndDoubleWidth: from 10 points the run is printed at 12 and
            // the font then returns to 10.
            m_sizeBeforeDoubleWidth = std::exchange(m_font.size, kDoubleWidthPoints);
            break;
        case Codigo::DobleAncho_Cancela: EndDoubleWidth(); break;
        case Codigo::Underline: m_font.underline = true; break;
        case Codigo::UnderLine_Cancela: m_font.underline = false; break;
        case Codigo::Bold: m_font.weight = kBoldWeight; break;
        case Codigo::Bold_Cancela: m_font.weight = kNormalWeight; break;
        case Codigo::FontName:
        case Codigo::FontSize: ApplyFontCode(token); break;
        case Codigo::FontReset: ResetFont(); break;
        // These codes change nothing here, and are listed so that they are not reported as
        // unknown. Pictures were drawn before the body.
        case Codigo::FormFeed:
        case Codigo::RedOn:
        case Codigo::RedOff:
        case Codigo::Picture:
        case Codigo::PictureEnd:
        case Codigo::Separador_csv:
        case Codigo::HitOn:
        case Codigo::HitOff: break;
        default: ReportUnknownCode(token);
    }
}

// Keeps the choice in the report's font state as well as in `m_font`. A size that IsFontSize
// refuses falls back to the report's pitch and leaves the stored size as it was.
void DrawnRenderer::ApplyFontCode(const Token& token) {
    if (token.unclosed) throw Error(ErrorCode::InvalidArgument);
    FontState& chosen = m_report.font;
    if (token.Is(Codigo::FontName)) {
        chosen.m_sFuenteNombre = token.value;
        PrnSetPrinterFont();
    } else {
        const double points = Val(token.value);
        if (IsFontSize(points)) {
            m_font.size = chosen.m_dFuenteTamano = points;
        } else {
            CalcularFontSize(m_settings.m_lTamanoLetra);
        }
    }
    // Unless something clears the flag first, DrawPage finds it on the next page and goes back to
    // the report's font.
    chosen.m_bFuentePropia = true;
}

void DrawnRenderer::DrawFooter(std::string_view footer) {
    CalcularFontSize(vbletra17cpi);
    m_position.x = m_leftOffset;
    for (const std::string_view line : Split(footer, kCrLf)) {
        if (!Print(line)) return;
        NewLine();
    }
}

bool DrawnRenderer::Print(std::string_view text) {
    if (text.empty()) return true;
    m_givenUp = !kRoutine.Step(40, [&] {
        // Some printers make bold type wider, which would push the later columns of a line out of place.
        PrinterFont plain = m_font;
        plain.weight = kNormalWeight;
        // Moves by the width that the device returns, so the next run of the line starts where
        // this one ended.
        m_position.x += m_oSalida.Print(text, m_position, m_font, m_oSalida.CharacterWidth(plain));
    });
    return !m_givenUp;
}

void DrawnRenderer::NewLine() {
    m_position.x = m_leftOffset;
    m_position.y += m_lineHeight;
}

// For 8 lines per inch this gives 180 twips, or 1440 / 10 = 144 on a wide report.
void DrawnRenderer::SetLineSpacing(int32_t linesPerInch) {
    m_lineHeight = kTwipsPerInch / (linesPerInch + (m_bHorizontal ? kWideExtraLinesByCode : 0));
}

void DrawnRenderer::EndDoubleWidth() {
    // A saved size of 0 means that no double width is open, so the call after each ordinary run
    // leaves the size alone.
    if (m_sizeBeforeDoubleWidth > 0) m_font.size = std::exchange(m_sizeBeforeDoubleWidth, 0);
}

// Puts back name and size only; weight and underline stay as the last codes left them.
void DrawnRenderer::ResetFont() {
    m_report.font.m_bFuentePropia = false;
    m_font.name = ToWide(kReportFont);
    CalcularFontSize(m_settings.m_lTamanoLetra);
}

// A pitch that has no size is reported by each table that is asked.
void DrawnRenderer::CalcularFontSize(int32_t pitch) {
    // Without the namespace the name would mean this method, which would call itself.
    m_font.size = velmora::CalcularFontSize(pitch);
    if (m_bHorizontal) m_font.size = velmora::CalcularFontSize(pitch, true);
}

// `name` refers to the report's own font state, so a font that the printer lacks is replaced there
// too.
void DrawnRenderer::PrnSetPrinterFont() {
    std::string& name = m_report.font.m_sFuenteNombre;
    if (!m_oSalida.HasFont(ToWide(name))) name = kReportFont;
    m_font.name = ToWide(name);
}

}  // namespace velmora
