#include "export/saved_report.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/auxilor.h"
#include "common/error.h"
#include "common/little_endian.h"
#include "common/text.h"
#include "export/gzip.h"

namespace velmora {
namespace {

constexpr std::string_view kSignature = "Vel-Mora Ordanix Visor";
constexpr char kEndOfText = '\x1A';
constexpr size_t kLengthOffset = 95;
constexpr char kGzipMarker = 'z';
constexpr int64_t kHeaderSize = 100;
constexpr int64_t kPiece = 30000;
constexpr int64_t kGzipSizeField = 4;

size_t OwnNameStart(std::wstring_view path) {
    return path.find_last_of(L"\\/") + 1;
}

// The two files between which Gzip and Gunzip work.
struct WorkingPair {
    explicit WorkingPair(const std::wstring& folder)
        : plain(folder + L"~vmr"), packed(WorkingFile::Named(plain.Path() + std::wstring(kGzipExtension))) {}

    WorkingFile plain;
    WorkingFile packed;
};

void Wrap(File file) {
    const int64_t length = file.Size();
    const std::string moved = file.ReadExactly(static_cast<size_t>(std::min(length, kHeaderSize)));
    file.Seek(std::max(length, kHeaderSize));
    file.Write(moved);

    std::string header = std::string(kSignature) + kEndOfText;
    header.resize(kLengthOffset);
    file.Seek(0);
    file.Write(header + LittleEndian(static_cast<int32_t>(length)) + kGzipMarker);
    file.Close();
}

// False when the compressed working file has vanished.
bool WriteSavedReport(const Document& report, const std::wstring& path) {
    return NamingFile(path, [&] {
        WorkingPair files(path.substr(0, OwnNameStart(path)));
        WriteReportStream(report, File(files.plain.Path(), File::Mode::Create));
        if (const int32_t error = Gzip(files.plain.Path())) throw Error(static_cast<ErrorCode>(error));
        if (!FileExists(files.packed.Path())) return false;
        Wrap(File(files.packed.Path(), File::Mode::Update));
        files.packed.MoveTo(path);
        return true;
    });
}

std::optional<Refusal> CheckWrapping(File& file) {
    const int64_t length = file.Size();
    if (length < kHeaderSize) return Refusal{Refusal::Reason::TooShort, length};
    const std::string header = file.ReadExactly(kHeaderSize);
    if (header.back() != kGzipMarker) return Refusal{};
    if (!header.starts_with(kSignature)) return Refusal{Refusal::Reason::WrongSignature};
    if (length - kHeaderSize != Int32From(header.substr(kLengthOffset))) return Refusal{};
    return std::nullopt;
}

void Copy(File& source, int64_t offset, int64_t count, File& target) {
    source.Seek(offset);
    for (; count > 0; count -= kPiece)
        target.Write(source.ReadExactly(static_cast<size_t>(std::min(count, kPiece))));
}

void Unwrap(File& file, File packed) {
    const int64_t length = file.Size() - kHeaderSize;
    const int64_t moved = std::min(length, kHeaderSize);
    Copy(file, kHeaderSize + length - moved, moved, packed);
    Copy(file, kHeaderSize, length - moved, packed);
    packed.Close();
}

// A gzip member ends with the size of its content. Gunzip refuses a file in which anything follows the
// member, so these last four bytes are that field, which the expansion is then held to. Negative when it
// cannot be ours.
int64_t AnnouncedSize(File packed) {
    if (packed.Size() < kGzipSizeField) return -1;
    packed.Seek(packed.Size() - kGzipSizeField);
    const int32_t size = Int32From(packed.ReadExactly(kGzipSizeField));
    return size <= kLongestReportStream ? size : -1;
}

// A small file can expand a thousandfold, so it is held to the size that it announces.
bool Expand(const std::wstring& packed) {
    const int64_t size = AnnouncedSize(File(packed, File::Mode::Read));
    const int32_t result = size < 0 ? kBadGzipStream : Gunzip(packed, size);
    if (result != 0 && result != kBadGzipStream) throw Error(static_cast<ErrorCode>(result), packed);
    return result == 0;
}

// The user never chose the working files of a read, so a failure to make or fill them names the report that
// was asked for, and says where the room or the right to write was lacking.
template <typename Action>
auto InTemporaryFolder(const std::wstring& report, const std::wstring& folder, Action&& action) {
    return NamingFile(report + L" (no se pudo escribir en la carpeta temporal " + folder + L")",
                      std::forward<Action>(action));
}

}  // namespace

std::wstring SavedReportBase(std::wstring_view name) {
    const size_t nameStart = OwnNameStart(name);
    const size_t point = name.rfind(L'.');
    const std::wstring_view base = point >= nameStart ? name.substr(0, point) : name;
    // A file whose own name is all extension, or blank, is no report's, in a folder as much as bare.
    std::wstring_view ownName = base.substr(nameStart);
    if (nameStart == 0 && ownName.size() >= 2 && ownName[1] == L':') ownName.remove_prefix(2);
    return Trim(ownName).empty() ? std::wstring() : std::wstring(Trim(base));
}

bool SaveReport(const Document& report, std::wstring& path) {
    if (!report.TieneInformacion()) return false;
    path = SavedReportBase(path);
    if (path.empty()) return false;
    path += kSavedReportExtension;

    return Routine{kPaginor, "ArchivoGrabar"}.Result([&] {
        if (WriteSavedReport(report, path)) return true;
        MsgBox(L"No se econtró archivo temporal.", BoxStyle::Exclamation);
        return false;
    });
}

std::variant<SavedReport, Refusal> ReadSavedReport(const std::wstring& path,
                                                   const std::wstring& workingFolder) {
    if (!FileExists(path)) return Refusal{Refusal::Reason::TooShort};
    File file(path, File::Mode::Read);
    if (const auto refusal = CheckWrapping(file)) return *refusal;

    std::optional<WorkingPair> files;
    const bool expanded = InTemporaryFolder(path, workingFolder, [&] {
        files.emplace(workingFolder);
        Unwrap(file, File(files->packed.Path(), File::Mode::Create));
        return Expand(files->packed.Path());
    });
    if (!expanded) return Refusal{};
    File plain =
        InTemporaryFolder(path, workingFolder, [&] { return File(files->plain.Path(), File::Mode::Read); });
    auto saved = ReadReportStream(std::move(plain));
    if (!saved) return Refusal{};
    return std::move(*saved);
}

void ReportRefusal(const Refusal& refusal, const std::wstring& path) {
    if (refusal.reason == Refusal::Reason::TooShort) {
        MsgBox(path + L"\r\nError #1 en la longitud del archivo " + std::to_wstring(refusal.length),
               BoxStyle::Exclamation);
    } else if (refusal.reason == Refusal::Reason::WrongSignature) {
        MsgBox(L"Este no es un reporte de Vel-Mora Ordanix.", BoxStyle::Exclamation);
    }
    MsgBox(L"Este archivo no pertenece a reportes Vel-Mora.", BoxStyle::Exclamation);
}

}  // namespace velmora
