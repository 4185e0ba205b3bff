// The text-printer models with their escape codes, and the file PRINTER.CFG that keeps them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr size_t kMaxCodeBytes = 10;
inline constexpr size_t kModelNameLength = 20;
inline constexpr uint8_t kMaxModels = 30;

// The setting that names the model last chosen in the print dialog.
inline constexpr const wchar_t* kModelSetting = L"Impresora solo texto";

// One escape sequence. A count of 0 means that the model has none for this function.
struct CodeField {
    uint8_t count = 0;
    std::array<char, kMaxCodeBytes> bytes{};

    std::string_view Bytes() const { return {bytes.data(), std::min<size_t>(count, bytes.size())}; }
    // At most kMaxCodeBytes are taken. The bytes after them stay as they were.
    void Assign(std::string_view code) {
        count = static_cast<uint8_t>(code.copy(bytes.data(), bytes.size()));
    }

    bool operator==(const CodeField&) const = default;
};

// Laid out as a record of the file.
struct REG_IMPRESORA {
    std::array<char, kModelNameLength> sNombre{};
    CodeField abyCPI10, abyCPI12, abyCPI15, abyCPI17;
    CodeField abyLPI6, abyLPI8, abyLPI10, abyReservado;
    CodeField abyBold, abyBold_Cancela;
    CodeField abyUnderline, abyUnderLine_Cancela;
    CodeField abyDobleAncho, abyDobleAncho_Cancela;

    // With its trailing blanks, which count wherever names are compared.
    std::wstring Name() const;
    void SetName(std::wstring_view name);

    bool operator==(const REG_IMPRESORA&) const = default;
};

class PrinterTable {
public:
    // Loads the file, after offering to make one if there is none. Reports its own errors.
    void GetPrinters();
    void LoadIfEmpty() {
        if (g_byNumImpresorasTexto == 0) GetPrinters();
    }
    // False after a load that failed or was cancelled: the table may then hold less than the file, or an
    // earlier state of it, and must not be saved over it.
    bool Loaded() const { return m_loaded; }
    // Rewrites the bytes of the models that changed since the load and adds the new ones; every other byte of
    // the file stays as the load found it. Another program may share the file: when it is no longer what the
    // load read or the last save wrote, or is gone after a load that found it, nothing is written and the
    // result is false, since the save would undo that program's changes. Throws, and then leaves the file as
    // it was.
    [[nodiscard]] bool Save();

    // The row of the first or the last model of that name; row 1 when there is none.
    uint8_t FirstRowNamed(std::wstring_view name) const;
    uint8_t LastRowNamed(std::wstring_view name) const;

    // The models are rows 1 to the count; row 0 is where the default file is put together.
    std::array<REG_IMPRESORA, kMaxModels + 1> g_aImpresorasTexto{};
    uint8_t g_byNumImpresorasTexto = 0;

    bool operator==(const PrinterTable&) const = default;

private:
    void Genera_Printer_File();
    void ReadModels();
    bool IsAsLoaded() const;

    // The file as the load read it or the last save wrote it: models, blank records, the records after the
    // 30th model, and a short record or bytes too few for one at the end.
    std::string m_file;
    // Where in m_file the record of each row starts, for the rows that it holds.
    std::array<size_t, kMaxModels + 1> m_recordAt{};
    uint8_t m_rowsInFile = 0;
    // The end of the last record that the load counted, where a new model goes.
    size_t m_recordsEnd = 0;
    // A file that the load had to make empty may be gone at the save without anyone's changes being lost.
    bool m_fileFound = false;
    bool m_loaded = false;
};

}  // namespace velmora
