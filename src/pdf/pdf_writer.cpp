// The frame of the file: its header, the numbered objects, the page tree and the cross-reference table.
#include "pdf/pdf_writer.h"

#include <array>
#include <charconv>
#include <random>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/platform.h"
#include "platform/shell.h"

namespace velmora {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMillimetresPerInch = 25.4;

struct PaperPoints {
    float width, height;
};

// In the order of PdfPaper.
constexpr std::array<PaperPoints, 4> kPapers = {{{595.2f, 842}, {842, 1190.5f}, {612, 792}, {612, 864}}};

// A cross-reference entry takes exactly 20 bytes: these ten digits, the eight characters of "
// 00000 n", and the two that WriteObj adds as the line's end. Readers find an entry by
// multiplying, so no offset may be wider or narrower.
constexpr size_t kOffsetDigits = 10;

// A number that needs more digits is the overflow error.
std::string ZeroPadded(int64_t number, size_t digits) {
    const std::string text = std::to_string(number);
    // The check must come before the subtraction, whose unsigned result would otherwise wrap round
    // to a huge count of zeros. With two digits, 7 gives "07" and 100 throws.
    if (text.size() > digits) throw Error(ErrorCode::Overflow);
    return std::string(digits - text.size(), '0') + text;
}

// "yyyymmddhhmmss"
std::string CreationDate() {
    const CivilTime now = ToCivil(NowToTheSecond());
    std::string text = ZeroPadded(now.year, 4);
    for (const int part : {now.month, now.day, now.hour, now.minute, now.second}) text += ZeroPadded(part, 2);
    return text;
}

// Packs day, hour, minute, second and one random digit into a decimal number, then writes it in
// hexadecimal. The largest, 31 at 23:59:59 with a 9, is 312359599, or 129E3AAF. That fits both the
// unsigned number and the eight characters, which have no terminating zero.
std::wstring MadeUpFileName() {
    const CivilTime now = ToCivil(NowToTheSecond());
    unsigned number = 0;
    for (const int part : {now.day, now.hour, now.minute, now.second}) {
        number = number * 100 + static_cast<unsigned>(part);
    }
    number = number * 10 + std::random_device{}() % 10;
    char digits[8];
    const char* end = std::to_chars(digits, std::end(digits), number, 16).ptr;
    return g_platform.shell->ControlFolder() + L"~" + ToWide(UpperAnsi({digits, end})) + L".pdf";
}

// False when another program holds the file, of which the user has then been told. The file itself is
// replaced only at the end, but the user is to hear of this before the work.
bool CanReplace(const std::wstring& fileName) {
    try {
        // Opening for update changes nothing in the older file but fails while another program
        // holds it. A name not yet in use needs no such test.
        if (FileExists(fileName)) File(fileName, File::Mode::Update).Close();
        return true;
    } catch (const Error& error) {
        if (error.number != static_cast<int32_t>(ErrorCode::PermissionDenied)) throw;
    }
    MsgBox(L"El archivo " + fileName + L", esta esta siendo usado por otra aplicación, por favor verifique.",
           BoxStyle::Exclamation, L"Exportación de Pdf");
    return false;
}

}  // namespace

clsPdfWriter::clsPdfWriter() {
    SetPaperSize(PdfPaper::A4);
}

void clsPdfWriter::SetMargin(float margin) {
    // The conversion uses the unit in force now, so a later change of unit does not rescale a
    // length already set. If it throws, the old margin stays.
    Step("Let Margin", [&] { Margin = ToSpace(margin); });
}

void clsPdfWriter::SetPaperWidth(float width) {
    Step("Let PaperWidth", [&] { PaperWidth = ToSpace(width); });
}

void clsPdfWriter::SetPaperHeight(float height) {
    Step("Let PaperHeight", [&] { PaperHeight = ToSpace(height); });
}

void clsPdfWriter::SetPaperSize(PdfPaper paper) {
    const auto index = static_cast<size_t>(paper);
    // Custom is 255, beyond the table, so it keeps the width and height already set.
    if (index >= kPapers.size()) return;
    PaperWidth = kPapers[index].width;
    PaperHeight = kPapers[index].height;
}

