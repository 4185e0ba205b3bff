#include "preview/dialogs.h"

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/commands.h"
#include "platform/platform.h"

namespace velmora {
namespace {

constexpr const char* kFindModule = "frmPreviewFind";
constexpr const char* kGoToModule = "frmPreviewIr";

}  // namespace

frmPreviewFind::frmPreviewFind(PreviewHost& host, PreviewThreadState& thread)
    : m_host(host), m_thread(thread), m_view(g_platform.previewWindows->MakeFindDialog()) {}

frmPreviewFind::~frmPreviewFind() {
    if (m_thread.findDialog == this) m_thread.findDialog = nullptr;
}

void frmPreviewFind::Show() {
    m_thread.findDialog = this;
    m_view->ShowModal(*this);
}

void frmPreviewFind::Unload() {
    if (m_thread.findDialog == this) m_thread.findDialog = nullptr;
    m_view->Unload();
}

std::string frmPreviewFind::Text() const {
    return ToAnsi(m_view->Text());
}

void frmPreviewFind::Form_Load() {
    Routine{kFindModule, "Form_Load"}.Step(10, [&] { m_view->SetText(ToWide(m_thread.g_sTextoBuscar)); });
}

void frmPreviewFind::cmdFind_Click() {
    Routine{kFindModule, "cmdFind_Click"}.Step(10, [&] {
        if (!Trim(Text()).empty()) m_host.OnCommand(vbCommand_Find);
    });
}

void frmPreviewFind::cmdCancel_Click() {
    Routine{kFindModule, "cmdCancel_Click"}.Step(10, [&] { Unload(); });
}

bool frmPreviewFind::TextKeyDown(int keyCode) {
    return Routine{kFindModule, "txtFind_KeyDown"}.Result([&] { return txtFind_KeyDown(keyCode); });
}

bool frmPreviewFind::txtFind_KeyDown(int keyCode) {
    switch (keyCode) {
        case kKeyEscape: Unload(); return true;
        case kKeyDown: SendKeyTab(); return true;
        case kKeyUp: SendKeyShiftTab(); return true;
        case kKeyEnter:
            if (const size_t caret = m_view->SelectionStart())
                m_view->SetText(m_view->Text().substr(0, caret));
            cmdFind_Click();
            return true;
        default: return false;
    }
}

frmPreviewIr::frmPreviewIr(PreviewHost& host)
    : m_host(host), m_view(g_platform.previewWindows->MakeGoToDialog()) {}

void frmPreviewIr::Form_Load() {
    Routine{kGoToModule, "Form_Load"}.Step(10, [&] {
        const auto report = m_host.Report();
        m_view->SetText(std::to_wstring(report->Pagina_Pos));
        m_view->SetPageCount(L"de " + std::to_wstring(report->LastPage()));
    });
}

void frmPreviewIr::cmdFind_Click() {
    Routine{kGoToModule, "cmdFind_Click"}.Step(10, [&] {
        const int32_t page = ToLong(Val(m_view->Text()));
        if (page >= 1 && page <= m_host.Report()->LastPage()) {
            m_host.Preview_PaginaNo(page);
        } else {
            m_view->Hide();
            MsgBox(L"No existe la página número " + std::to_wstring(page) + L" en esta impresión.",
                   BoxStyle::Exclamation);
        }
        m_view->Unload();
    });
}

void frmPreviewIr::cmdCancel_Click() {
    Routine{kGoToModule, "cmdCancel_Click"}.Step(10, [&] { m_view->Unload(); });
}

}  // namespace velmora
