#include "printing/printer_table.h"

#include <bit>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/error.h"
#include "common/file.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/platform.h"
#include "platform/shell.h"

namespace velmora {
namespace {

constexpr size_t kRecordLength = 174;
constexpr int64_t kShortestFile = 100;

using Record = std::array<char, kRecordLength>;

// A last record of more than half the length counts; one of just half counts after an odd number of records.
size_t RecordsIn(size_t length) {
    return static_cast<size_t>(ToLong(static_cast<double>(length) / kRecordLength));
}

std::wstring FilePath() {
    return g_platform.shell->ControlFolder() + L"PRINTER.CFG";
}

std::string RecordOf(const REG_IMPRESORA& model) {
    const auto record = std::bit_cast<Record>(model);
    return {record.begin(), record.end()};
}

// A count above the field's size comes from a damaged file, and reads as the size. What a short last record
// lacks reads as zeros.
REG_IMPRESORA ModelAt(std::string_view file, size_t offset) {
    Record record{};
    file.substr(offset).copy(record.data(), record.size());
    for (size_t count = kModelNameLength; count < record.size(); count += sizeof(CodeField)) {
        if (static_cast<uint8_t>(record[count]) > kMaxCodeBytes) record[count] = kMaxCodeBytes;
    }
    return std::bit_cast<REG_IMPRESORA>(record);
}

std::string ReadFile(const std::wstring& path) {
    File file(path, File::Mode::Read);
    std::string bytes = file.ReadExactly(static_cast<size_t>(file.Size()));
    file.Close();
    return bytes;
}

// Only the bytes that differ from what the record read as are written, so that a damaged count stays as it
// was unless the edit gave its field another count. What a short last record lacks is written as the zeros
// that it was read with.
void Overwrite(std::string& file, size_t offset, const REG_IMPRESORA& model) {
    const auto loaded = std::bit_cast<Record>(ModelAt(file, offset));
    const auto edited = std::bit_cast<Record>(model);
    if (file.size() < offset + kRecordLength) file.resize(offset + kRecordLength, '\0');
    for (size_t i = 0; i < kRecordLength; ++i) {
        if (edited[i] != loaded[i]) file[offset + i] = edited[i];
    }
}

void ReplaceFile(std::string_view records) {
    const std::wstring path = FilePath();
    NamingFile(path, [&] {
        WorkingFile working(path + L".");
        File file(working.Path(), File::Mode::Create);
        file.Write(records);
        file.Close();
        working.MoveTo(path);
    });
}

}  // namespace

std::wstring REG_IMPRESORA::Name() const {
    return ToWide({sNombre.data(), sNombre.size()});
}

void REG_IMPRESORA::SetName(std::wstring_view name) {
    FitLeft(ToAnsi(name), kModelNameLength).copy(sNombre.data(), sNombre.size());
}

void PrinterTable::GetPrinters() {
    constexpr Routine routine{kAuxilor, "GetPrinters"};
    m_loaded = false;
    const bool checked = routine.Step(10, [&] {
        const std::wstring path = FilePath();
        if (!g_platform.shell->IsOrdinaryFile(path) || File(path, File::Mode::Read).Size() < kShortestFile) {
            Genera_Printer_File();
        }
    });
    if (checked) routine.Step(20, [&] { ReadModels(); });
}

void PrinterTable::ReadModels() {
    g_byNumImpresorasTexto = 0;
    const std::wstring path = FilePath();
    const bool found = FileExists(path);
    if (!found) File(path, File::Mode::Append).Close();

    std::string bytes = ReadFile(path);
    const size_t records = RecordsIn(bytes.size());
    for (size_t offset = 0; offset < records * kRecordLength && g_byNumImpresorasTexto < kMaxModels;
         offset += kRecordLength) {
        const REG_IMPRESORA model = ModelAt(bytes, offset);
        if (Trim(model.Name()).empty()) continue;
        g_aImpresorasTexto[++g_byNumImpresorasTexto] = model;
        m_recordAt[g_byNumImpresorasTexto] = offset;
    }
    m_file = std::move(bytes);
    m_rowsInFile = g_byNumImpresorasTexto;
    m_recordsEnd = records * kRecordLength;
    m_fileFound = found;
    m_loaded = true;
}

void PrinterTable::Genera_Printer_File() {
    const Answer answer =
        MsgBox(L"No se encontró configuración de impresoras. ¿Desea generar una predeterminada?",
               BoxStyle::YesNoQuestion, L"Configurar Impresoras");
    if (answer != Answer::Yes) return;

    Routine{kAuxilor, "Genera_Printer_File"}.Step(10, [&] {
        REG_IMPRESORA& model = g_aImpresorasTexto[0];
        model.abyCPI10.Assign("\022");
        model.abyCPI12.Assign("\033M");
        model.abyCPI17.Assign("\017");
        model.abyDobleAncho.Assign("\016");
        model.abyLPI6.Assign("\0332");
        model.abyLPI8.Assign("\0330");

        std::string records;
        for (const wchar_t* name : {L"IBM-COMPATIBLE", L"EPSON-COMPATIBLE"}) {
            model.SetName(name);
            records += RecordOf(model);
        }
        ReplaceFile(records);
    });
}

bool PrinterTable::IsAsLoaded() const {
    const std::wstring path = FilePath();
    return FileExists(path) ? ReadFile(path) == m_file : !m_fileFound;
}

bool PrinterTable::Save() {
    if (!IsAsLoaded()) return false;
    std::string file = m_file;
    for (uint8_t row = 1; row <= m_rowsInFile; ++row) {
        // A model that reads as it did keeps its bytes, even those of a short record.
        if (ModelAt(file, m_recordAt[row]) == g_aImpresorasTexto[row]) continue;
        Overwrite(file, m_recordAt[row], g_aImpresorasTexto[row]);
    }

    // New models follow the last record, which they complete with the zeros that it was read with, and come
    // before the bytes at the end that are too few to count as a record.
    auto recordAt = m_recordAt;
    std::string added;
    for (uint8_t row = m_rowsInFile + 1; row <= g_byNumImpresorasTexto; ++row) {
        recordAt[row] = m_recordsEnd + added.size();
        added += RecordOf(g_aImpresorasTexto[row]);
    }
    if (!added.empty()) {
        if (file.size() < m_recordsEnd) file.resize(m_recordsEnd, '\0');
        file.insert(m_recordsEnd, added);
        // Half a record left over that did not count would count after one more record, and show a model that
        // nobody made; those bytes were never read, so they go.
        const size_t end = m_recordsEnd + added.size();
        if (RecordsIn(file.size()) > end / kRecordLength) file.resize(end);
    }
    ReplaceFile(file);

    m_file = std::move(file);
    m_recordAt = recordAt;
    m_rowsInFile = g_byNumImpresorasTexto;
    m_recordsEnd += added.size();
    m_fileFound = true;
    return true;
}

uint8_t PrinterTable::FirstRowNamed(std::wstring_view name) const {
    for (uint8_t row = 1; row <= g_byNumImpresorasTexto; ++row) {
        if (g_aImpresorasTexto[row].Name() == name) return row;
    }
    return 1;
}

uint8_t PrinterTable::LastRowNamed(std::wstring_view name) const {
    for (uint8_t row = g_byNumImpresorasTexto; row >= 1; --row) {
        if (g_aImpresorasTexto[row].Name() == name) return row;
    }
    return 1;
}

}  // namespace velmora
