// The PDF export.
#include "control/not_built.h"
#include "control/paginor.h"

namespace velmora {

bool Paginor::SAVE_PDF(const std::wstring& path) {
    return EXPORT_PDF(false, path);
}

bool Paginor::EXPORT_PDF(bool, const std::wstring&) {
    NotBuilt("EXPORT_PDF");
    return false;
}

}  // namespace velmora
