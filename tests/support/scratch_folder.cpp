/*
 * Gives a test its own current folder, passes files and command output as whole strings, and
 * lowers process limits so that file calls fail. Folder and limits belong to the whole process, so
 * objects of one class must end in reverse order: each restores what it found.
 */
#include "support/scratch_folder.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : m_previous(fs::current_path()) {
    std::string name = fs::temp_directory_path() / "velmora-XXXXXX";
    // Replaces the six X's in place, so the name is real only after this call.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    m_path = name;
    fs::create_directory(m_path / "temp");
    fs::current_path(m_path);
}

ScratchFolder::~ScratchFolder() {
    // Leaves the folder before deleting it, so the process keeps a valid current one.
    fs::current_path(m_previous);
    fs::remove_all(m_path);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    if (!(std::ofstream(path, std::ios::binary) << bytes)) throw std::runtime_error("cannot write " + path);
}

FullDisk::FullDisk(size_t bytes) {
    // Otherwise the signal would kill the process instead of letting the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    const rlimit limit{bytes, m_previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

NoFreeFiles::NoFreeFiles() {
    getrlimit(RLIMIT_NOFILE, &m_previous);
    // Keeps the hard limit, so the destructor can raise the soft one again.
    const rlimit limit{0, m_previous.rlim_max};
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string OutputOf(const std::string& command) {
    // The parentheses make the redirection cover each program of a pipeline.
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    if (pclose(pipe) != 0) throw std::runtime_error(command + " failed:\n" + output);
    return output;
}

}  // namespace velmora
