// Types a finished report into a new Word document, which it leaves open and unsaved.
#pragma once

#include <functional>

#include "document/document.h"

namespace velmora {

// Reports its own errors. It runs the message queue, so the caller holds the report. Pictures are sized from
// the preview's zoom, in percent, as it is when their turn comes.
void ExportToWord(Document& report, const std::function<double()>& zoom);

}  // namespace velmora
