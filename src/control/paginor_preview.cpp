// The members that work on the preview.
#include "control/not_built.h"
#include "control/paginor.h"

namespace velmora {

void Paginor::PreviewDraw() {}

void Paginor::PreviewPagina(int32_t&) {}

void Paginor::Preview_PaginaNo(int32_t) {
    NotBuilt("Preview_PaginaNo");
}

void Paginor::SetScrollBar() {}

void Paginor::SetFocus() {
    NotBuilt("SetFocus");
}

Variant Paginor::Zoom() const {
    NotBuilt("Zoom");
    return {};
}

void Paginor::LetZoom(const Variant&) {
    NotBuilt("LetZoom");
}

void Paginor::SetZoom(const Variant&) {
    NotBuilt("SetZoom");
}

void Paginor::PreparePreview() {}

void Paginor::SetPreviewCaption(std::string_view) {}

void Paginor::PreviewShowBackGround() {}

void Paginor::PreviewPageStored(int32_t) {}

void Paginor::ShowPrintingSign(bool) {}

void Paginor::PreviewCommand(int32_t) {
    NotBuilt("PreviewCommand");
}

}  // namespace velmora
