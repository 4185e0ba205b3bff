// The sandbox's two printers, and the jobs that they were sent.
//
//   PrintJobs spool;
//   control.Call("EndDoc");
//   const auto jobs = spool.Take();
//   ASSERT_EQ(jobs.size(), 1u);
//   OutputOf("ps2pdf " + jobs[0].file + " job.pdf && pdftotext -layout job.pdf -");
#pragma once

#include <string>
#include <vector>

namespace velmora::e2e {

inline constexpr const wchar_t* kDefaultPrinter = L"Oficina";
inline constexpr const wchar_t* kOtherPrinter = L"Matriz";

struct PrintJob {
    std::wstring printer;
    std::string title;  // UTF-8.
    std::string bytes;  // A raw job as it was written, a drawn one as PostScript.
    std::string file;   // A copy of those in the current folder.
};

class PrintJobs {
public:
    // Discards earlier jobs.
    PrintJobs();

    // The jobs ended since the last call, the oldest first. A job is there as soon as its program has ended
    // it.
    std::vector<PrintJob> Take();
};

}  // namespace velmora::e2e
