// A sample report, and pictures to put into reports.
//
//   WriteLedger(control, {.pages = 5, .preview = true});
//   control.Call("InsertaImagenArchivo", MakePicture("photo.jpg"), 2, 5);
#pragma once

#include <functional>
#include <string>

#include "e2e/support/control.h"

namespace velmora::e2e {

// 120 by 60 pixels, the left half blue and the right half green, in the format that the extension names (bmp,
// jpg, gif). Gives its full path.
std::wstring MakePicture(const std::string& file);

struct LedgerOptions {
    int pages = 3;
    int rowsPerPage = 20;
    std::string logo = "logo.bmp";  // Empty for none.
    bool preview = false;           // Whether EndDoc opens it.
    bool endDoc = true;
    std::function<void()> configure = {};  // Runs after the ledger's own settings, before its first line.
};

// "LIBRO MAYOR" of "Ferretería Muñoz, S.A.", with two header lines and the footer "Cifras en pesos". Each
// page has its rows and a bold "TOTAL PAGINA <n>". Row r, counted from 1 through the report, holds a date,
// "Póliza <r>" and the amount r × 1,000.25, which is negative (and so red) in every fifth row.
void WriteLedger(Control& control, const LedgerOptions& options = {});

// A report under the automatic header whose 99,999 pages fill the page store, page n holding "página <n>". It
// is left cancelled and open, as the last slot leaves it. Without `preview` not even `show` opens one.
void FillThePageStore(Control& control, bool preview = false);

// A report under the automatic header, with neither sheet numbers nor date, whose page n holds "página <n>",
// ended into the preview.
void WriteNumberedPages(Control& control, int pages);

}  // namespace velmora::e2e