// A sum of lengths is held in a single before it is converted.
float clsPdfWriter::ToSpace(double value) const {
    const double length = ToSingle(value);
    switch (ScaleMode) {
        case PdfUnit::Points: return ToSingle(length);
        case PdfUnit::Inches: return ToSingle(length * kPointsPerInch);
        // For example, 25.4 mm × 72 / 25.4 gives 72 points.
        case PdfUnit::Millimetres: return ToSingle(length * kPointsPerInch / kMillimetresPerInch);
        case PdfUnit::Centimetres: return ToSingle(length * kPointsPerInch / kCentimetresPerInch);
    }
    return 0;
}

float clsPdfWriter::InUserUnit(float points) const {
    switch (ScaleMode) {
        case PdfUnit::Points: return points;
        case PdfUnit::Inches: return ToSingle(points / kPointsPerInch);
        case PdfUnit::Millimetres: return ToSingle(points / kPointsPerInch * kMillimetresPerInch);
        case PdfUnit::Centimetres: return ToSingle(points / kPointsPerInch * kCentimetresPerInch);
    }
    return 0;
}

float clsPdfWriter::ToUser(float points) {
    float result = 0;
    Step("ToUser", [&] { result = InUserUnit(points); });
    return result;
}

// Once one write has been given up, later ones are dropped without another message, until
// InitPDFFile starts a new state. Callers get no result, which is why ClosePDFFile looks at
// fileBroken.
void clsPdfWriter::Write(std::string_view bytes) {
    if (m_document.fileBroken) return;
    m_document.fileBroken = !Step("WriteObj", [&] {
        if (!m_document.file) throw Error(ErrorCode::BadFileNumber);
        NamingFile(m_document.target, [&] { m_document.file->Write(bytes); });
    });
}

// Records where the object begins, so it must run before any of the object's bytes are written.
// Object n has its offset at index n - 1. With LastObject at 4, a new object becomes number 5 and
// the table grows to five places, the skipped ones holding 0 until their objects are written.
int32_t clsPdfWriter::InitObj(int32_t number) {
    if (number == kNewObject) number = m_document.LastObject + 1;
    const auto index = static_cast<size_t>(number - 1);
    if (index >= m_document.XRef.size()) m_document.XRef.resize(index + 1);
    m_document.XRef[index] = Offset();
    WriteObj(number, " 0 obj");
    // The reserved objects 3 and 4 are written last, and their low numbers must not pull the count
    // back.
    m_document.LastObject = std::max(m_document.LastObject, number);
    return number;
}

void clsPdfWriter::AddResource(std::string& resources, std::string_view name, int32_t object) {
    resources += "/" + std::string(name) + " " + std::to_string(object) + " 0 R \r";
}

bool clsPdfWriter::InitPDFFile(std::wstring& fileName) {
    const bool done = Step("InitPDFFile", [&] {
        // The file has to be closed first: assigning the fresh state replaces `working` before
        // `file`, and would remove the working file while it was still open.
        m_document.file.reset();
        m_document = {};
        if (Trim(fileName).empty()) fileName = MadeUpFileName();
        // Leaving here still counts as a finished step, so the result below also asks whether a
        // file is open.
        if (!CanReplace(fileName)) return;
        NamingFile(fileName, [&] {
            auto working = std::make_unique<WorkingFile>(fileName + L".");
            m_document.file.emplace(File(working->Path(), File::Mode::Create));
            m_document.working = std::move(working);
        });
        // Write names this target in its errors, so it is set before the first line goes out.
        m_document.target = fileName;

        WriteObj("%PDF-1.3");
        WriteInformation();
        WriteCatalog();
        // The page tree and the resources are known only at the end, but every page names them.
        m_document.LastObject = ResourcesObject;
    });
    return done && m_document.file && !Failed();
}

void clsPdfWriter::WriteInformation() {
    InitObj(kInfoObject);
    WriteObj("<<\r/Title (", ToPdfStr(Title), ")\r/Author (Velmora)\r/Creator  (VelPDF)\r/Producer ()\r",
             "/CreationDate (D:", CreationDate(), "+01'00')\r>>");
    EndObj();
}

