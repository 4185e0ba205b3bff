#include "common/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <share.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "common/code_page.h"
#include "common/error.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLargestTransfer = 1 << 30;
// The failure of a call that the system refused for the name that it was given.
constexpr int kRefusedName = -1;

#ifdef _WIN32
fs::path SystemPath(const std::wstring& path) {
    return path;
}

// The system's own errors for a name that it refuses as a name: a character that it refuses, a part too long.
// The run time reports them with the errno of other failures (an invalid argument, a missing file), but
// keeps them beside it.
constexpr unsigned long kInvalidName = 123;
constexpr unsigned long kBadPathName = 161;
constexpr unsigned long kNameTooLong = 206;

int OpenDescriptor(const fs::path& path, int flags) {
    _doserrno = 0;
    // An export started inside another's yield must not empty the file that the first is still writing.
    const int sharing = flags & O_TRUNC ? SH_DENYWR : SH_DENYNO;
    return _wsopen(path.c_str(), flags | O_BINARY | O_NOINHERIT, sharing, S_IREAD | S_IWRITE);
}

int RemoveEntry(const fs::path& path) {
    _doserrno = 0;
    return _wunlink(path.c_str());
}

// Just after OpenDescriptor or RemoveEntry failed.
int NameCallFailure() {
    const unsigned long system = _doserrno;
    return system == kInvalidName || system == kBadPathName || system == kNameTooLong ? kRefusedName : errno;
}

int CutAt(int descriptor, int64_t size) {
    return _chsize_s(descriptor, size) == 0 ? 0 : -1;
}
#else
fs::path SystemPath(const std::wstring& path) {
    return ToUtf8(path);
}

int OpenDescriptor(const fs::path& path, int flags) {
    return open(path.c_str(), flags | O_CLOEXEC, 0666);
}

int RemoveEntry(const fs::path& path) {
    return unlink(path.c_str());
}

int CutAt(int descriptor, int64_t size) {
    return ftruncate64(descriptor, size);
}

int NameCallFailure() {
    return errno;
}
#endif

Error FileError(int number, const std::wstring& path) {
    switch (number) {
        case ENOENT: return Error(ErrorCode::FileNotFound, path);
        case ENOTDIR: return Error(ErrorCode::PathNotFound, path);
        case EACCES:
        case EPERM:
        case EROFS: return Error(ErrorCode::PermissionDenied, path);
        case ENOSPC:
        case EFBIG: return Error(ErrorCode::DiskFull, path);
        case EBADF: return Error(ErrorCode::BadFileNumber, path);
        case EISDIR: return Error(ErrorCode::FileAccess, path);
        case EIO: return Error(ErrorCode::DeviceIo, path);
        case kRefusedName:
        case ENAMETOOLONG: return Error(ErrorCode::BadFileNumber, path);
        default: return Error(ErrorCode::FileAccess, path);
    }
}

int OpenFlags(File::Mode mode) {
    switch (mode) {
        case File::Mode::Create: return O_WRONLY | O_CREAT | O_TRUNC;
        case File::Mode::CreateNew: return O_WRONLY | O_CREAT | O_EXCL;
        case File::Mode::Update: return O_RDWR;
        case File::Mode::Append: return O_WRONLY | O_CREAT | O_APPEND;
        case File::Mode::Read: break;
    }
    return O_RDONLY;
}

unsigned TransferSize(size_t wanted) {
    return static_cast<unsigned>(std::min(wanted, kLargestTransfer));
}

// Some run times report a full disk as another failure, or as no failure at all but a count that falls short.
bool HasRoomFor(const std::wstring& path, size_t bytes) {
    // The folder keeps its final separator: without it, some run times measure the folder above, which is
    // another disk when the folder is one mounted there.
    fs::path folder = SystemPath(path).remove_filename();
    if (folder.empty()) folder = fs::path(".") / "";
    std::error_code status;
    const fs::space_info room = fs::space(folder, status);
    // Some run times give a room of 0 as "unknown", the figure for a disk that did not answer; this one did.
    constexpr auto kUnknown = static_cast<std::uintmax_t>(-1);
    return status || (room.available != kUnknown && room.available >= bytes);
}

bool IsFolder(const std::wstring& path) {
    std::error_code status;
    return fs::is_directory(SystemPath(path), status);
}

