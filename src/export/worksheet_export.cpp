#include "export/worksheet_export.h"

#include <algorithm>
#include <limits>

#include "common/auxilor.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/number_format.h"
#include "export/cell_walk.h"
#include "export/excel_file.h"
#include "export/export_file.h"
#include "platform/automation.h"
#include "platform/platform.h"

namespace velmora {
namespace {

using Alignment = ExcelFile::Alignment;
using Kind = ExcelFile::Kind;
using Margin = ExcelFile::Margin;

constexpr ExportFormat kWorksheet{L"EXPORT_XLS", L".xls", L"Exportacion excel (*.xls)|*.xls|"};
constexpr int kTitleGap = 3;
constexpr double kMarginInches = 1.5;
constexpr uint8_t kPresetColumns = 5;
constexpr int16_t kPresetWidth = 18;
constexpr int16_t kNarrowestColumn = 1;
constexpr int16_t kFontPoints = 8;
// A numeric cell keeps no more significant digits than this.
constexpr size_t kLongestNumber = 15;
constexpr std::string_view kDigits = "0123456789";

bool Holds(std::string_view text, std::string_view symbol) {
    return !symbol.empty() && text.find(symbol) != std::string_view::npos;
}

// The number reader passes over group symbols wherever they stand. That would make 23450 of a "234.50"
// written under other regional settings, and a number of an account such as "1.01.002".
bool IsGroupedAsUsual(std::string_view text, const DecimalDigits& number, const NumberSymbols& symbols) {
    const auto wholePart = [&](std::string_view written) {
        written = written.substr(0, written.find(symbols.decimal));
        written = written.substr(0, written.find_last_of(kDigits) + 1);
        return written.substr(std::min(written.find_first_of(kDigits), written.size()));
    };
    const std::string_view whole = wholePart(text);
    return !Holds(whole, symbols.thousands) ||
           whole == wholePart(FormatNumber(number, number.FractionDigits(), true, symbols));
}

struct CellType {
    Kind kind = Kind::Text;
    ExcelFile::Format format = ExcelFile::kGeneral;
    bool numeric = false;  // Also true of a number so long that it is kept as text.
};

// From the first one that is not 0, as written: "1,234,567,890.12" has 12, "0.50" has 2.
size_t SignificantDigits(std::string_view text) {
    const size_t first = text.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    return static_cast<size_t>(
        std::ranges::count_if(text.substr(first), [](char c) { return c >= '0' && c <= '9'; }));
}

// Folios, accounts and the dates "05" and "050306" keep the zeros by which they are looked up. A sign or a
// currency symbol before them, or a decimal symbol, makes an amount of them.
bool IsCodeWithLeadingZeros(std::string_view text, const NumberSymbols& symbols) {
    return text.starts_with('0') && text.find_first_of(kDigits, 1) != std::string_view::npos &&
           !Holds(text, symbols.decimal);
}

CellType TipoCampo(std::string_view text, const NumberSymbols& symbols) {
    // A currency symbol may hold letters and points of its own.
    const std::string bare =
        Holds(text, symbols.currency) ? ReplaceAll(text, symbols.currency, " ") : std::string(text);
    // In a report "12E3" is somebody's code, not twelve thousand.
    if (bare.find_first_of("Ee") != std::string::npos || text.size() > ExcelFile::kLongestText) return {};
    const auto number = DecimalDigits::FromText(text, symbols);
    if (!number || !IsGroupedAsUsual(bare, *number, symbols) || IsCodeWithLeadingZeros(bare, symbols))
        return {};

    // More would not come back from the cell as they were written.
    if (SignificantDigits(bare) > kLongestNumber) return {.numeric = true};
    if (Holds(bare, symbols.decimal)) return {Kind::Number, ExcelFile::kGroupedWithCents, true};
    return {Kind::Number, Holds(bare, symbols.thousands) ? ExcelFile::kGrouped : ExcelFile::kWhole, true};
}

// Fills one file, and throws whatever the writer fails at.
class Worksheet : private CellSink {
public:
    Worksheet(Document& report, const std::wstring& path)
        : m_report(report), m_path(path), m_file(report.symbols) {}

