/*
 * Reads jobs straight from the CUPS spool folder: the list comes from lpstat, the bytes from a
 * job's data file and the title from its control file. Each Take ends by purging the queue, so the
 * next one sees only newer jobs.
 */
#include "e2e/support/print_jobs.h"

#include <sstream>

#include "common/code_page.h"
#include "e2e/support/programs.h"

namespace velmora::e2e {
namespace {

// In a job's control file an attribute is its name and its value, each after a 16-bit length.
std::string TitleIn(const std::string& attributes) {
    // The length, 8, comes before the name. The explicit size of 10 is needed because the text
    // starts with a null.
    const std::string name("\0\x08job-name", 10);
    const size_t at = attributes.find(name);
    if (at == std::string::npos) return {};
    const auto byte = [&](size_t i) {
        return static_cast<unsigned char>(attributes.at(at + name.size() + i));
    };
    // The high byte comes first: 1 and 4 mean 260 bytes.
    return attributes.substr(at + name.size() + 2, byte(0) * 256 + byte(1));
}

// Pads the id to five digits: 'd' and "42" give d00042. The variable is left for the shell to
// expand.
std::string SpoolFile(char kind, const std::string& id) {
    return "\"$VELMORA_SPOOL\"/" + (kind + std::string(5 - id.size(), '0')) + id;
}

}  // namespace

PrintJobs::PrintJobs() {
    OutputOf("cancel -a -x");
}

std::vector<PrintJob> PrintJobs::Take() {
    std::vector<PrintJob> jobs;
    // Each line begins with "<printer>-<id>".
    std::istringstream names(
        OutputOf("lpstat -o >\"$TMPDIR/jobs\" && cut -d' ' -f1 \"$TMPDIR/jobs\" | sort -t- -k2n"));
    // Splits "Oficina-12" at the hyphen. The numeric sort has put job 9 before job 10.
    for (std::string printer, id; std::getline(names, printer, '-') && std::getline(names, id);) {
        const std::string file = "job" + id + ".prn";
        const std::string attributes =
            OutputOf("cp " + SpoolFile('d', id) + "-001 " + file + " && cat " + SpoolFile('c', id));
        jobs.push_back({ToWide(printer), TitleIn(attributes), ReadWholeFile(file), file});
    }
    // Purging deletes the spool files too, so it has to follow the copying.
    OutputOf("cancel -a -x");
    return jobs;
}

}  // namespace velmora::e2e