bool IsAsciiLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// One part of a path, between its separators.
bool IsRefusedPart(std::wstring_view part) {
    constexpr std::wstring_view kRefused = L"<>:\"|?*";
    return part.size() > kLongestName || std::ranges::any_of(part, [&](wchar_t c) {
               return c < L' ' || kRefused.find(c) != kRefused.npos;
           });
}

}  // namespace

File::File(const std::wstring& path, Mode mode) : m_path(path), m_appending(mode == Mode::Append) {
    const int flags = OpenFlags(mode);
    // Under a device's name the system opens the device, into which the file would vanish; the others it
    // refuses would fail the same way here as in a rename, which tells no reason.
    if ((flags & O_CREAT) && IsRefusedName(path)) throw Error(ErrorCode::BadFileNumber, path);
    m_descriptor = OpenDescriptor(SystemPath(path), flags);
    if (IsOpen()) return;
    int failure = NameCallFailure();
    // What is missing when a file cannot be made is its folder.
    if (failure == ENOENT && (flags & O_CREAT)) failure = ENOTDIR;
    // Some run times say of a folder only that access to it is denied, as of a file that another program
    // holds; a folder is no file to open at all.
    if (failure == EACCES && IsFolder(path)) failure = EISDIR;
    throw FileError(failure, path);
}

File::File(File&& other) noexcept
    : m_path(std::move(other.m_path)),
      m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_appending(other.m_appending),
      m_closeFailure(other.m_closeFailure) {}

File& File::operator=(File&& other) noexcept {
    std::swap(m_path, other.m_path);
    std::swap(m_descriptor, other.m_descriptor);
    std::swap(m_appending, other.m_appending);
    std::swap(m_closeFailure, other.m_closeFailure);
    return *this;
}

File::~File() {
    if (IsOpen()) close(m_descriptor);
}

int64_t File::Size() const {
    const int64_t position = lseek64(m_descriptor, 0, SEEK_CUR);
    const int64_t size = lseek64(m_descriptor, 0, SEEK_END);
    if (size < 0 || lseek64(m_descriptor, position, SEEK_SET) < 0) throw FileError(errno, m_path);
    return size;
}

void File::Seek(int64_t offset) {
    if (lseek64(m_descriptor, offset, SEEK_SET) < 0) throw FileError(errno, m_path);
}

size_t File::Read(std::span<char> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        const auto count = read(m_descriptor, buffer.data() + done, TransferSize(buffer.size() - done));
        if (count < 0) throw FileError(errno, m_path);
        if (count == 0) break;
        done += static_cast<size_t>(count);
    }
    return done;
}

std::string File::ReadExactly(size_t count) {
    std::string bytes(count, '\0');
    if (Read(bytes) != count) throw Error(ErrorCode::PastEndOfFile, m_path);
    return bytes;
}

void File::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    // Where the write begins and where the file ended, to undo a write that fails: a short write may have
    // stored part of the bytes and moved the position, yet report no count at all.
    const int64_t start = lseek64(m_descriptor, 0, SEEK_CUR);
    const int64_t end = lseek64(m_descriptor, 0, SEEK_END);
    if (start < 0 || end < 0 || lseek64(m_descriptor, start, SEEK_SET) < 0) throw FileError(errno, m_path);
    for (size_t done = 0; done < bytes.size();) {
        const auto count = write(m_descriptor, bytes.data() + done, TransferSize(bytes.size() - done));
        if (count <= 0) {
            int number = count < 0 ? errno : ENOSPC;
            if (count < 0 &&
                RestFindsTheDiskFull(bytes, (m_appending ? end : start) + static_cast<int64_t>(done), done))
                number = ENOSPC;
            if (!HasRoomFor(m_path, bytes.size() - done)) number = ENOSPC;
            // What the failed write left is cut away, which also gives back the room that it took.
            CutAt(m_descriptor, m_appending ? end : std::max(start, end));
            lseek64(m_descriptor, start, SEEK_SET);
            throw FileError(number, m_path);
        }
        done += static_cast<size_t>(count);
    }
}

// Some run times report a write that the disk cut short as a failure of any kind, though it stored part of
// the bytes. The write of the rest then fails as the system itself reports it. Whatever that gives, the first
// write failed; the rest goes where its bytes belong, so that nothing that a Retry would not write again is
// changed.
bool File::RestFindsTheDiskFull(std::string_view bytes, int64_t expected, size_t done) {
    const int64_t reached = lseek64(m_descriptor, 0, SEEK_CUR);
    if (reached <= expected || reached - expected >= static_cast<int64_t>(bytes.size() - done)) return false;
    done += static_cast<size_t>(reached - expected);
    if (write(m_descriptor, bytes.data() + done, TransferSize(bytes.size() - done)) >= 0) return false;
    return errno == ENOSPC || errno == EFBIG;
}

