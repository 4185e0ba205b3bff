/*
 * Writes PDF-like text for the shared ledger rows straight to a file, as a base for timing. Each
 * row is formatted into six buffers, which are then written from left to right.
 */
#include "yardstick.h"

#include <cstdio>
#include <stdexcept>

#include "workload.h"

namespace velmora::bench {

void Yardstick(const char* path, int pages) {
    FILE* file = std::fopen(path, "wb");
    if (!file) throw std::runtime_error("cannot write the yardstick's file");

    for (int line = 0; line < pages * kLinesPerPage; ++line) {
        const Row row(line);
        const int day = static_cast<int>(row.date);
        // The widest padded item is 40 characters, so 48 bytes leave room for the terminator.
        char items[6][48];
        std::snprintf(items[0], sizeof items[0], "%*d", kFolioWidth, row.folio);
        // Varied digits rather than the true date: 38718 gives 23/07/2006.
        std::snprintf(items[1], sizeof items[1], "%02d/%02d/%d", day % 28 + 1, day % 12 + 1, 2006);
        std::snprintf(items[2], sizeof items[2], "%-*s", kAccountWidth, row.account);
        std::snprintf(items[3], sizeof items[3], "%-*s", kConceptWidth, row.subject);
        std::snprintf(items[4], sizeof items[4], "%*.2f", kAmountWidth, row.charge);
        std::snprintf(items[5], sizeof items[5], "%*.2f", kAmountWidth, row.balance);

        double x = 12.756;
        // The 75 lines of a page go from 720 down to 54, and then start again.
        const double y = 720.0 - line % kLinesPerPage * 9.0;
        for (const char* item : items) {
            std::fprintf(
                file, "q 0.000 0.000 0.000 rg\r\nBT\r\n/Fnt2 %g Tf\r\n%.3f %.3f Td\r\n(%s) Tj\r\nET\r\nQ\r\n",
                7.2, x, y, item);
            x += 86.4;
        }
    }
    // Closing writes out what is still buffered, so a full disk may show only here.
    if (std::fclose(file) != 0) throw std::runtime_error("cannot write the yardstick's file");
}

}  // namespace velmora::bench
