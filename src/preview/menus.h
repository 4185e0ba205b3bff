// The preview's menus, toolbar and keys, and what each entry does.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "document/commands.h"
#include "platform/preview_windows.h"

namespace velmora {

struct PreviewAction {
    enum Kind {
        Nothing,
        Command,       // For the control: the value is its code.
        ZoomItem,      // The value is an index of mnuZoom.
        Submenu,       // The value is a MenuArray.
        ScrollAcross,  // The value of these two is a ScrollAction.
        ScrollDown,
        ZoomIn,
        ZoomOut,
        ZoomMenu,
        FindDialog,
        GoToDialog,
        MailDialog,
        Calculator,
        Maximize,
        Close,
    };

    Kind kind = Nothing;
    int32_t value = 0;
};

inline constexpr int16_t kZoomPresets[] = {250, 200, 175, 150, 125, 100, 75, 50};
inline constexpr int16_t kRealSizeItem = 9;
inline constexpr int16_t kFitWidthItem = 10;
inline constexpr int16_t kFitHeightItem = 11;

// The toolbar button under which mnuZoom drops down.
inline constexpr int kZoomMenuButton = 24;

struct MenuItem {
    const wchar_t* caption;  // "-" is a separator. A shortcut follows a tab.
    PreviewAction action = {};
};

struct ToolButton {
    enum Style { Push, Group, Separator, Placeholder };

    Style style;
    std::string_view key = {};
    const wchar_t* tip = nullptr;
    int image = 0;  // In ImgTool, from 1.
    PreviewAction action = {};
    int widthTwips = 0;  // Of a placeholder.
};

// mnuPreview is the menu bar, which does not show mnuZoom.
std::span<const MenuItem> ItemsOf(MenuArray menu);
std::span<const ToolButton> ToolButtons();
PreviewAction ActionOfKey(int keyCode, int shift);

// The look of a menu item or a button, by what it does.
bool IsEnabled(PreviewAction action, const PreviewDisplay& display);
bool IsChecked(PreviewAction action, const PreviewDisplay& display);
bool IsPressed(PreviewAction action, const PreviewDisplay& display);

ZoomMode ModeOfItem(int32_t zoomItem);

}  // namespace velmora