void File::Close() {
    // A failed close cannot be made good, so repeating it fails in the same way.
    if (!IsOpen()) throw FileError(m_closeFailure ? m_closeFailure : EBADF, m_path);
    if (close(std::exchange(m_descriptor, -1)) != 0) {
        const int number = errno;  // Before the room is measured, which may set it again.
        m_closeFailure = HasRoomFor(m_path, 1) ? number : ENOSPC;
        throw FileError(m_closeFailure, m_path);
    }
}

BufferedFile::BufferedFile(File file) : m_file(std::move(file)) {
    m_pending.reserve(kCapacity);
}

void BufferedFile::Flush() {
    m_file.Write(m_pending);
    m_flushed = Position();
    m_pending.clear();
}

void BufferedFile::Close() {
    Flush();
    m_file.Close();
}

WorkingFile::WorkingFile(const std::wstring& prefix, const std::wstring& suffix) {
    static std::atomic<uint32_t> serial;
    // After a target whose name is as long as a name may be, the prefix is cut so that the working file's
    // name is one too. A target whose name is longer is refused when the file is to take its name.
    const size_t nameStart = prefix.find_last_of(L"\\/") + 1;
    for (;;) {
        const std::wstring number = std::to_wstring(getpid()) + L"-" + std::to_wstring(++serial) + suffix;
        std::wstring path = prefix;
        const size_t room = kLongestName - std::min(number.size(), kLongestName);
        if (path.size() - nameStart > room) path.resize(nameStart + room);
        path += number;
        if (FileExists(path)) continue;
        const File created(path, File::Mode::CreateNew);
        m_path = std::move(path);
        return;
    }
}

WorkingFile::WorkingFile(ExactName, const std::wstring& path) : m_path(path) {
    const File created(path, File::Mode::CreateNew);
}

WorkingFile WorkingFile::Named(const std::wstring& path) {
    return {ExactName{}, path};
}

WorkingFile::~WorkingFile() {
    if (!m_path.empty()) RemoveEntry(SystemPath(m_path));
}

void WorkingFile::MoveTo(const std::wstring& target) {
    // The run time reports every rename that fails, but for a denied one, as a device error; a name that the
    // system refuses is known by its form before.
    if (IsRefusedName(target)) throw Error(ErrorCode::BadFileNumber, target);
    std::error_code status;
    fs::rename(SystemPath(m_path), SystemPath(target), status);
    if (status) throw FileError(status.default_error_condition().value(), target);
    m_path.clear();
}

bool FileExists(const std::wstring& path) {
    std::error_code status;
    return fs::exists(SystemPath(path), status);
}

void RemoveFile(const std::wstring& path) {
    if (RemoveEntry(SystemPath(path)) != 0) throw FileError(NameCallFailure(), path);
}

bool IsRefusedName(std::wstring_view path) {
    // A drive's letter and colon are no part of a name, nor is the prefix that has the system take a path
    // as it stands: "C:\mayor.pdf", "C:mayor.pdf", "\\?\C:\mayor.pdf", "\\.\C:\mayor.pdf".
    if (path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\")) path.remove_prefix(4);
    if (path.size() >= 2 && path[1] == L':' && IsAsciiLetter(path[0])) path.remove_prefix(2);
    const size_t nameStart = path.find_last_of(L"\\/") + 1;
    // A folder's name is held to the same length and characters: of some the system says only that the
    // folder is missing.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find_first_of(L"\\/", start), path.size());
        if (IsRefusedPart(path.substr(start, end - start))) return true;
        start = end + 1;
    }
    // A device is named with or without an extension, and blanks before it. A folder of a device's name is
    // only missing, as the system says.
    const std::wstring_view name = path.substr(nameStart);
    std::wstring device(name.substr(0, name.find(L'.')));
    device.erase(device.find_last_not_of(L' ') + 1);
    std::ranges::transform(device, device.begin(), [](wchar_t c) {
        return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    });
    static constexpr std::wstring_view kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL"};
    if (std::ranges::find(kDevices, device) != std::end(kDevices)) return true;
    return device.size() == 4 && (device.starts_with(L"COM") || device.starts_with(L"LPT")) &&
           device[3] >= L'1' && device[3] <= L'9';
}

}  // namespace velmora
