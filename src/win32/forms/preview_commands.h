// The preview's menus and toolbar as Windows objects, built from their tables.
#pragma once

#include <optional>
#include <string_view>

#include "preview/menus.h"
#include "win32/handles.h"
//
#include <commctrl.h>

namespace velmora {

class PreviewMenus {
public:
    struct Choice {
        MenuArray menu;
        int16_t index;
    };

    // Gives the window its menu bar.
    explicit PreviewMenus(HWND window);

    static std::optional<Choice> ChoiceOf(int id);
    void Update(const PreviewDisplay& display) const;
    HMENU ZoomMenu() const { return m_zoom.Get(); }

private:
    HWND m_window;
    UniqueMenu m_zoom;
};

class PreviewToolbar {
public:
    PreviewToolbar(HWND parent, int id);

    // Null for an id that is no button's.
    static const ToolButton* ButtonOf(int id);
    void Update(const PreviewDisplay& display) const;
    // Answers the toolbar's and its tip window's requests for a button's tip; nothing for other
    // notifications.
    std::optional<LRESULT> Notify(NMHDR& notification) const;

    HWND Window() const { return m_window; }
    int Height() const;
    // In the parent's client area. Buttons are counted from 1.
    RECT Area(int button) const;
    RECT Area(std::string_view key) const;

private:
    static void FreeImages(HIMAGELIST images) { ImageList_Destroy(images); }
    using UniqueImages = Unique<HIMAGELIST, FreeImages>;

    void AddImages();
    void AddButton(const ToolButton& button, int id);

    HWND m_window;
    UniqueImages ImgTool, ImgDisabled;
};

}  // namespace velmora
