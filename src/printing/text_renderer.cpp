/*
 * Turns stored pages into the bytes of a text printer: header, body and footer go out as MS-DOS
 * text, with the model's escape codes between them. All output ends in Write, which sets m_givenUp
 * when the user gives up on a failed write. From then on Write drops whatever it is handed, so the
 * steps in between need no checks of their own, and the public members report the flag to the
 * caller. SendLineSpacing comes before the first page.
 */
#include "printing/text_renderer.h"

#include <algorithm>
#include <utility>

#include "common/auxilor.h"
#include "common/error.h"
#include "common/text.h"
#include "document/alignment.h"
#include "document/geometry.h"

namespace velmora {
namespace {

constexpr std::string_view kFormFeed = "\f";

}  // namespace

bool TextRenderer::SendLineSpacing() {
    // A spacing without a case here sends nothing and still counts as success; the printer keeps
    // the spacing it has.
    switch (m_settings.m_lLineasxPulgada) {
        case vbLineas66Lpi: Prn_txt(m_model.abyLPI6); break;
        case vbLineas88Lpi: Prn_txt(m_model.abyLPI8); break;
        case vbLinease110Lpi: Prn_txt(m_model.abyLPI10); break;
    }
    return !m_givenUp;
}

bool TextRenderer::ImprimePagina(int32_t page) {
    m_report.Pagina_Pos = page;
    // Only a lack of memory fails here, and sending the page again would repeat what has gone out.
    try {
        SendPage(page);
    } catch (...) {
        ErrorLogger(kPaginor, "ImprimePagina", 10, Error::Current());
        m_givenUp = true;
    }
    return !m_givenUp;
}

void TextRenderer::SendPage(int32_t page) {
    // The flag is cleared and the report's own pitch restored even if this page then proves empty.
    if (std::exchange(m_report.font.m_bFuentePropia, false)) CalcularFontSize(m_settings.m_lTamanoLetra);
    std::string_view text = m_report.Pages().Body(page);
    if (text.empty()) return;

    if (m_settings.HasAutomaticHeader()) {
        const FirstLine firstLine = ReadFirstLine(text);
        SendHeader(firstLine);
        // The first line has gone into the header, so the body starts after it.
        text.remove_prefix(firstLine.bodyStart);
    } else if (!m_settings.m_bManual) {
        MsgBox(L"Impresión programada.", BoxStyle::Exclamation);
    }
    // The header leaves a pitch of its own in force, so the report's is sent again before the
    // body.
    CalcularFontSize(m_settings.m_lTamanoLetra);
    SendBody(text);

    // A manual page gets no footer and no form feed from here; a form feed code in its text goes
    // out through SendCode.
    if (m_settings.m_bManual) return;
    if (page == m_report.LastPage()) SendFooter(m_report.Pages().Footer(page));
    Prn_write(kFormFeed);
}

void TextRenderer::SendHeader(const FirstLine& firstLine) {
    SendTitle(m_settings.m_sEmpresaReporte);
    // With double width, SendTitle has already chosen 17 cpi; without it the title went out at 10.
    // This makes the sheet line start from the same pitch either way.
    if (!HasDoubleWidth()) CalcularFontSize(vbletra17cpi);
    Prn_write(kCrLf);

    if (m_settings.m_bImprimirNumHojas || m_settings.m_bImprimirFecha) {
        SendText(SheetLine(firstLine.text, firstLine.sheet, m_report.LastPage()));
        Prn_write(kCrLf);
    }
    SendTitle(m_settings.m_sReporteNombre);
    Prn_write(kCrLf);
}

void TextRenderer::SendTitle(std::string title) {
    if (!HasDoubleWidth()) {
        CalcularFontSize(vbletra10cpi);
        SendText(Texto_Alinear(title, vbCenter, vbletra10cpi));
        return;
    }
    CalcularFontSize(vbletra17cpi);
    Prn_txt(m_model.abyDobleAncho);
    // The pitch given for centring has to match the codes just sent, or the title would be centred
    // for a line of another width.
    SendText(Texto_Alinear(title, vbCenter, vbletraDobleAncho));
    Prn_txt(m_model.abyDobleAncho_Cancela);
}

void TextRenderer::SendBody(std::string_view text) {
    HeaderPitchCounter headerPitch(m_settings, m_report.standing);
    PageScanner scanner(text);
    for (Token token; !m_givenUp && scanner.Next(token);) {
        switch (token.kind) {
            case Token::Kind::Text:
                // A pitch of 0 means that this run of text keeps the one in force.
                if (const int32_t pitch = headerPitch.NextRun()) CalcularFontSize(pitch);
                SendText(token.text);
                // A page that ends in text without a line end gets one, so that the footer or the
                // form feed does not follow on the same line.
                if (scanner.AtEnd()) Prn_write(kCrLf);
                break;
            case Token::Kind::LineEnd: Prn_write(kCrLf); break;
            case Token::Kind::Code: SendCode(token); break;
        }
    }
}

void TextRenderer::SendCode(const Token& token) {
    switch (token.code) {
        case Codigo::CPI10: return Prn_txt(m_model.abyCPI10);
        case Codigo::CPI12: return Prn_txt(m_model.abyCPI12);
        case Codigo::CPI17: return Prn_txt(m_model.abyCPI17);
        case Codigo::LPI6: return Prn_txt(m_model.abyLPI6);
        case Codigo::LPI8: return Prn_txt(m_model.abyLPI8);
        case Codigo::LPI10: return Prn_txt(m_model.abyLPI10);
        case Codigo::DobleAncho: return Prn_txt(m_model.abyDobleAncho);
        case Codigo::DobleAncho_Cancela: return Prn_txt(m_model.abyDobleAncho_Cancela);
        case Codigo::Underline: return Prn_txt(m_model.abyUnderline);
        case Codigo::UnderLine_Cancela: return Prn_txt(m_model.abyUnderLine_Cancela);
        case Codigo::Bold: return Prn_txt(m_model.abyBold);
        case Codigo::Bold_Cancela: return Prn_txt(m_model.abyBold_Cancela);
        case Codigo::FormFeed: return Prn_write(kFormFeed);
        // The model has no escape codes for these, so they are passed over in silence. A code
        // without a case is reported instead.
        case Codigo::FontName:
        case Codigo::FontSize:
        case Codigo::FontReset:
        case Codigo::RedOn:
        case Codigo::RedOff:
        case Codigo::Picture:
        case Codigo::PictureEnd:
        case Codigo::Separador_csv:
        case Codigo::HitOn:
        case Codigo::HitOff: return;
        default: return ReportUnknownCode(token);
    }
}

void TextRenderer::SendFooter(std::string_view footer) {
    CalcularFontSize(vbletra17cpi);
    SendText(footer);
    // Only a missing line end is added, and an empty footer takes up no line.
    if (!footer.empty() && !footer.ends_with(kCrLf)) Prn_write(kCrLf);
}

void TextRenderer::SendText(std::string_view text) {
    // Works on a copy, since the text may point into the stored page. As a member, the buffer can
    // be used again for the next run of text.
    m_converted = text;
    Prn_write(Win2Msdos(m_converted));
}

void TextRenderer::CalcularFontSize(int32_t pitch) {
    // Without this test the message about a wrong pitch could still appear after the user has
    // given up.
    if (m_givenUp) return;
    velmora::CalcularFontSize(pitch);  // For its message about a pitch that does not exist.
    switch (pitch) {
        case vbletra10cpi: return Prn_txt(m_model.abyCPI10);
        case vbletra12cpi: return Prn_txt(m_model.abyCPI12);
        // The model has no code for 20 cpi, so it is printed with the one for 17.
        case vbletra17cpi:
        case vbLetra20Cpi: return Prn_txt(m_model.abyCPI17);
    }
}

void TextRenderer::Prn_txt(const CodeField& code) {
    if (m_codes == EscapeCodes::LeftOut) return;
    // Each byte is a write of its own, so a code of two bytes makes two. A count of 0 sends
    // nothing.
    for (const char& byte : code.Bytes()) Write("Prn_txt", {&byte, 1});
}

void TextRenderer::Prn_write(std::string_view text) {
    Write("Prn_write", text);
}

// After a short write, Retry sends only what is missing.
void TextRenderer::Write(const char* routine, std::string_view bytes) {
    if (m_givenUp || bytes.empty()) return;
    m_givenUp = !Routine{kPaginor, routine}.Step(10, [&] {
        // The lambda shortens bytes itself, so progress survives the throw: if 30 of 80 bytes went
        // out, the next try sends the other 50. The minimum keeps remove_prefix within the size,
        // as it requires.
        bytes.remove_prefix(std::min(m_sink.Write(bytes), bytes.size()));
        if (!bytes.empty()) throw Error(ErrorCode::DeviceIo);
    });
}

}  // namespace velmora
