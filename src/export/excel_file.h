// Writes one worksheet in the BIFF2 record format, record by record in the order of the calls. It knows
// nothing of reports and shows nothing: an operation gives 0, or the number of the error that stopped it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/file.h"
#include "common/variant.h"

namespace velmora {

// Rows and columns count from 1. A value that does not fit its field is the overflow error, and writes
// nothing. Records are gathered into large writes, so a failure of the disk may show as late as CloseFile.
class ExcelFile {
public:
    enum class Kind : int32_t { Integer, Number, Text };
    enum class Alignment : int32_t { General, Left, Centre, Right, Fill };
    // The values are the records' numbers.
    enum class Margin : uint16_t { Left = 0x26, Right, Top, Bottom };
    // Some places in the table of number formats that every file gets.
    enum Format : int32_t { kGeneral = 0, kWhole = 1, kGrouped = 3, kGroupedWithCents = 4 };

    static constexpr size_t kLongestText = 255;
    static constexpr int16_t kWidestColumn = 127;
    static constexpr int32_t kLastRow = 65536;

    // The symbols are those by which WriteValue converts between texts and numbers.
    explicit ExcelFile(NumberSymbols symbols) : m_symbols(std::move(symbols)) {}

    int32_t CreateFile(const std::wstring& path);
    // Does nothing when there never was a file. After a failure it can be called again.
    int32_t CloseFile();

    int32_t WriteValue(Kind kind, int32_t font, Alignment alignment, int32_t hiddenLocked, int32_t row,
                       int32_t column, const Variant& value, int32_t format);
    // Above that row.
    int32_t InsertHorizPageBreak(int32_t row);

    int32_t SetColumnWidth(uint8_t first, uint8_t last, int16_t characters);
    // Attributes: 1 bold, 2 italic, 4 underline, 8 strikeout.
    int32_t SetFont(std::string_view name, int16_t points, int32_t attributes);
    int32_t SetHeader(std::string_view text);
    int32_t SetFooter(std::string_view text);
    int32_t SetMargin(Margin margin, double inches);
    void PrintGridLines(bool print);
    void ProtectSpreadsheet(bool protect);
    // Passwords are not offered, the format's own being no protection: always an invalid call, writing
    // nothing.
    int32_t SetFilePassword(std::string_view password);

private:
    enum class Stage { NoFile, Writing, Ended };

    void WriteDefaultFormats();
    void Write(std::string_view records);

    const NumberSymbols m_symbols;
    std::optional<BufferedFile> m_file;
    Stage m_stage = Stage::NoFile;
    std::vector<uint16_t> m_breaks;
};

}  // namespace velmora
