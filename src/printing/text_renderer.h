// Stored pages as a text printer takes them: MS-DOS text with the model's escape codes in between.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/document.h"
#include "document/page_header.h"
#include "document/page_text.h"
#include "platform/byte_sink.h"
#include "printing/printer_table.h"

namespace velmora {

enum class EscapeCodes { LeftOut, Sent };

// One run of output. It reports its own errors; once the user has cancelled a failed write it sends nothing
// more, and its members give false so that the caller ends the run.
class TextRenderer {
public:
    TextRenderer(Document& report, const REG_IMPRESORA& model, ByteSink& sink, EscapeCodes codes)
        : m_report(report), m_settings(report.settings), m_model(model), m_sink(sink), m_codes(codes) {}

    // Opens a job or a file.
    bool SendLineSpacing();
    // Leaves the report's Pagina_Pos at that page.
    bool ImprimePagina(int32_t page);

private:
    void SendPage(int32_t page);
    void SendHeader(const FirstLine& firstLine);
    void SendTitle(std::string title);
    void SendBody(std::string_view text);
    void SendCode(const Token& token);
    void SendFooter(std::string_view footer);
    void SendText(std::string_view text);
    bool HasDoubleWidth() const { return m_model.abyDobleAncho.count > 0; }

    void CalcularFontSize(int32_t pitch);
    void Prn_txt(const CodeField& code);
    void Prn_write(std::string_view text);
    void Write(const char* routine, std::string_view bytes);

    Document& m_report;
    const ReportSettings& m_settings;
    // A copy, because the table may be loaded again while a message is open.
    const REG_IMPRESORA m_model;
    ByteSink& m_sink;
    const EscapeCodes m_codes;
    std::string m_converted;
    bool m_givenUp = false;
};

}  // namespace velmora
