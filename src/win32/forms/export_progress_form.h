// The progress windows of the PDF and Word exports.
#pragma once

#include "platform/export_progress.h"

namespace velmora {

class ExportProgressForms : public ExportProgressWindows {
public:
    std::unique_ptr<ExportProgress> Show(Kind kind) override;
};

}  // namespace velmora
