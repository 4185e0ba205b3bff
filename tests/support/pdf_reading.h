// Reads back a PDF file that a test wrote, through programs that we did not write.
#pragma once

#include <string>

#include "common/text.h"
#include "support/scratch_folder.h"

namespace velmora {

// Throws on any error or warning.
inline void CheckPdf(const std::string& file) {
    OutputOf("qpdf --check " + file);
}

// The operators of a page, which counts from 1, with " / " after each line.
inline std::string PageContent(const std::string& file, int page = 1) {
    const std::string pages = OutputOf("qpdf --show-pages " + file);
    const size_t content = pages.find("content:", pages.find("page " + std::to_string(page) + ":"));
    const int object = std::stoi(pages.substr(content + sizeof "content:"));
    return ReplaceAll(OutputOf("qpdf --raw-stream-data --show-object=" + std::to_string(object) + " " + file),
                      kCrLf, " / ");
}

inline int PageCountOf(const std::string& file) {
    return std::stoi(OutputOf("qpdf --show-npages " + file));
}

// The first page at 72 dots to the inch: the colour of the dot at that distance from the top left, "FF0000".
inline std::string ColourAt(const std::string& file, int x, int y) {
    return OutputOf("pdftoppm -r 72 -f 1 -l 1 -W 1 -H 1 -x " + std::to_string(x) + " -y " +
                    std::to_string(y) + " " + file + " | tail -c 3 | basenc --base16 -w 0");
}

}  // namespace velmora
