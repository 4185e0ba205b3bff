#include "export/report_stream.h"

#include <utility>

#include "common/error.h"
#include "common/little_endian.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/geometry.h"
#include "document/page_header.h"

namespace velmora {
namespace {

constexpr int32_t kMagicNumber = 19710804;
constexpr int32_t kLongestHeader = 3000;
constexpr size_t kReservedBytes = 20;
constexpr size_t kIntegerSize = 4;

// The header's fields, in order.
enum Field : size_t {
    kCompany,
    kPitch,
    kLinesPerInch,
    kPaper,
    kOrientation,
    kBodyLines,
    kPageCount,
    kPrintDate,
    kReference,
    kReportName,
    kManual,
    kLongestLine,  // Written, but measured again on reading.
    kPrintSheetNumbers,
};

void cfgAgrega(std::string& header, std::string_view text) {
    header += ReplaceAll(text, "|", " ") + "|";
}

void cfgAgrega(std::string& header, int32_t number) {
    cfgAgrega(header, std::to_string(number));
}

std::string HeaderText(const Document& report) {
    const ReportSettings& settings = report.settings;
    std::string header;
    cfgAgrega(header, settings.m_sEmpresaReporte);
    cfgAgrega(header, settings.m_lTamanoLetra);
    cfgAgrega(header, settings.m_lLineasxPulgada);
    cfgAgrega(header, settings.m_lTipoPapel);
    cfgAgrega(header, settings.m_lOrientacion);
    cfgAgrega(header, settings.m_iRenglones);
    cfgAgrega(header, report.LastPage());
    cfgAgrega(header, settings.m_bImprimirFecha);
    cfgAgrega(header, settings.m_sReferencia);
    cfgAgrega(header, settings.m_sReporteNombre);
    cfgAgrega(header, settings.m_bManual);
    cfgAgrega(header, report.MaxLinea());
    cfgAgrega(header, settings.m_bImprimirNumHojas);
    return header;
}

// Gives the page count, unchecked.
double ReadHeader(std::string_view header, ReportSettings& settings) {
    const auto fields = Split(header, "|");
    const auto number = [&](Field field) { return ToDouble(std::string(fields.at(field)), NumberSymbols{}); };
    // A report saved before names lost their line breaks would otherwise break its header's lines.
    settings.m_sEmpresaReporte = LineBreaksToBlanks(fields.at(kCompany));
    settings.m_sReferencia = LineBreaksToBlanks(fields.at(kReference));
    settings.m_sReporteNombre = LineBreaksToBlanks(fields.at(kReportName));
    settings.m_lTamanoLetra = ToLong(number(kPitch));
    settings.m_lLineasxPulgada = StoredLinesPerInch(Val(fields.at(kLinesPerInch)));
    settings.m_lTipoPapel = ToLong(number(kPaper));
    settings.m_lOrientacion = ToLong(number(kOrientation));
    settings.m_iRenglones = ToInteger(number(kBodyLines));
    settings.m_bImprimirFecha = number(kPrintDate) != 0;
    settings.m_bManual = Val(fields.at(kManual)) != 0;
    settings.m_bImprimirNumHojas = number(kPrintSheetNumbers) != 0;
    return number(kPageCount);
}

// Gives nothing, and sets no memory aside, for bytes that the file does not have.
class CheckedInput {
public:
    explicit CheckedInput(File file) : m_file(std::move(file)), m_left(m_file.Size()) {}

    std::optional<std::string> Bytes(int64_t count) {
        if (count < 0 || count > m_left) return std::nullopt;
        m_left -= count;
        return m_file.ReadExactly(static_cast<size_t>(count));
    }

    // The header and the pages alike are a tag, a length and that many bytes.
    std::optional<std::string> Record(std::optional<int32_t> tag, int64_t longest) {
        const auto start = Bytes(2 * kIntegerSize);
        if (!start || (tag && Int32From(*start) != tag)) return std::nullopt;
        const int32_t length = Int32From(start->substr(kIntegerSize));
        return length <= longest ? Bytes(length) : std::nullopt;
    }

    bool AtEnd() const { return m_left == 0; }

private:
    File m_file;
    int64_t m_left;
};

void WriteRecord(BufferedFile& output, int32_t tag, std::string_view bytes) {
    output.Write(LittleEndian(tag) + LittleEndian(static_cast<int32_t>(bytes.size())));
    output.Write(bytes);
    if (output.Position() > kLongestReportStream) throw Error(ErrorCode::Overflow);
}

bool EveryPageHasTheSheetMark(const PageStore& pages) {
    for (int32_t page = 1; page <= pages.Count(); ++page) {
        const std::string_view body = pages.Body(page);
        if (!body.empty() && !ReadFirstLine(body).hasMark) return false;
    }
    return true;
}

}  // namespace

void WriteReportStream(const Document& report, File file) {
    const std::string header = HeaderText(report);
    if (header.size() > kLongestHeader) throw Error(ErrorCode::Overflow);

    BufferedFile output(std::move(file));
    WriteRecord(output, kMagicNumber, header);
    output.Write(std::string(kReservedBytes, '\0'));
    for (int32_t page = 1; page <= report.LastPage(); ++page) {
        WriteRecord(output, 0, report.Pages().Body(page));
    }
    output.Close();
}

std::optional<SavedReport> ReadReportStream(File file) {
    CheckedInput input(std::move(file));
    const auto header = input.Record(kMagicNumber, kLongestHeader);
    if (!header) return std::nullopt;

    SavedReport saved;
    const double pageCount = ReadHeader(*header, saved.settings);
    if (pageCount < 0 || pageCount > kMaxPages || !input.Bytes(kReservedBytes)) return std::nullopt;
    while (saved.pages.Count() < pageCount) {
        auto page = input.Record(std::nullopt, kLongestReportStream);
        if (!page) return std::nullopt;
        saved.pages.Add(std::move(*page));
    }
    // Bytes left over would be pages that the count leaves out.
    if (!input.AtEnd()) return std::nullopt;
    return saved;
}

void SavedReport::MoveInto(Document& report) && {
    ReportSettings& target = report.settings;
    target.m_sEmpresaReporte = std::move(settings.m_sEmpresaReporte);
    target.m_sReferencia = std::move(settings.m_sReferencia);
    target.m_sReporteNombre = std::move(settings.m_sReporteNombre);
    target.m_bReporteNombre = !target.m_sReporteNombre.empty();
    target.m_lTamanoLetra = settings.m_lTamanoLetra;
    target.m_lLineasxPulgada = settings.m_lLineasxPulgada;
    target.m_lTipoPapel = settings.m_lTipoPapel;
    target.m_lOrientacion = settings.m_lOrientacion;
    target.m_iRenglones = settings.m_iRenglones;
    target.m_bImprimirFecha = settings.m_bImprimirFecha;
    target.m_bManual = settings.m_bManual;
    target.m_bImprimirNumHojas = settings.m_bImprimirNumHojas;
    // The header kind is not saved. Left as automatic, it would make the renderers take each page's first
    // line for the sheet line, and cut or drop it.
    if (!EveryPageHasTheSheetMark(pages)) target.m_lTipoEncabezado = vbEncabezadoNinguno;

    report.AdoptPages(std::move(pages));
    report.CalculaMaxLineLen();
    report.CalculaLineasByPage();
    report.m_bDocumentoAbierto = false;
}

}  // namespace velmora
