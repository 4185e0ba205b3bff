/*
 * Writes sample reports through the control under test. WriteLedger sets the report up in Begin,
 * then writes page after page by member name, adding up the amounts that WriteRow returns, so each
 * page total is worked out here and not asked of the control. The other two reports set themselves
 * up by name as well, but put their pages through WritePages, which calls the interface directly.
 */
#include "e2e/support/ledger.h"

#include "common/code_page.h"
#include "document/page_store.h"
#include "e2e/support/programs.h"
#include "velmora_printer.h"

namespace velmora::e2e {
namespace {

constexpr int kBold = 11;
constexpr int kBoldOff = 12;
// An OLE date counts days from 30 December 1899, so 45292 is 1 January 2024.
constexpr Date kNewYear2024{45292};

void Begin(Control& control, const LedgerOptions& options) {
    control.Call("ConfigurarSistema", L"CONTABILIDAD");
    control.Call("ConfigurarEmpresa", L"Ferretería Muñoz, S.A.", L"FMU010203AB4");
    control.Put("LogotipoImprime", !options.logo.empty());
    if (!options.logo.empty()) control.Put("Logotipo", MakePicture(options.logo) + L"|1|1|2|1|0");
    control.Call("Inicializa", false, false);
    if (!options.preview) control.Call("ConfigurarDirectoArchivo");
    control.Call("Reporte_Nombre", L"LIBRO MAYOR");
    control.Call("Reporte_Rango", L"Enero de 2024");
    control.Call("Encabezado", L"Fecha       Concepto                              Importe");
    control.Call("Encabezado", std::wstring(57, L'-'));
    control.Call("PiePagina", L"Cifras en pesos");
    if (options.configure) options.configure();
}

// Currency counts ten-thousandths, so 1000'2500 is 1,000.25 and row 5 gives -5,001.25. The 64-bit
// factor matters: from row 215 on, the product no longer fits an int. The date starts over after
// 31 rows, so row 32 is 1 January again. Returns the amount for the page's total.
int64_t WriteRow(Control& control, int row) {
    const Currency amount{row * int64_t{1000'2500} * (row % 5 == 0 ? -1 : 1)};
    control.Call("PrnDate", Date{kNewYear2024.days + (row - 1) % 31});
    control.Call("Prn", L"Póliza " + std::to_wstring(row), 30, 13);
    control.Call("PrnNum", amount, 15, 2, true);
    control.Call("LF");
    return amount.tenThousandths;
}

void WriteTotal(Control& control, int page, Currency total) {
    control.Call("InsertaCodigo", kBold);
    control.Call("Prn", L"TOTAL PAGINA " + std::to_wstring(page), 30, 13);
    control.Call("PrnNum", total, 15, 2, true);
    control.Call("InsertaCodigo", kBoldOff);
    control.Call("LF");
}

// Prn and FF through the virtual table, and no LF, which would let the message queue run on every page: so
// the store fills in a second or two.
void WritePages(Control& control, int pages, bool feedAfterLast) {
    ComPtr<_Paginor> paginor;
    control.Dispatch()->QueryInterface(IID__Paginor, reinterpret_cast<void**>(paginor.Put()));
    for (int page = 1; page <= pages; ++page) {
        // Kept in a variable so that the string outlives the call to Prn.
        const Value text = L"página " + std::to_wstring(page);
        paginor->Prn(text.bstrVal, nullptr, nullptr, nullptr, nullptr);
        // FillThePageStore asks for a feed even after the last page; WriteNumberedPages does not,
        // so its report ends on page n.
        if (page < pages || feedAfterLast) paginor->FF(nullptr);
    }
}

}  // namespace

std::wstring MakePicture(const std::string& file) {
    // The prefix makes ImageMagick write the version 3 header, where it would otherwise pick a
    // newer one for a bitmap. Other formats follow from the extension.
    const std::string format = file.ends_with(".bmp") ? "BMP3:" : "";
    OutputOf("convert -size 60x60 xc:blue xc:lime +append -type TrueColor " + format + file);
    return FullPath(ToWide(file));
}

void WriteLedger(Control& control, const LedgerOptions& options) {
    Begin(control, options);
    for (int page = 1, row = 1; page <= options.pages; ++page) {
        if (page > 1) control.Call("FF");
        Currency total{0};
        // The row number runs on from page to page while the total starts again. With 20 rows,
        // page 1 adds up to (210 - 2 × 50) × 1,000.25 = 110,027.50, as rows 5, 10, 15 and 20 are
        // negative.
        for (int i = 0; i < options.rowsPerPage; ++i) total.tenThousandths += WriteRow(control, row++);
        WriteTotal(control, page, total);
    }
    if (options.endDoc) control.Call("EndDoc");
}

void FillThePageStore(Control& control, bool preview) {
    control.Call("ConfigurarEmpresa", L"EMPRESA", L"");
    control.Call("Inicializa", false, false);
    if (!preview) control.Call("ConfigurarDirectoArchivo");
    WritePages(control, kMaxPages, true);
}

void WriteNumberedPages(Control& control, int pages) {
    control.Call("ConfigurarEmpresa", L"EMPRESA", L"");
    control.Call("Inicializa", false, false);
    // A header without sheet numbers or date is the same on every page of every length.
    control.Call("ConfigurarImpresion", false, false, false, false);
    WritePages(control, pages, false);
    control.Call("EndDoc");
}

}  // namespace velmora::e2e
