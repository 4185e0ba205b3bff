#include "export/text_export.h"

#include "common/auxilor.h"
#include "common/error.h"
#include "common/file.h"
#include "export/export_file.h"

namespace velmora {
namespace {

constexpr const wchar_t* kFilter = L"Impresión texto (*.prn)|*.prn|";

// Fills the working file, and tells of its failures by the name of the file that it is to replace.
struct FileSink : ByteSink {
    FileSink(const std::wstring& working, const std::wstring& target)
        : file(File(working, File::Mode::Create)), target(target) {}

    size_t Write(std::string_view bytes) override {
        NamingFile(target, [&] { file.Write(bytes); });
        return bytes.size();
    }

    BufferedFile file;
    const std::wstring& target;
};

// False when the renderer failed, which it has reported. One step, because only a new file makes good a
// failed close. The older file of that name stays until the new one is whole.
bool WriteText(Document& report, const REG_IMPRESORA model, EscapeCodes codes, const std::wstring& path) {
    return Routine{kPaginor, "EXPORT_TXT"}.Result([&] {
        return ReplaceWhole(path, [&](const std::wstring& working) {
            FileSink sink(working, path);
            TextRenderer renderer(report, model, sink, codes);
            bool going = renderer.SendLineSpacing();
            for (int32_t page = 1; going && page <= report.LastPage(); ++page)
                going = renderer.ImprimePagina(page);
            if (going) sink.file.Close();
            return going;
        });
    });
}

}  // namespace

void ExportText(Document& report, EscapeCodes codes, PrinterTable& models) {
    const ExportFormat format{L"EXPORT_TXT", codes == EscapeCodes::Sent ? L".prn" : L".txt", kFilter};
    const auto path = AskForExportFile(format, report.settings.m_sReporteNombre);
    if (!path) return;

    const std::wstring modelName = InfoGet(kModelSetting);
    models.LoadIfEmpty();
    if (WriteText(report, models.g_aImpresorasTexto[models.FirstRowNamed(modelName)], codes, *path)) {
        MsgBox(L"Exportación terminada en archivo '" + *path + L"'.", BoxStyle::Information);
    }
}

}  // namespace velmora
