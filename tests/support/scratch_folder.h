// Files for tests: a folder to work in, whole files, a disk that fills up, and files that cannot be opened.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// A new folder, with an empty "temp" in it, that is the current one while this lives. Here a Windows path
// such as "c:\error.log" is just the name of a file in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// Throws when the file cannot be read.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, std::string_view bytes);

// While this lives, no file can grow beyond that many bytes.
class FullDisk {
public:
    explicit FullDisk(size_t bytes);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous{};
};

// While this lives, no file can be opened, as when another program holds it.
class NoFreeFiles {
public:
    NoFreeFiles();
    NoFreeFiles(const NoFreeFiles&) = delete;
    ~NoFreeFiles() { setrlimit(RLIMIT_NOFILE, &m_previous); }

private:
    rlimit m_previous{};
};

// What a shell command prints on both streams. Throws when it fails, or its program is missing.
std::string OutputOf(const std::string& command);

}  // namespace velmora
