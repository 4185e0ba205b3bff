// What the preview's two dialogs do. Each exists only while it is shown.
#pragma once

#include <memory>
#include <string>

#include "platform/preview_windows.h"
#include "preview/preview_host.h"

namespace velmora {

// Takes the text to search for. The search itself reads this dialog, and closes it.
class frmPreviewFind final : private DialogEvents {
public:
    frmPreviewFind(PreviewHost& host, PreviewThreadState& thread);
    frmPreviewFind(const frmPreviewFind&) = delete;
    ~frmPreviewFind() override;

    void Show();
    void Unload();
    void FocusText() { m_view->FocusText(); }

    std::string Text() const;
    FindOptions Options() const { return {m_view->MatchCase(), m_view->WholeWord()}; }

private:
    void Form_Load() override;
    void cmdFind_Click() override;
    void cmdCancel_Click() override;
    bool TextKeyDown(int keyCode) override;
    bool txtFind_KeyDown(int keyCode);

    PreviewHost& m_host;
    PreviewThreadState& m_thread;
    const std::shared_ptr<FindView> m_view;
};

// Asks for the page to go to.
class frmPreviewIr final : private DialogEvents {
public:
    explicit frmPreviewIr(PreviewHost& host);

    void Show() { m_view->ShowModal(*this); }

private:
    void Form_Load() override;
    void cmdFind_Click() override;
    void cmdCancel_Click() override;

    PreviewHost& m_host;
    const std::shared_ptr<GoToView> m_view;
};

}  // namespace velmora
