// The registered control's speed, called by name as a script calls it. The argument is the yardstick's
// seconds.
#include <cstdlib>
#include <stdexcept>

#include "common/code_page.h"
#include "document/page_store.h"
#include "e2e/support/control.h"
#include "e2e/support/waiting.h"
#include "workload.h"

namespace velmora::bench {
namespace {

using e2e::Control;
using e2e::Pump;

// These three counts are odd, so each median is a time that was really measured in the middle.
constexpr int kComposingRounds = 3;
constexpr int kPdfRounds = 5;
constexpr int kDrawings = 51;

// A control loaded into the process has the process's own pointer size, so this tells which build
// is being measured.
const std::string kPrefix = sizeof(void*) == 4 ? "32-bit .ocx: " : "64-bit .ocx: ";

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("the benchmark failed: ") + what);
}

// Call it before writing any lines. MeasureComposingAndPdf reuses one control, and Inicializa
// starts each of its rounds anew.
void Begin(Control& control) {
    control.Call("ConfigurarEmpresa", L"EMPRESA DE PRUEBA, S.A.", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarPagina", 17, 8);
    for (const char* line : kHeaderLines) control.Call("Encabezado", ToWide(line));
    control.Call("PiePagina", ToWide(kFooterLine));
}

// Writes the same rows and columns as the native benchmark, but each item goes through a call by
// name.
void WriteLines(Control& control, int lines) {
    for (int line = 0; line < lines; ++line) {
        const Row row(line);
        control.Call("PrnNum", row.folio, kFolioWidth);
        control.Call("PrnDate", Date{row.date}, kDateFormat);
        control.Call("Prn", ToWide(row.account), kAccountWidth);
        control.Call("Prn", ToWide(row.subject), kConceptWidth);
        control.Call("PrnNum", row.charge, kAmountWidth, 2, true);
        control.Call("PrnNum", row.balance, kAmountWidth, 2, true);
        control.Call("LF");
    }
}

// The PDF rounds come after the composing rounds and save the report that the last of those left
// in the control.
void MeasureComposingAndPdf(double yardstick) {
    Control control;
    Rounds composing, queueOnly, pdf;
    for (int round = 0; round < kComposingRounds; ++round) {
        composing.Time([&] {
            Begin(control);
            control.Call("ConfigurarDirectoArchivo");
            WriteLines(control, kPages * kLinesPerPage);
            control.Call("EndDoc");
        });
        Require(control.Call("Pagina_Contador").Int() == kPages, "the page count");
        // The base for composing: the queue is run once for each ledger line, 75,000 times, with
        // nothing written. The ratio then shows what composing costs beyond that.
        queueOnly.Time([] {
            for (int line = 0; line < kPages * kLinesPerPage; ++line) Pump();
        });
    }
    for (int round = 0; round < kPdfRounds; ++round) {
        pdf.Time([&] { Require(control.Call("SAVE_PDF", L"out.pdf").Bool(), "the PDF"); });
        // DeleteFileW fails when the file is missing, so this both checks the save and lets the
        // next round start without an old file.
        Require(DeleteFileW(L"out.pdf"), "a file was not written");
    }
    Report(kPrefix + "SAVE_PDF / native yardstick", pdf.Median(), yardstick, "s", 0.8);
    Report(kPrefix + "composing / running the queue", composing.Median(), queueOnly.Median(), "s", 1.5);
}

// Only the last ten pages are filled, which keeps the longest report within a 32-bit host's memory.
double DrawingSeconds(int pages, int shown) {
    // The page count must be at least this. For 99,999 pages the loop below writes 99,989 pages of
    // one letter, and then come 749 ledger lines; for 10 pages the loop does not run.
    constexpr int kFullPages = 10;
    Control control;
    Begin(control);
    for (int page = 0; page < pages - kFullPages; ++page) {
        control.Call("Prn", L"x");
        control.Call("FF");
    }
    // One line short, so that it is EndDoc that stores the last page.
    WriteLines(control, kFullPages * kLinesPerPage - 1);
    control.Call("EndDoc");
    control.Call("Preview_PaginaNo", shown);
    Pump();
    Require(control.Call("Pagina_Contador").Int() == pages, "the page count");
    // The position may differ by one from the page asked for, and still counts as right.
    Require(std::abs(control.Get("Pagina_Pos").Int() - shown) <= 1, "the page shown");

    Rounds drawings;
    for (int round = 0; round < kDrawings; ++round) drawings.Time([&] { control.Call("PreviewDraw"); });
    // The message is posted, so the close is handled while the wait below runs. Waiting for the
    // unload event keeps the control alive until its preview has gone.
    PostMessageW(GetActiveWindow(), WM_CLOSE, 0, 0);
    e2e::WaitUntil("the preview to close", [&] { return control.unloads == 1; });
    return drawings.Median();
}

// Both pages shown are among the ten filled ones, so the ratio reflects the page's place in the
// report rather than its content.
void MeasureDrawing() {
    const double first = DrawingSeconds(10, 1);
    const double last = DrawingSeconds(kMaxPages, kMaxPages);
    Report(kPrefix + "drawing page 99,999 / page 1 of 10", last * 1000, first * 1000, "ms", 1.5);
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) try {
    // The count is tested first, so argv[1] is read below only when it exists.
    velmora::bench::Require(argc == 2 && SUCCEEDED(OleInitialize(nullptr)), "starting");
    velmora::bench::MeasureComposingAndPdf(std::atof(argv[1]));
    velmora::bench::MeasureDrawing();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
