// The files that come from outside.
#include "common/little_endian.h"
#include "export/gzip.h"
#include "input.h"
#include "pdf/bitmap.h"
#include "pdf/pdf_writer.h"
#include "support/hosted_control.h"
#include "support/scratch_folder.h"
#include "targets.h"

namespace velmora::fuzz {
namespace {

// As a saved report holds it. A fuzzer could never get a changed stream past gzip's checksum by itself.
std::string Wrapped(std::string_view stream) {
    constexpr size_t kHeaderSize = 100, kLengthOffset = 95;
    WriteWholeFile("stream", stream);
    Require(Gzip(L"stream") == 0, "the stream is compressed");
    const std::string packed = ReadWholeFile("stream.gz");
    const size_t moved = std::min(packed.size(), kHeaderSize);

    std::string header = "Vel-Mora Ordanix Visor\x1A";
    header.resize(kLengthOffset);
    return header + LittleEndian(static_cast<int32_t>(packed.size())) + "z" + packed.substr(moved) +
           packed.substr(0, moved);
}

void ExportPicture(const std::string& file, std::string_view bytes) {
    WriteWholeFile(file, bytes);
    clsPdfWriter writer;
    std::wstring output = L"out";
    Require(writer.InitPDFFile(output), "the PDF is made");
    const bool loaded = writer.LoadImgFromBMPFile("Img1", {file.begin(), file.end()});
    writer.BeginPage();
    if (loaded) writer.DrawImg("Img1", 1, 1, 2, 2, file.substr(file.size() - 3));
    writer.EndPage();
    writer.ClosePDFFile();
    Require(!writer.Failed(), "a bad picture does not cost the PDF");
}

}  // namespace

// The first byte says whether the rest is the file itself or the stream inside it.
void SavedReportFile(FakePlatform& platform, std::string_view bytes) {
    Input input(bytes);
    const bool isStream = input.Flag();
    WriteWholeFile("in.vmr", isStream ? Wrapped(input.Rest()) : std::string(input.Rest()));
    AcceptDialogs(platform, "a");

    const auto host = std::make_shared<HostedControl>();
    Paginor& control = host->control;
    control.Inicializa(false, false);
    const auto held = control.Report();
    std::wstring path = L"in";
    if (control.ArchivoLeer(path)) {
        RunEveryOutput(platform, control);
    } else {
        Require(control.Report() == held, "a refused file leaves the report that was held");
    }
}

void BitmapFile(FakePlatform&, std::string_view bytes) {
    for (const bool grey : {false, true}) {
        const auto samples = ParseBitmap(bytes, grey);
        Require(!samples || samples->IsConsistent(grey), "the samples are as many as the sizes say");
    }
    ExportPicture("a.bmp", bytes);
}

void JpegFile(FakePlatform&, std::string_view bytes) {
    ExportPicture("a.jpg", bytes);
}

// The file is loaded, listed in the print dialog, shown in the editor, and its last model prints every code.
void PrinterFile(FakePlatform& platform, std::string_view bytes) {
    WriteWholeFile("PRINTER.CFG", bytes);
    platform.printWindows.inPrintDialog = [](auto& dialog) {
        dialog.Tick(Field::TextMode);
        const auto models = std::ssize(dialog.entries[Field::Model]);
        if (models > 0) dialog.Choose(Field::Model, static_cast<int>(models) - 1);
        dialog.Press(Field::Properties);
        dialog.Press(Field::Accept);
    };

    const auto host = std::make_shared<HostedControl>();
    Paginor& control = host->control;
    control.Inicializa(false, false);
    for (int32_t code = 0; code <= 12; ++code) control.InsertaCodigo(code);
    control.EndDoc();
    control.OnCommand(vbPreviewImprimir);
    Require(platform.printers.jobs.size() == 1, "the report is printed");
}

}  // namespace velmora::fuzz