    // After a failure, too, the file is closed, so that it can be removed.
    void Write() {
        try {
            Require(m_file.CreateFile(m_path));
            SetUp();
            SetColumnWidths();
            WalkCells(m_report, kTitleGap, *this);
        } catch (...) {
            m_file.CloseFile();
            throw;
        }
        Require(m_file.CloseFile());
    }

private:
    void Require(int32_t result) const {
        if (result != 0) throw Error(static_cast<ErrorCode>(result), m_path);
    }

    void SetUp() {
        m_file.PrintGridLines(false);
        for (const Margin margin : {Margin::Top, Margin::Left, Margin::Right, Margin::Bottom}) {
            Require(m_file.SetMargin(margin, kMarginInches));
        }
        Require(m_file.SetColumnWidth(1, kPresetColumns, kPresetWidth));
        Require(m_file.SetFont("Arial", kFontPoints, 0));
        Require(m_file.SetFooter(m_report.settings.m_sReferencia.substr(0, ExcelFile::kLongestText)));
    }

    void SetColumnWidths() {
        if (m_report.settings.m_sExcelColWidth.empty()) return;
        uint8_t column = 0;
        for (const std::string_view part : Split(m_report.settings.m_sExcelColWidth, ",")) {
            if (column++ == std::numeric_limits<uint8_t>::max()) throw Error(ErrorCode::Overflow);
            const int16_t width = ToInteger(ToDouble(std::string(part), m_report.symbols));
            // A width that the format cannot hold is no reason to go without the cells. Nor is one below a
            // character, which would hide the column, or be read as a very wide one.
            if (width >= kNarrowestColumn && width <= ExcelFile::kWidestColumn)
                Require(m_file.SetColumnWidth(column, column, width));
        }
    }

    void BeginRow(bool titles) override {
        ++m_row;
        m_column = 0;
        m_textAlignment = titles ? Alignment::Centre : Alignment::Left;
    }

    void Cell(std::string_view text) override {
        ++m_column;
        if (text.empty()) return;
        text = Trim(text);
        const CellType type = TipoCampo(text, m_report.symbols);
        Require(m_file.WriteValue(type.kind, 0, type.numeric ? Alignment::Right : m_textAlignment, 0, m_row,
                                  m_column, std::string(text.substr(0, ExcelFile::kLongestText)),
                                  type.format));
    }

    Document& m_report;
    const std::wstring& m_path;
    ExcelFile m_file;
    int32_t m_row = 0;
    int32_t m_column = 0;
    Alignment m_textAlignment = Alignment::Left;
};

constexpr Routine kExport{kPaginor, "EXPORT_XLS"};

// Excel outlives our reference to it, because it is visible.
void OpenInExcel(const std::wstring& path) {
    AutomationObject::Pointer excel;
    if (kExport.Step(20, [&] { excel = g_platform.automation->Create(L"excel.application"); }) &&
        kExport.Step(30, [&] { excel->Get(L"Workbooks")->Call(L"Open", path); })) {
        kExport.Step(40, [&] { excel->Put(L"Visible", true); });
    }
}

}  // namespace

void ExportWorksheet(Document& report) {
    const auto path = AskForExportFile(kWorksheet, report.settings.m_sReporteNombre);
    const auto write = [&](const std::wstring& working) {
        Worksheet(report, working).Write();
        return true;
    };
    if (!path || !kExport.Step(10, [&] { ReplaceWhole(*path, write); })) return;
    g_platform.messages->Beep();
    const std::wstring question = L"Exportación a  '" + *path + L"'  terminada\r\n¿Desea abrir el arhivo?";
    if (MsgBox(question, BoxStyle::YesNoQuestion) == Answer::Yes) OpenInExcel(*path);
}

}  // namespace velmora