void clsPdfWriter::WriteCatalog() {
    InitObj(kCatalogObject);
    WriteObj("<<\r/Type /Catalog\r/Pages ", PagesObject,
             " 0 R\r/PageLayout /OneColumn\r/PageMode /UseNone\r/Lang (it) \r"
             "/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>\r>>");
    EndObj();
}

void clsPdfWriter::ClosePDFFile() {
    const auto step = [&](int line, auto action) { return Step("ClosePDFFile", action, line); };
    // The resources and the page tree come before the table, which needs their offsets. A step
    // given up stops the ones after it.
    const bool written = step(10, [&] { WriteResources(); }) && step(20, [&] { WritePageTree(); }) &&
                         step(30, [&] { WriteCrossReferences(); });
    const auto close = [&] { NamingFile(m_document.target, [&] { m_document.file->Close(); }); };
    // `written` alone is not enough: a failed write does not throw, so its step still counts as
    // done.
    if (written && !m_document.fileBroken && step(40, close)) {
        step(50, [&] { m_document.working->MoveTo(m_document.target); });
    }
    DiscardPDFFile();
}

// Closes the file before letting go of the working file. The rest of the state stays, so Failed()
// and Pages() still answer for this document.
void clsPdfWriter::DiscardPDFFile() {
    m_document.file.reset();
    m_document.working.reset();
}

void clsPdfWriter::WriteResources() {
    const std::string& fonts = m_document.FontResources;
    const std::string& images = m_document.ImageResources;
    const std::string& forms = m_document.FormResources;
    std::string entries;
    if (!fonts.empty()) entries += "/Font <<\r" + fonts + ">>\r";
    entries +=
        images.empty() ? "/ProcSet [/PDF /Text ]\r" : "/ProcSet [/PDF /Text /ImageB /ImageC /ImageI ]\r";
    // Pictures and form objects are both external objects in PDF, so they share one dictionary.
    if (!images.empty() || !forms.empty()) entries += "/XObject <<\r" + images + "\r" + forms + ">>\r";

    InitObj(ResourcesObject);
    WriteObj("<<\r", entries, ">>");
    EndObj();
}

// On Letter paper with a margin of 36 points, the box runs from 36, 36 to 612 - 36 = 576 and 792 -
// 36 = 756.
std::string clsPdfWriter::MarginBox() const {
    PdfBuffer box;
    box << "[" << ToStr(Margin) << " " << ToStr(Margin) << " " << ToStr(PaperWidth - Margin) << " "
        << ToStr(PaperHeight - Margin) << "]";
    return std::string(box.Text());
}

// The boxes, rotation and resources stand at the root of the tree, from which pages inherit them.
// Landscape leaves the width and height as they are and has the viewer turn the page.
void clsPdfWriter::WritePageTree() {
    const std::string cropBox = MarginBox();
    const std::string_view rotation = Orientation == PdfOrientation::Landscape ? "/Rotate 90" : "";
    InitObj(PagesObject);
    WriteObj("<<\r/Type /Pages\r/Count ", m_document.PageCount, "\r/MediaBox [0 0 ", ToStr(PaperWidth), " ",
             ToStr(PaperHeight), "]\r/CropBox ", cropBox, "\r", rotation, "\r/Kids [", m_document.Kids,
             " ]\r/Resources ", ResourcesObject, " 0 R\r>>");
    EndObj();
}

void clsPdfWriter::WriteCrossReferences() {
    // Taken before "xref" is written, because startxref must give the offset of that very word.
    const int64_t start = Offset();
    // Counts the free entry for object 0 too: with 6 as the last object there are 7 entries,
    // numbered 0 to 6.
    const int32_t entries = m_document.LastObject + 1;
    WriteObj("xref");
    WriteObj("0 ", entries);
    WriteObj("0000000000 65535 f");
    for (const int64_t offset : m_document.XRef) WriteObj(ZeroPadded(offset, kOffsetDigits), " 00000 n");
    WriteObj("trailer\r<<\r/Size ", entries, "\r/Info ", kInfoObject, " 0 R\r/Root ", kCatalogObject,
             " 0 R\r>>");
    WriteObj("startxref\r", start);
    WriteObj("%%EOF\r");
}

}  // namespace velmora
