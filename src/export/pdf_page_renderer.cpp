/*
 * Draws report pages into the PDF one at a time. Render opens a page and DrawPage puts down
 * header, pictures, body and footer in that order, each through Step, which remembers a failure or
 * cancel and skips what follows. The body is read as tokens: codes change the font, size, colour
 * and marks held in the members, and runs of text are drawn with them at a position that NewLine
 * moves down. Font and position start afresh on each page, while underline, colour and sheet
 * number carry over.
 */
#include "export/pdf_page_renderer.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/code_page.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/alignment.h"
#include "platform/message_queue.h"
#include "platform/platform.h"

namespace velmora {
namespace {

constexpr float kFirstBaseline = 0.75f;
constexpr double kDoubleWidthPoints = 11.25;

}  // namespace

PdfPageRenderer::PdfPageRenderer(Document& report, PdfPreview& preview, clsPdfWriter& writer,
                                 const PdfPictures& pictures, PdfLayout layout,
                                 const ExportProgress* progress)
    : m_report(report),
      m_preview(preview),
      m_writer(writer),
      m_pictures(pictures),
      m_layout(layout),
      m_progress(progress),
      m_standing(report.standing) {
    m_report.font.m_bFuentePropia = false;
}

template <typename Action>
bool PdfPageRenderer::Step(int line, Action&& action) {
    if (m_outcome != Outcome::Drawn) return false;
    if (!kExportPdf.Step(line, action) || m_writer.Failed()) m_outcome = Outcome::Failed;
    // The outcome is asked again because the action itself may have set it to Cancelled, as
    // DrawRun does to stop the walk.
    return m_outcome == Outcome::Drawn;
}

PdfPageRenderer::Outcome PdfPageRenderer::Render(int32_t page) {
    if (m_writer.BeginPage() == 0) return Outcome::Failed;
    DrawPage(page);
    // Runs after a cancel too, since the file is then kept and needs its last page closed.
    m_writer.EndPage();
    return m_writer.Failed() ? Outcome::Failed : m_outcome;
}

void PdfPageRenderer::DrawPage(int32_t page) {
    const ReportSettings& settings = m_report.settings;
    const bool hasHeader = settings.HasAutomaticHeader();
    m_font = kPdfCourier;
    m_x = kPdfLeftMargin;
    m_y = kFirstBaseline;
    if (hasHeader) DrawHeader(m_report.Pages().Body(page));

    std::optional<std::string> marked;
    // A header leaves its own pitch behind, so the body's has to be set after it.
    Step(110, [&] { SetPitch(settings.m_lTamanoLetra); });
    Step(120, [&] { marked = m_preview.MarkedPage(page); });
    // `text` may point into `marked`, which therefore has to live until the walk is over.
    const std::string_view text = marked ? *marked : m_report.Pages().Body(page);
    // PDF paints in the order of the calls, so the letters come to lie over the pictures.
    DrawPictures(text);
    // DrawHeader has already drawn the first line of a page with a header. A form feed, a failure
    // or a cancel ends the walk early, and the footer is then left out.
    const bool whole = Walk(hasHeader ? PageScanner::BelowFirstLine(text) : PageScanner(text));
    if (whole && !settings.m_bManual) DrawFooter(m_report.Pages().Footer(page));
}

void PdfPageRenderer::DrawHeader(std::string_view page) {
    ReportSettings& settings = m_report.settings;
    Step(130, [&] { DrawTitle(settings.m_sEmpresaReporte); });
    Step(140, [&] {
        g_platform.queue->RunIfDue();
        const FirstLine first = ReadFirstLine(page);
        // A page without a mark goes on with the last sheet number seen: after sheet 3 it is given
        // 3 again.
        if (first.hasMark) m_sheet = first.sheet;
        DrawLine(SheetLine(first.text, m_sheet, m_report.LastPage()), vbletra17cpi);
    });
    if (settings.m_bReporteNombre) Step(150, [&] { DrawTitle(settings.m_sReporteNombre); });
}

void PdfPageRenderer::DrawTitle(std::string& title) {
    DrawLine(Texto_Alinear(title, vbCenter, vbletra10cpi), vbletra10cpi);
}

void PdfPageRenderer::DrawPictures(std::string_view page) {
    std::vector<PlacedPicture> placed;
    Step(160, [&] { placed = m_report.PicturesOf(page); });
    for (const PlacedPicture& picture : placed)
        Step(170, [&] { m_pictures.Draw(picture.number, picture.box); });
}

bool PdfPageRenderer::Walk(PageScanner scanner) {
    HeaderPitchCounter pitches(m_report.settings, m_standing);
    for (Token token; scanner.Next(token);) {
        if (token.Is(Codigo::FormFeed)) return false;
        const bool goesOn = Step(180, [&] {
            switch (token.kind) {
                case Token::Kind::LineEnd: return NewLine();
                case Token::Kind::Code: return ApplyCode(token);
                case Token::Kind::Text: return DrawRun(token.text, pitches);
            }
        });
        if (!goesOn) return false;
        // A run ends its line also where the text stops without a line end.
        if (token.kind == Token::Kind::Text && scanner.AtEnd()) NewLine();
    }
    return true;
}

void PdfPageRenderer::DrawRun(std::string_view run, HeaderPitchCounter& pitches) {
    const std::string_view text = DrawnText(run, m_scratch);
    // 0 keeps the current pitch. The size is read afterwards, so that the run is drawn and
    // measured with the new one.
    if (const int32_t pitch = pitches.NextRun()) SetPitch(pitch);
    const auto size = static_cast<float>(m_size);
    m_writer.DrawText(m_x, m_layout.height - m_y, text, m_font, size, PdfAlign::Left, 0, m_underline,
                      m_inHit ? kPdfBlack : m_colour);
    // The next run of the line starts where this one ends: 2 cm of text from 0.45 leave m_x at
    // 2.45.
    m_x += m_writer.length(text, m_font, size);
    if (m_progress && m_progress->swCANCELAR) {
        m_outcome = Outcome::Cancelled;
        return;
    }
    g_platform.queue->RunIfDue();
    // Double width lasts for one run, even without its cancelling code.
    EndDoubleWidth();
}

void PdfPageRenderer::ApplyCode(const Token& token) {
    switch (token.code) {
        case Codigo::CPI10: return SetPitch(vbletra10cpi);
        case Codigo::CPI12: return SetPitch(vbletra12cpi);
        case Codigo::CPI17: return SetPitch(vbletra17cpi);
        case Codigo::DobleAncho: m_sizeBeforeDoubleWidth = std::exchange(m_size, kDoubleWidthPoints); return;
        case Codigo::DobleAncho_Cancela: return EndDoubleWidth();
        case Codigo::Underline: m_underline = true; return;
        case Codigo::UnderLine_Cancela: m_underline = false; return;
        case Codigo::Bold: m_font = kPdfCourierBold; return;
        case Codigo::Bold_Cancela: m_font = kPdfCourier; return;
        case Codigo::FontName:
        case Codigo::FontSize:
        case Codigo::FontReset: return ApplyFontCode(token);
        case Codigo::RedOn: m_colourBeforeRed = std::exchange(m_colour, kPdfRed); return;
        case Codigo::RedOff: m_colour = m_colourBeforeRed; return;
        case Codigo::HitOn: m_inHit = true; return;
        case Codigo::HitOff: m_inHit = false; return;
        // Nothing to do here: the line step is fixed by the layout, and the pictures were drawn
        // before the walk.
        case Codigo::LPI6:
        case Codigo::LPI8:
        case Codigo::LPI10:
        case Codigo::Reserved40:
        case Codigo::Reserved41:
        case Codigo::Picture:
        case Codigo::PictureEnd:
        case Codigo::Separador_csv: return;
        default: return ReportUnknownCode(token);
    }
}

// The report's own font state follows the codes too, because the other renderers go on from it.
void PdfPageRenderer::ApplyFontCode(const Token& token) {
    // Two states are kept. They part after a font name that came before any size: the shared one
    // is switched on, the renderer's own stays off.
    FontState& shared = m_report.font;
    if (token.code == Codigo::FontReset) {
        shared.m_bFuentePropia = m_customFont.m_bFuentePropia = false;
        m_font = kPdfCourier;
        m_preview.ResetFont();
        SetPitch(m_report.settings.m_lTamanoLetra);
    } else if (token.code == Codigo::FontSize) {
        // An unclosed size fails the step and so the export, whereas an unclosed name is passed
        // over.
        if (token.unclosed) throw Error(ErrorCode::InvalidArgument);
        const double points = Val(token.value);
        if (!IsFontSize(points)) {
            // A size that no font has: the text goes on at the report's own.
            m_customFont.m_bFuentePropia = false;
            return SetPitch(m_report.settings.m_lTamanoLetra);
        }
        m_size = ToSingle(points);
        shared.m_dFuenteTamano = m_customFont.m_dFuenteTamano = points;
        shared.m_bFuentePropia = m_customFont.m_bFuentePropia = true;
    } else if (!token.unclosed) {
        shared.m_sFuenteNombre = token.value;
        // Any other name leaves the font as it was; capitals make no difference, so "Times New
        // Roman" gets kPdfTimes.
        if (UpperAnsi(token.value).starts_with("TIMES")) m_font = kPdfTimes;
        m_preview.PrnSetPreviewFont();
        shared.m_bFuentePropia = true;
        // A name with no size so far must not make the text that follows 0 points high.
        m_customFont.m_bFuentePropia = m_customFont.m_dFuenteTamano != 0;
    }
}

void PdfPageRenderer::DrawFooter(std::string_view footer) {
    while (!footer.empty()) {
        const std::string_view line = footer.substr(0, footer.find(kCrLf));
        // The last line may have no line end, and removing more than is left would be undefined:
        // "AB", a line end and "C" lose 4 characters and then 1.
        footer.remove_prefix(std::min(footer.size(), line.size() + kCrLf.size()));
        Step(190, [&] {
            if (line.empty()) return NewLine();
            DrawLine(line, vbletra17cpi);
            g_platform.queue->RunIfDue();
        });
    }
}

void PdfPageRenderer::DrawLine(std::string_view line, int32_t pitch) {
    SetPitch(pitch);
    m_writer.DrawText(kPdfLeftMargin, m_layout.height - m_y, line, m_font, static_cast<float>(m_size));
    NewLine();
}

void PdfPageRenderer::EndDoubleWidth() {
    // 0 says that no double width is on, so a second call changes nothing. From 7.2 points the
    // code saves 7.2 and sets 11.25, and this puts 7.2 back.
    if (m_sizeBeforeDoubleWidth > 0) m_size = std::exchange(m_sizeBeforeDoubleWidth, 0);
}

void PdfPageRenderer::NewLine() {
    m_x = kPdfLeftMargin;
    m_y += m_layout.lineStep;
}

}  // namespace velmora
