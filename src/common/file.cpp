#include "common/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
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

#ifdef _WIN32
fs::path SystemPath(const std::wstring& path) {
    return path;
}

int OpenDescriptor(const fs::path& path, int flags) {
    // An export started inside another's yield must not empty the file that the first is still writing.
    const int sharing = flags & O_TRUNC ? SH_DENYWR : SH_DENYNO;
    return _wsopen(path.c_str(), flags | O_BINARY | O_NOINHERIT, sharing, S_IREAD | S_IWRITE);
}

int RemoveEntry(const fs::path& path) {
    return _wunlink(path.c_str());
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
        case EIO: return Error(ErrorCode::DeviceIo, path);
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

}  // namespace

File::File(const std::wstring& path, Mode mode) : m_path(path) {
    const int flags = OpenFlags(mode);
    m_descriptor = OpenDescriptor(SystemPath(path), flags);
    // What is missing when a file cannot be made is its folder.
    if (!IsOpen()) throw FileError(errno == ENOENT && (flags & O_CREAT) ? ENOTDIR : errno, path);
}

File::File(File&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

File& File::operator=(File&& other) noexcept {
    std::swap(m_path, other.m_path);
    std::swap(m_descriptor, other.m_descriptor);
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
    for (size_t done = 0; done < bytes.size();) {
        const auto count = write(m_descriptor, bytes.data() + done, TransferSize(bytes.size() - done));
        if (count <= 0) {
            const int number = count < 0 ? errno : ENOSPC;
            lseek64(m_descriptor, -static_cast<int64_t>(done), SEEK_CUR);
            throw FileError(number, m_path);
        }
        done += static_cast<size_t>(count);
    }
}

void File::Close() {
    // A failed close cannot be made good, so repeating it must fail too.
    if (!IsOpen()) throw FileError(EBADF, m_path);
    if (close(std::exchange(m_descriptor, -1)) != 0) throw FileError(errno, m_path);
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
    for (;;) {
        std::wstring path = prefix + std::to_wstring(getpid()) + L"-" + std::to_wstring(++serial) + suffix;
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
    if (RemoveEntry(SystemPath(path)) != 0) throw FileError(errno, path);
}

}  // namespace velmora
