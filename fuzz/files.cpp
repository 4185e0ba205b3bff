// The files that come from outside.
#include "common/code_page.h"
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

constexpr size_t kRecordLength = 174;
constexpr size_t kNameLength = 20;
constexpr size_t kFieldLength = 11;
constexpr size_t kMostModels = 30;

// Where the field of each of the editor's code boxes lies in a record of PRINTER.CFG.
constexpr struct {
    Field box;
    size_t offset;
} kCodeBoxes[] = {
    {Field::Cpi10, 20},        {Field::Cpi12, 31},         {Field::Cpi17, 53},   {Field::Lpi6, 64},
    {Field::Lpi8, 75},         {Field::Lpi10, 86},         {Field::BoldOn, 108}, {Field::BoldOff, 119},
    {Field::UnderlineOn, 130}, {Field::UnderlineOff, 141}, {Field::WideOn, 152}, {Field::WideOff, 163},
};

// The length in records, rounded to the nearest, halves to the even number.
size_t WholeRecords(size_t length) {
    const size_t whole = length / kRecordLength, rest = length % kRecordLength;
    return whole + (2 * rest > kRecordLength || (2 * rest == kRecordLength && whole % 2 == 1));
}

// Where the records of the models listed begin: those whose names are not all blanks, up to thirty. What a
// short last record lacks reads as zeros, which are no blanks.
std::vector<size_t> ModelRecords(std::string_view file) {
    std::vector<size_t> models;
    for (size_t offset = 0; offset < WholeRecords(file.size()) * kRecordLength && models.size() < kMostModels;
         offset += kRecordLength) {
        const std::string_view name = file.substr(offset, kNameLength);
        if (name.size() < kNameLength || name.find_first_not_of(' ') != name.npos) models.push_back(offset);
    }
    return models;
}

// Every byte but those of the field edited is as it was. A short last record edited is completed with zeros.
void RequireKeptBut(std::string_view before, std::string_view after, size_t field, size_t recordEnd) {
    Require(after.size() == before.size() || (recordEnd > before.size() && after.size() == recordEnd),
            "an edit only completes a record");
    for (size_t i = 0; i < after.size(); ++i) {
        if (i >= field && i < field + kFieldLength) continue;
        Require(after[i] == (i < before.size() ? before[i] : '\0'),
                "a byte that the edit did not touch is kept");
    }
}

// A new model's record follows the records counted, which a short one completes with zeros. The bytes after
// them follow it, unless they would then count as a record that nobody made.
void RequireAdded(std::string_view before, std::string_view after, size_t recordsEnd) {
    const std::string_view kept = before.substr(0, recordsEnd);
    Require(after.substr(0, kept.size()) == kept, "the records before a new model are kept");
    Require(after.find_first_not_of('\0', kept.size()) >= recordsEnd,
            "a short record is completed with zeros");
    const std::string_view tail = after.substr(std::min(after.size(), recordsEnd + kRecordLength));
    Require(tail == before.substr(kept.size()) || tail.empty(), "the bytes after the records are kept or go");
    Require(after.size() >= recordsEnd + kRecordLength, "a new model takes a whole record");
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

// The file is loaded, listed in the print dialog, edited and saved in the editor, and its last model prints
// every code. Four bytes and two texts say what the user does in the editor; the rest is the file.
void PrinterFile(FakePlatform& platform, std::string_view bytes) {
    Input input(bytes);
    const uint8_t edit = input.Byte(), box = input.Byte(), row = input.Byte();
    const std::wstring code = ToWide(input.Text()), name = ToWide(input.Text());
    const std::string before(input.Rest());
    const bool isNew = edit & 1, otherProgram = edit & 2;
    // Any change at all: the last byte of a file of any length.
    const std::string changed = before + "!";
    WriteWholeFile("PRINTER.CFG", before);

    platform.printWindows.inPrintDialog = [](auto& dialog) {
        dialog.Tick(Field::TextMode);
        const auto models = std::ssize(dialog.entries[Field::Model]);
        if (models > 0) dialog.Choose(Field::Model, static_cast<int>(models) - 1);
        dialog.Press(Field::Properties);
        dialog.Press(Field::Accept);
    };
    size_t chosen = 0;
    platform.printWindows.inCodeEditor = [&](auto& editor) {
        const auto models = editor.entries[Field::Model].size();
        if (isNew) {
            editor.Type(Field::Model, name);
            platform.messages.answers = {Answer::Yes};
            editor.events.LostFocus(Field::Model);
            platform.messages.answers.clear();
        } else if (models > 0) {
            chosen = row % models;
            editor.Choose(Field::Model, static_cast<int>(chosen));
        }
        editor.Type(kCodeBoxes[box % std::size(kCodeBoxes)].box, code);
        if (otherProgram) WriteWholeFile("PRINTER.CFG", changed);
        editor.Press(Field::Save);
        editor.Press(Field::Exit);
    };

    const auto host = std::make_shared<HostedControl>();
    Paginor& control = host->control;
    control.Inicializa(false, false);
    for (int32_t code = 0; code <= 12; ++code) control.InsertaCodigo(code);
    control.EndDoc();
    control.OnCommand(vbPreviewImprimir);
    Require(platform.printers.jobs.size() == 1, "the report is printed");

    const std::string after = ReadWholeFile("PRINTER.CFG");
    if (otherProgram) {
        Require(after == changed, "another program's change is not written over");
    } else if (after != before) {
        const std::vector<size_t> models = ModelRecords(before);
        if (isNew) {
            Require(models.size() < kMostModels, "no model is added past the thirtieth");
            RequireAdded(before, after, WholeRecords(before.size()) * kRecordLength);
        } else {
            Require(chosen < models.size(), "only a model listed is changed");
            const size_t field = models[chosen] + kCodeBoxes[box % std::size(kCodeBoxes)].offset;
            RequireKeptBut(before, after, field, models[chosen] + kRecordLength);
        }
    }
}

}  // namespace velmora::fuzz
