// The native core's speed and memory. With the argument "yardstick" it prints that loop's seconds alone.
#include <sys/resource.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "control/paginor.h"
#include "support/fake_platform.h"
#include "support/hosted_control.h"
#include "support/scratch_folder.h"
#include "workload.h"
#include "yardstick.h"

namespace velmora::bench {
namespace {

// An odd number, so Median takes a real middle time: of seven sorted times, the one at index 3.
constexpr int kRounds = 7;
constexpr int kManyPages = 10 * kPages;
constexpr double kMegabyte = 1024 * 1024;

// Throws rather than returns, so main prints the reason and exits with 1 instead of reporting
// figures from a broken run.
void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("the benchmark failed: ") + what);
}

// Lays out one ledger row per printed line, so 1,000 pages take 75,000 rows. The report stays in
// the control afterwards, and the PDF, export and saving steps work on that same report.
void Compose(Paginor& control, int pages) {
    control.ConfigurarEmpresa("EMPRESA DE PRUEBA, S.A.");
    control.Inicializa(false, false);
    control.ConfigurarDirectoArchivo();
    control.ConfigurarPagina(vbletra17cpi, vbLineas88Lpi);
    for (const char* line : kHeaderLines) control.Encabezado(line);
    control.PiePagina(kFooterLine);

    for (int line = 0; line < pages * kLinesPerPage; ++line) {
        const Row row(line);
        Variant date = Date{row.date};
        int16_t accountWidth = kAccountWidth, conceptWidth = kConceptWidth, one = 1;
        control.PrnNum(row.folio, {.width = kFolioWidth});
        control.PrnDate(date, kDateFormat);
        control.Prn(row.account, accountWidth, 0, vbNone, true);
        control.Prn(row.subject, conceptWidth, 0, vbNone, true);
        control.PrnNum(row.charge, {.width = kAmountWidth, .decimals = 2, .grouped = true});
        control.PrnNum(row.balance, {.width = kAmountWidth, .decimals = 2, .grouped = true});
        control.LF(one);
    }
    control.EndDoc();
    // Guards the divisions by page count in MeasureGrowth: if a row stopped taking exactly one
    // line, the per-page times would be wrong.
    Require(control.Pagina_Contador() == pages, "the page count");
}

void SavePdf(Paginor& control) {
    Require(control.SAVE_PDF(L"out"), "the PDF");
}

// Outside the timings, so that no round pays for freeing the file of the round before.
void RemoveOutput() {
    // remove returns false when there was no such file, so the clean-up also proves that the step
    // before it wrote one.
    Require(std::filesystem::remove("out"), "a file was not written");
}

void TimeYardstick(Rounds& rounds) {
    rounds.Time([] { Yardstick("out", kPages); });
    RemoveOutput();
}

// First of all, because the peak is the process's.
void MeasureMemory() {
    const auto host = std::make_shared<HostedControl>();
    Compose(host->control, kManyPages);
    SavePdf(host->control);
    RemoveOutput();

    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. A peak of 65,536 becomes 64
    // MB, and 48 MB after the deduction.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    double text = 0;
    const PageStore& pages = host->control.Report()->Pages();
    for (int page = 1; page <= pages.Count(); ++page) text += static_cast<double>(pages.Body(page).size());
    Report("Peak memory, less 16 MB / page text, 10,000 pages",
           static_cast<double>(usage.ru_maxrss) / 1024 - 16, text / kMegabyte, "MB", 1.2);
}

// Both are timed in the same loop, so a spell of slowness in the machine tends to touch both
// medians. The control is built and destroyed outside the timed work.
void MeasureAgainstYardstick() {
    Rounds ours, yardstick;
    for (int round = 0; round < kRounds; ++round) {
        const auto host = std::make_shared<HostedControl>();
        ours.Time([&] {
            Compose(host->control, kPages);
            SavePdf(host->control);
        });
        RemoveOutput();
        TimeYardstick(yardstick);
    }
    Report("Native: composing and PDF / yardstick", ours.Median(), yardstick.Median(), "s", 0.8);
}

// Composing has to come first, since the later steps export or save that report. Inicializa runs
// before the reopening and outside its timing, so the clock covers ArchivoLeer alone.
void TimeEveryOperation(FakePlatform& platform, int pages, std::map<std::string, Rounds>& times) {
    const auto host = std::make_shared<HostedControl>();
    Paginor& control = host->control;
    times["composing"].Time([&] { Compose(control, pages); });
    times["PDF"].Time([&] { SavePdf(control); });
    RemoveOutput();
    // No file name is passed here: MeasureGrowth has set the shell's chosen file to "out", which
    // RemoveOutput then expects to find.
    times["CSV"].Time([&] { control.OnCommand(vbExportar_CSV); });
    RemoveOutput();
    times["text"].Time([&] { control.OnCommand(vbExportar_Txt); });
    RemoveOutput();
    std::wstring saved = L"saved";
    times["saving"].Time([&] { Require(control.ArchivoGrabar(saved), "saving"); });
    control.Inicializa(false, false);
    times["reopening"].Time([&] { Require(control.ArchivoLeer(saved), "reopening"); });
    std::filesystem::remove("saved.vmr");

    control.Inicializa(false, false);
    // The exports return nothing that is checked above, so their errors are looked for among the
    // message boxes that the fake platform has recorded.
    for (const auto& box : platform.messages.boxes) Require(box.style != BoxStyle::RetryCancel, "an error");
}

void MeasureGrowth(FakePlatform& platform) {
    platform.shell.chosenFile = L"out";
    platform.messages.answers = {Answer::Yes};  // To making PRINTER.CFG.
    // Both maps get the same keys from TimeEveryOperation. The lookup in few below relies on this,
    // because a missing key would create an empty Rounds, which has no median.
    std::map<std::string, Rounds> few, many;
    for (int round = 0; round < kRounds; ++round) {
        TimeEveryOperation(platform, kPages, few);
        TimeEveryOperation(platform, kManyPages, many);
    }
    for (const auto& [operation, rounds] : many) {
        // Seconds become milliseconds per page: 12 s for 10,000 pages is 1.2 ms. A ratio near 1
        // means that the cost grows in proportion to the length.
        Report("A page of 10,000 / of 1,000: " + operation, rounds.Median() * 1000 / kManyPages,
               few[operation].Median() * 1000 / kPages, "ms", 1.2);
    }
}

// The yardstick alone is printed as a bare number, so that it can be handed to the other benchmark
// as its argument.
void Run(bool yardstickOnly) {
    const ScratchFolder folder;
    FakePlatform platform;
    if (yardstickOnly) {
        Rounds yardstick;
        for (int round = 0; round < kRounds; ++round) TimeYardstick(yardstick);
        std::printf("%f\n", yardstick.Median());
        return;
    }
    MeasureMemory();
    MeasureAgainstYardstick();
    MeasureGrowth(platform);
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) try {
    velmora::bench::Run(argc > 1 && std::string_view(argv[1]) == "yardstick");
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
