// The page text that a report stores, read back byte for byte.
//
//   BeginWithoutHeader(control);
//   control.Call("PrnLf", L"uno");
//   EXPECT_THAT(EndAndReadPages(control), ElementsAre(L"uno ^95\r\n"));
#pragma once

#include <string>
#include <vector>

#include "e2e/support/control.h"

namespace velmora::e2e {

// A document with manual paging and no page header, written to no window, so that a page holds only its
// items.
void BeginWithoutHeader(Control& control);

// Ends the document and gives the body of every stored page, through a saved report.
std::vector<std::wstring> EndAndReadPages(Control& control);

// Numbers are written in the tests as in Mexico; this is the text in the locale of the run.
std::wstring Local(std::wstring text);

}  // namespace velmora::e2e
