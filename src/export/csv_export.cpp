/*
 * Exports the report as CSV to a file the user picks. WalkCells drives the export, calling
 * CsvFields for each cell and row end, and CsvFields writes straight to the buffered file. Title
 * rows look like any other, since BeginRow is not overridden.
 */
#include "export/csv_export.h"

#include "common/auxilor.h"
#include "common/error.h"
#include "common/file.h"
#include "common/text.h"
#include "export/cell_walk.h"
#include "export/export_file.h"
#include "platform/platform.h"

namespace velmora {
namespace {

constexpr ExportFormat kCsv{L"EXPORT_CSV", L".csv", L"Exportacion excel (*.csv)|*.csv|"};
constexpr int kTitleGap = 2;

class CsvFields : public CellSink {
public:
    explicit CsvFields(BufferedFile& file) : m_file(file) {}

    void Cell(std::string_view text) override {
        text = Trim(text);
        // A reader would take a bare comma or line break in a field for the end of the field or the row.
        if (text.starts_with('"') || text.find_first_of(",\r\n") != std::string_view::npos) {
            // Inner quotes are doubled: a cell 1,234 "A" becomes "1,234 ""A""". A quote inside a
            // cell that needs no quoting is left single.
            m_file.Write('"' + ReplaceAll(text, "\"", "\"\"") + '"');
        } else {
            m_file.Write(text);
        }
        m_file.Write(",");
    }

    void EndRow() override { m_file.Write(kCrLf); }

private:
    BufferedFile& m_file;
};

void WriteCsv(Document& report, const std::wstring& path) {
    ReplaceWhole(path, [&](const std::wstring& working) {
        BufferedFile file(File(working, File::Mode::Create));
        CsvFields fields(file);
        WalkCells(report, kTitleGap, fields);
        // Closed explicitly, so that an error thrown by Close leaves the callback before it can
        // return true.
        file.Close();
        return true;
    });
}

}  // namespace

void ExportCsv(Document& report) {
    const auto path = AskForExportFile(kCsv, report.settings.m_sReporteNombre);
    // A missing path ends quietly, and a failed step skips the beep and the message, which thus
    // mean a finished file.
    if (!path || !Routine{kPaginor, "EXPORT_CSV"}.Step(10, [&] { WriteCsv(report, *path); })) return;
    g_platform.messages->Beep();
    MsgBox(L"Exportación a  '" + *path + L"'  terminada.", BoxStyle::Information);
}

}  // namespace velmora
