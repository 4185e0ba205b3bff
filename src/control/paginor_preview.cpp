// The members that work on the preview.
#include "common/code_page.h"
#include "common/error.h"
#include "control/paginor.h"
#include "preview/preview.h"

namespace velmora {

// Creates the preview at its first use and afterwards returns the same one.
std::shared_ptr<Preview> Paginor::LoadedPreview() {
    if (m_preview.loaded) return m_preview.loaded;
    PreviewHost& host = *this;
    const auto preview = std::make_shared<Preview>(host, m_preview, m_thread->preview);
    // Stored before Form_Load, so that a call that comes back here during loading finds this
    // preview and does not build a second one. The local pointer keeps the object in existence
    // even if the member is cleared meanwhile.
    m_preview.loaded = preview;
    preview->Form_Load();
    return preview;
}

void Paginor::PreviewDraw() {
    Routine{kPaginor, "PreviewDraw"}.Step(20, [&] { LoadedPreview()->PreviewDraw(); });
}

void Paginor::PreviewPagina(int32_t& page) {
    Routine{kPaginor, "PreviewPagina"}.Step(70, [&] { LoadedPreview()->PreviewPagina(page); });
}

void Paginor::Preview_PaginaNo(int32_t page) {
    Routine{kPaginor, "Preview_PaginaNo"}.Step(20, [&] { LoadedPreview()->Preview_PaginaNo(page); });
}

void Paginor::SetScrollBar() {
    Routine{kPaginor, "SetScrollBar"}.Step(20, [&] { LoadedPreview()->SetScrollBar(); });
}

// Asks only for a preview that is already loaded: setting the focus is no reason to create one.
void Paginor::SetFocus() {
    if (const auto preview = m_preview.loaded) preview->SetFocus();
}

// Reads the stored value without loading the preview, so before the first load it does not yet
// reflect the zoom that loading restores.
Variant Paginor::Zoom() const {
    return Routine{kPaginor, "Get Zoom"}.Result([&] { return m_preview.m_vZoom; });
}

// Both load the preview first: loading restores the user's zoom, which would replace the host's.
void Paginor::LetZoom(const Variant& value) {
    Routine{kPaginor, "Let Zoom"}.Step(30, [&] { LoadedPreview()->LetZoom(value); });
}

void Paginor::SetZoom(const Variant& object) {
    Routine{kPaginor, "Set Zoom"}.Step(10, [&] {
        LoadedPreview();
        // The earlier value's check says nothing about the new object, so the flag is lowered
        // along with the change.
        m_preview.zoomChecked = false;
        m_preview.m_vZoom = object;
    });
}

void Paginor::UnloadThis() {
    LoadedPreview()->UnloadThis();
}

void Paginor::PreparePreview() {
    // The finder still holds the hits of the report before, which must not be applied to the new
    // pages.
    m_preview.finder = {};
    LoadedPreview()->BeginReport();
}

void Paginor::SetPreviewCaption(std::string_view caption) {
    Routine{kPaginor, "Reporte_Nombre"}.Step(20, [&] { LoadedPreview()->SetCaption(ToWide(caption)); });
}

void Paginor::PreviewShowBackGround() {
    // A report that goes straight to a file opens no preview window from here.
    if (!m_document->settings.m_bDirectoArchivo) LoadedPreview()->PreviewShowBackGround();
}

// Called with the number of a page just stored. A report that goes straight to the printer leaves
// before any preview is loaded.
void Paginor::PreviewPageStored(int32_t page) {
    const auto report = Report();
    if (report->settings.m_bDirectoImpresora) return;
    const auto preview = LoadedPreview();
    if (page == 1) PreviewShowBackGround();
    // Showing the window for page 1 can run the host's code, which may begin another report or
    // close the preview, so both are tested after it. For page 2 and later only this notice is
    // given.
    if (report == m_document && !preview->IsClosed()) preview->PageStored(page);
}

void Paginor::ShowPrintingSign(bool shown) {
    if (const auto preview = m_preview.loaded) preview->ShowPrintingSign(shown);
}

// The local pointer holds the preview while the command runs. A command that is not listed does
// nothing beyond loading the preview.
void Paginor::PreviewCommand(int32_t command) {
    const auto preview = LoadedPreview();
    switch (command) {
        case vbCommand_Find: return preview->Find();
        case vbCommand_FindNEXT: return preview->FindNext();
        case vbCommand_Preview_FirstPage: return preview->Preview_FirstPage();
        case vbCommand_Preview_NextPage: return preview->Preview_NextPage();
        case vbCommand_Preview_LastPage: return preview->preview_LastPage();
        case vbCommand_Preview_PrevPage: return preview->Preview_PrevPage();
    }
}

}  // namespace velmora
