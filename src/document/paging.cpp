// Line feeds and page breaks.
#include <algorithm>
#include <utility>

#include "common/error.h"
#include "common/file.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/document.h"
#include "document/page_text.h"

namespace velmora {
namespace {

constexpr int kMaxLineFeeds = 255;
// A stored page is padded to its body lines and this many more.
constexpr int kPaddingBeyondBody = 3;

// Whether the copy of a page goes without its first line.
bool CopyDropsFirstLine(std::string_view line, const ReportSettings& settings) {
    // Counted from zero: ten characters of date, a blank and two of the hour. An earlier colon in
    // the line makes the test fail.
    constexpr size_t kColonOfTime = 13;  // "05/03/2006 14:30:00"
    return settings.m_bImprimirNumHojas || line.find(Marca_Hoja) != std::string_view::npos ||
           (settings.m_bImprimirFecha && line.find(':') == kColonOfTime);
}

}  // namespace

void Document::LF(int16_t& count) {
    constexpr Routine routine{kPaginor, "LF"};
    if (m_bCancelar) return;
    const bool ready = routine.Step(10, [&] {
        if (!m_buffer.IsOpen()) throw Error(ErrorCode::InvalidArgument);
        if (m_listener) m_listener->LineEnding();
    });
    if (!ready) return;

    // The caller's variable is changed as well: a count below 1 comes back as 1.
    if (count < 1) count = 1;
    const int lines = count;
    const bool inRange = routine.Step(20, [&] {
        if (lines > kMaxLineFeeds) throw Error(ErrorCode::Overflow);
    });
    if (!inRange) return;

    for (int i = 0; i < lines; ++i) {
        // On a page with no counted line, the blank goes through Prn so that the page's header is
        // written before this line end.
        if (m_lLineaActual == 0) Prn(" ");
        ++m_lLineaActual;
        m_buffer.AgregaSpoolerLF();
        // With 60 lines to a page, the 61st counted line breaks it. Feeds that are left go on the
        // next page, below its header.
        if (!settings.m_bManual && m_lLineaActual > m_lLineasPagina) FF();
    }
    m_lColumna = 1;
}

void Document::LF() {
    int16_t one = 1;
    LF(one);
}

// A page without counted lines is not stored, so a repeated call adds no blank page. A linesMin of
// 1 or more makes the call do nothing.
void Document::FF(int16_t linesMin) {
    constexpr Routine routine{kPaginor, "FF"};
    if (m_bCancelar || linesMin >= 1 || m_lLineaActual == 0) return;
    CountStoredPage();
    if (!StorePage()) return;

    routine.Step(20, [&] {
        if (m_listener) m_listener->PageStored(m_pages.Count());
    });
    CountStoredPage();
    routine.Step(30, [&] {
        if (m_listener) m_listener->PageBreakEnded();
    });
}

bool Document::StorePage() {
    return Routine{kPaginor, "FF"}.Step(10, [&] {
        // With 60 lines to a page and 10 counted, 60 + 3 - 10 = 53 line ends are added.
        const int32_t padding =
            settings.m_bManual ? 0 : std::max(m_lLineasPagina + kPaddingBeyondBody - m_lLineaActual, 0);
        std::string body;
        body.reserve(m_buffer.Text().size() + static_cast<size_t>(padding) * kCrLf.size());
        body = m_buffer.Text();
        for (int32_t i = 0; i < padding; ++i) body += kCrLf;

        std::string footer;
        for (size_t i = 0; i < settings.m_byPiePagina && !settings.m_bManual; ++i) {
            footer.append(standing.m_asPiePagina[i]).append(kCrLf);
        }

        // Lines the list up with the stored pages: an entry left behind by a page that failed to
        // be added is dropped.
        m_headerLinesByPage.resize(static_cast<size_t>(m_pages.Count()));
        m_headerLinesByPage.push_back(m_headerLines);
        // The buffer and the line count are reset only after this succeeds, so a page that cannot
        // be stored is still in the buffer.
        m_pages.Add(std::move(body), std::move(footer));
        if (m_pages.Count() == kMaxPages) m_bCancelar = true;
        m_buffer.Rewind();
        m_lLineaActual = 0;
        m_headerLines = 0;
        m_bEncabezadoEscrito = false;
    });
}

// The listener hears of a page before it is counted. Whatever it lets in meanwhile counts it first.
void Document::CountStoredPage() {
    // With one page stored, an index of 1 moves to 2, and a second call does nothing. FF can
    // therefore call this before and after the listener, even when the listener itself stores a
    // page.
    if (m_lPaginaIndice > m_pages.Count()) return;
    ++m_lPaginaIndice;
    ++m_lPaginaContador;
}

bool Document::StoreLastPage() {
    FF();
    CountStoredPage();
    // Counting the last page moved the counter on to a page that will not come, so the first call
    // takes one back. Later calls leave it and give false.
    if (std::exchange(m_bUltimaPaginaGuardada, true)) return false;
    --m_lPaginaContador;
    return true;
}

void Document::RepiteImpresion() {
    constexpr Routine routine{kPaginor, "RepiteImpresion"};
    std::string copy;
    const bool made = routine.Step(10, [&] {
        // This view points into the buffer, which may move when it grows, so the whole copy is
        // built apart before it is appended.
        std::string_view page = m_buffer.Text();
        const size_t lineEnd = page.find(kCrLf);
        if (lineEnd != std::string_view::npos && CopyDropsFirstLine(page.substr(0, lineEnd), settings)) {
            page.remove_prefix(lineEnd + kCrLf.size());
        }
        copy.assign(kCrLf).append(kCrLf).append(page);

        const std::string& legend = standing.m_sLeyendaOriginal;
        const size_t found = copy.find(legend, 2 * kCrLf.size());
        if (found == std::string::npos) return;
        copy.replace(found, legend.size(),
                     FitLeft(standing.m_sLeyendaCopia, static_cast<int>(legend.size())));
    });
    if (!made || !m_buffer.AgregaSpooler(copy) || settings.m_byPiePagina == 0) return;
    // The copy doubles the lines and its two leading line ends add 2: 20 becomes 42. Without
    // footer lines the count stays as it was.
    routine.Step(20, [&] { m_lLineaActual = ToLong(2.0 * m_lLineaActual + 2); });
}

// Not the scanner's reading: here a font's name and a picture's numbers count as visible.
void Document::CalculaMaxLineLen() {
    Pagina_Pos = 1;
    // Only the first page is measured, and it can raise m_lMaxLinea but never lower it.
    const std::string_view page = m_pages.Body(1);
    int32_t length = 0;
    for (size_t i = 0; i < page.size();) {
        if (page[i] == '^') {
            i += kCodeLength;
        } else if (page.substr(i).starts_with(kCrLf)) {
            i += kCrLf.size();
            length = 0;
        } else {
            ++i;
            m_lMaxLinea = std::max(m_lMaxLinea, ++length);
        }
    }
}

void Document::zDebug_Printer_Output() const {
    Routine{kPaginor, "zDebug_Printer_Output"}.Step(10, [&] {
        BufferedFile file(File(L"c:\\PRINTER_DEBUG.TXT", File::Mode::Create));
        // A slot past the last stored page reads as an empty footer, so its entry is just the
        // heading and a line end.
        for (int32_t slot = 1; slot <= m_lPaginaIndice; ++slot) {
            file.Write("*****>>" + std::to_string(slot) + "\r\n");
            file.Write(m_pages.Footer(slot));
            file.Write(kCrLf);
        }
        file.Close();
    });
}

}  // namespace velmora
