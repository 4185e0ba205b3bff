// What the preview needs of the control that it belongs to, and what outlives one preview.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/variant.h"
#include "document/document.h"
#include "preview/finder.h"

namespace velmora {

class Preview;
class frmPreviewFind;

class PreviewHost {
public:
    virtual ~PreviewHost() = default;

    virtual std::shared_ptr<Document> Report() const = 0;
    virtual void OnCommand(int32_t command) = 0;
    virtual void Preview_PaginaNo(int32_t page) = 0;
    // Shows the mail settings dialog.
    virtual void ConfigureMail() = 0;
    // The control lives at least as long as the result is held.
    virtual std::shared_ptr<void> KeepAlive() = 0;
};

// One for each control.
struct PreviewState {
    std::shared_ptr<Preview> loaded;  // Null until the control touches its preview, and once that is closed.
    Variant m_vZoom;
    bool zoomChecked = false;  // False for an object, which is stored as it comes.
    Finder finder;
};

// One for each thread.
struct PreviewThreadState {
    std::weak_ptr<Preview> onScreen;  // The one that has the thread's window.
    frmPreviewFind* findDialog = nullptr;
    std::string g_sTextoBuscar;
};

}  // namespace velmora
