/*
 * Writes a worksheet as a run of binary records, each a number, a data length and the data, low
 * byte first. CreateFile writes the opening records, the other methods append theirs at once, and
 * CloseFile adds the end record. Page breaks are the exception: they gather in m_breaks and go out
 * together at the close. Each append passes through Write, which m_stage guards, and the public
 * calls turn exceptions into error numbers through ErrorNumberOf.
 */
#include "export/excel_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "common/error.h"
#include "common/little_endian.h"
#include "common/numbers.h"

namespace velmora {
namespace {

enum RecordNumber : uint16_t {
    kInteger = 0x02,
    kNumber = 0x03,
    kLabel = 0x04,
    kBeginningOfFile = 0x09,
    kEndOfFile = 0x0A,
    kProtect = 0x12,
    kHeader = 0x14,
    kFooter = 0x15,
    kHorizontalPageBreaks = 0x1B,
    kFormat = 0x1E,
    kFormatCount = 0x1F,
    kColumnWidth = 0x24,
    kPrintGridLines = 0x2B,
    kFont = 0x31,
    kCodePage = 0x42,
};

constexpr uint16_t kVersion = 2;
constexpr uint16_t kWorksheet = 0x10;
// Text is Windows-1252; a reader that is not told so takes it as ASCII and stops at the first accent.
constexpr uint16_t kWindows1252 = 1252;
constexpr int kTwipsPerPoint = 20;
constexpr int kWidthUnitsPerCharacter = 256;
// As many as a record's length can count.
constexpr size_t kMostBreaks = std::numeric_limits<uint16_t>::max() / 2 - 1;

// A format is known in the file by its place in this list, 0 to 23, so moving an entry changes
// what the indexes after it mean.
constexpr std::array<std::string_view, 24> kFormats = {
    "General",
    "0",
    "0.00",
    "#,##0",
    "#,##0.00",
    R"(#,##0\ "$";\-#,##0\ "$")",
    R"(#,##0\ "$";[Red]\-#,##0\ "$")",
    R"(#,##0.00\ "$";\-#,##0.00\ "$")",
    R"(#,##0.00\ "$";[Red]\-#,##0.00\ "$")",
    "0%",
    "0.00%",
    "0.00E+00",
    "dd/mm/yy",
    R"(dd/\ mmm\ yy)",
    R"(dd/\ mmm)",
    R"(mmm\ yy)",
    R"(h:mm\ AM/PM)",
    R"(h:mm:ss\ AM/PM)",
    "hh:mm",
    "hh:mm:ss",
    R"(dd/mm/yy\ hh:mm)",
    "##0.0E+0",
    "mm:ss",
    "@",
};

// Refuses a value the stored type cannot hold instead of cutting it: Field<uint8_t>(256) throws
// Overflow.
template <typename Integer>
std::string Field(std::integral auto value) {
    if (!std::in_range<Integer>(value)) throw Error(ErrorCode::Overflow);
    return LittleEndian(static_cast<Integer>(value));
}

std::string MKI(uint16_t value) {
    return LittleEndian(value);
}

std::string DoubleField(double value) {
    return LittleEndian(std::bit_cast<uint64_t>(value));
}

// The length goes in a single byte, so a text of 256 characters or more throws Overflow.
std::string TextField(std::string_view text) {
    return Field<uint8_t>(text.size()).append(text);
}

// A row or column as it is stored, from 0. One below 1 wraps round, as far as 16 signed bits reach.
uint16_t StoredIndex(int32_t place) {
    // Place 1 is stored as 0 and place 0 as 65535. The lowest place accepted is -32767, stored as
    // 32768.
    if (place > ExcelFile::kLastRow || place <= std::numeric_limits<int16_t>::min())
        throw Error(ErrorCode::Overflow);
    return static_cast<uint16_t>(place - 1);
}

// The length counts the data alone, so a record without data is four bytes: kEndOfFile gives 0A 00
// 00 00. Data over 65535 bytes throws Overflow.
std::string Record(uint16_t number, std::string_view data = {}) {
    return (MKI(number) + Field<uint16_t>(data.size())).append(data);
}

// Takes a copy, so sorting leaves the caller's list alone. Breaks may have been added in any order
// but are stored ascending; with none, the empty string adds no record at all.
std::string PageBreaksRecord(std::vector<uint16_t> rows) {
    if (rows.empty()) return {};
    std::ranges::sort(rows);
    std::string data = Field<uint16_t>(rows.size());
    for (const uint16_t row : rows) data += MKI(row);
    return Record(kHorizontalPageBreaks, data);
}

}  // namespace

int32_t ExcelFile::CreateFile(const std::wstring& path) {
    return ErrorNumberOf([&] {
        if (FileExists(path)) RemoveFile(path);
        // Has to precede the first Write, which throws BadFileNumber in any other stage.
        m_stage = Stage::Writing;
        m_file.emplace(File(path, File::Mode::Create));
        Write(Record(kBeginningOfFile, MKI(kVersion) + MKI(kWorksheet)) +
              Record(kCodePage, MKI(kWindows1252)));
        WriteDefaultFormats();
        m_breaks.clear();
    });
}

void ExcelFile::WriteDefaultFormats() {
    // The count record holds the highest index, not the number of formats.
    Write(Record(kFormatCount, MKI(kFormats.size() - 1)));
    for (const std::string_view format : kFormats) Write(Record(kFormat, TextField(format)));
}

int32_t ExcelFile::CloseFile() {
    return ErrorNumberOf([&] {
        // Closing when no file was ever created counts as success.
        if (m_stage == Stage::NoFile) return;
        if (m_stage == Stage::Writing) Write(PageBreaksRecord(m_breaks) + Record(kEndOfFile));
        // Set before Close, so if Close throws, another call retries the closing without writing a
        // second end record.
        m_stage = Stage::Ended;
        m_file->Close();
    });
}

int32_t ExcelFile::WriteValue(Kind kind, int32_t font, Alignment alignment, int32_t hiddenLocked, int32_t row,
                              int32_t column, const Variant& value, int32_t format) {
    return ErrorNumberOf([&] {
        // Seven bytes that open every cell record: two for the row, two for the column and three
        // of attributes. Font and format share one of these, and are added in 64 bits so that two
        // large values reach the range check without overflowing.
        const std::string cell = MKI(StoredIndex(row)) + MKI(StoredIndex(column)) +
                                 Field<uint8_t>(hiddenLocked) + Field<uint8_t>(int64_t{font} + format) +
                                 Field<uint8_t>(static_cast<int32_t>(alignment));
        switch (kind) {
            case Kind::Integer:
                return Write(Record(kInteger, cell + LittleEndian(ToInteger(ToDouble(value, m_symbols)))));
            case Kind::Number: return Write(Record(kNumber, cell + DoubleField(ToDouble(value, m_symbols))));
            case Kind::Text: return Write(Record(kLabel, cell + TextField(ToText(value, m_symbols))));
        }
    });
}

int32_t ExcelFile::InsertHorizPageBreak(int32_t row) {
    return ErrorNumberOf([&] {
        // At this limit of 32766 breaks the data takes 2 + 2 × 32766 = 65534 bytes; one more would
        // make 65536, past what the length can hold.
        if (m_breaks.size() == kMostBreaks) throw Error(ErrorCode::Overflow);
        m_breaks.push_back(StoredIndex(row));
    });
}

int32_t ExcelFile::SetColumnWidth(uint8_t first, uint8_t last, int16_t characters) {
    return ErrorNumberOf([&] {
        // Columns count from 1, so a first or last of 0 becomes -1 and throws Overflow. The width
        // has to fit 16 signed bits: 127 characters give 32512, while 128 give 32768 and throw.
        Write(Record(kColumnWidth, Field<uint8_t>(first - 1) + Field<uint8_t>(last - 1) +
                                       Field<int16_t>(characters * kWidthUnitsPerCharacter)));
    });
}

int32_t ExcelFile::SetFont(std::string_view name, int16_t points, int32_t attributes) {
    return ErrorNumberOf([&] {
        // Size is stored in twips, so 10 points become 200. The attributes must fit one byte, and
        // a zero byte follows them before the name.
        Write(Record(kFont, Field<int16_t>(points * kTwipsPerPoint) + Field<uint8_t>(attributes) + '\0' +
                                TextField(name)));
    });
}

int32_t ExcelFile::SetHeader(std::string_view text) {
    return ErrorNumberOf([&] { Write(Record(kHeader, TextField(text))); });
}

int32_t ExcelFile::SetFooter(std::string_view text) {
    return ErrorNumberOf([&] { Write(Record(kFooter, TextField(text))); });
}

int32_t ExcelFile::SetMargin(Margin margin, double inches) {
    // The value of a Margin is itself the record number, which is why RecordNumber lists no
    // margins.
    return ErrorNumberOf([&] { Write(Record(static_cast<uint16_t>(margin), DoubleField(inches))); });
}

// The error number is dropped, so a call without an open file does nothing and says nothing. The
// flag is stored as a 16-bit 1 or 0.
void ExcelFile::PrintGridLines(bool print) {
    ErrorNumberOf([&] { Write(Record(kPrintGridLines, MKI(print))); });
}

void ExcelFile::ProtectSpreadsheet(bool protect) {
    ErrorNumberOf([&] { Write(Record(kProtect, MKI(protect))); });
}

// Passwords are not supported: whatever is passed, nothing is written and the caller gets
// InvalidArgument.
int32_t ExcelFile::SetFilePassword(std::string_view) {
    return static_cast<int32_t>(ErrorCode::InvalidArgument);
}

void ExcelFile::Write(std::string_view records) {
    // Stops calls made before CreateFile or after CloseFile, so no record can follow the end
    // record.
    if (m_stage != Stage::Writing || !m_file) throw Error(ErrorCode::BadFileNumber);
    m_file->Write(records);
}

}  // namespace velmora
