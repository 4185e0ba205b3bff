// Files by Unicode name. Every failure is thrown as an Error.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/error.h"

namespace velmora {

// An open file, with no buffer of its own. A write that fails is cut away where it went beyond the file's
// end, and the position goes back to where it began, so that repeating it writes the same bytes to the same
// place. A write that fails for want of room is the full-disk error, whatever the system calls it.
class File {
public:
    enum class Mode {
        Read,
        Create,     // Empties a file that exists.
        CreateNew,  // Fails on a file that exists.
        Update,     // Reads and writes a file that exists.
        Append,
    };

    File() = default;
    File(const std::wstring& path, Mode mode);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    bool IsOpen() const { return m_descriptor >= 0; }
    int64_t Size() const;
    void Seek(int64_t offset);

    // Fills the buffer unless the file ends first; gives the count.
    size_t Read(std::span<char> buffer);
    // Fails when the file ends first.
    std::string ReadExactly(size_t count);
    void Write(std::string_view bytes);
    // Some failed writes show only here, so a writer must not leave closing to the destructor.
    void Close();

private:
    // After a write that failed: whether the system reports the disk full for the rest of its bytes.
    bool RestFindsTheDiskFull(std::string_view bytes, int64_t expected, size_t done);

    std::wstring m_path;
    int m_descriptor = -1;
    bool m_appending = false;
    int m_closeFailure = 0;
};

// Gathers small writes into large ones. A call that fails has taken none of its bytes and lost none of the
// earlier ones, so it can be repeated.
class BufferedFile {
public:
    static constexpr size_t kCapacity = 256 * 1024;

    explicit BufferedFile(File file);

    void Write(std::string_view bytes) {
        if (m_pending.size() + bytes.size() > kCapacity) Flush();
        m_pending.append(bytes);
    }

    // The count of all bytes taken so far.
    int64_t Position() const { return m_flushed + static_cast<int64_t>(m_pending.size()); }
    void Flush();
    // What is not flushed or closed is never written.
    void Close();

private:
    File m_file;
    std::string m_pending;
    int64_t m_flushed = 0;
};

// A new, empty file under a name that nothing else has. It is deleted unless it is moved into place.
class WorkingFile {
public:
    // The name is the prefix, a number and the suffix.
    explicit WorkingFile(const std::wstring& prefix, const std::wstring& suffix = L".tmp");
    // Under exactly that name. Fails when it is taken.
    static WorkingFile Named(const std::wstring& path);
    WorkingFile(const WorkingFile&) = delete;
    WorkingFile& operator=(const WorkingFile&) = delete;
    ~WorkingFile();

    const std::wstring& Path() const { return m_path; }
    // Replaces the target in one step; after a failure the target is as it was.
    void MoveTo(const std::wstring& target);

private:
    struct ExactName {};
    WorkingFile(ExactName, const std::wstring& path);

    std::wstring m_path;
};

// Makes a file that takes the place of the target only once it is whole. `write` is given the name of a new
// file beside the target, fills and closes it, and says whether it is whole; after any failure that file is
// removed and the target is as it was. Errors name the target: the working file means nothing to the user.
template <typename Write>
bool ReplaceWhole(const std::wstring& target, Write&& write) {
    return NamingFile(target, [&] {
        WorkingFile working(target + L".");
        if (!write(working.Path())) return false;
        working.MoveTo(target);
        return true;
    });
}

// The most characters of a file's own name, or of a folder's.
inline constexpr size_t kLongestName = 255;

// Whether the system refuses the file's own name, the part after its folder, as a name: one longer than it
// takes, a character that it refuses, or the name of a device, with or without an extension; or a folder of
// the path whose name is longer or holds such a character. A folder of a device's name is only missing.
// Creating a file or giving it its name fails for such a name as the bad file name error.
bool IsRefusedName(std::wstring_view path);

bool FileExists(const std::wstring& path);
void RemoveFile(const std::wstring& path);

}  // namespace velmora
