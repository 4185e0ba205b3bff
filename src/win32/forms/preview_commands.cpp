#include "win32/forms/preview_commands.h"

#include <algorithm>

#include "common/error.h"
#include "win32/forms/form.h"
#include "win32/forms/preview_art.h"
#include "win32/module.h"

namespace velmora {
namespace {

// A button's id is this and its number; a menu item's is this, its menu's hundred and its index.
constexpr int kButtonIds = 100;
constexpr int kMenuIds = 1000;
constexpr int kIdsPerMenu = 100;

constexpr int kToolbarPaddingTwips = 30;

UINT IdOf(MenuArray menu, size_t index) {
    return static_cast<UINT>(kMenuIds + static_cast<size_t>(menu) * kIdsPerMenu + index);
}

HMENU Build(MenuArray array) {
    const HMENU menu = array == MenuArray::mnuPreview ? CreateMenu() : CreatePopupMenu();
    size_t index = 0;
    for (const auto& [caption, action] : ItemsOf(array)) {
        const UINT id = IdOf(array, index++);
        if (action.kind == PreviewAction::Nothing) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (action.kind == PreviewAction::Submenu) {
            const HMENU submenu = Build(static_cast<MenuArray>(action.value));
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption);
        } else {
            AppendMenuW(menu, MF_STRING, id, caption);
        }
    }
    return menu;
}

void Mark(HMENU menu, MenuArray array, const PreviewDisplay& display) {
    size_t index = 0;
    for (const MenuItem& item : ItemsOf(array)) {
        const UINT id = IdOf(array, index++);
        EnableMenuItem(menu, id, IsEnabled(item.action, display) ? MF_ENABLED : MF_GRAYED);
        CheckMenuItem(menu, id, IsChecked(item.action, display) ? MF_CHECKED : MF_UNCHECKED);
    }
}

}  // namespace

PreviewMenus::PreviewMenus(HWND window) : m_window(window), m_zoom(Build(MenuArray::mnuZoom)) {
    SetMenu(window, Build(MenuArray::mnuPreview));
}

std::optional<PreviewMenus::Choice> PreviewMenus::ChoiceOf(int id) {
    if (id < kMenuIds) return std::nullopt;
    return Choice{static_cast<MenuArray>((id - kMenuIds) / kIdsPerMenu),
                  static_cast<int16_t>(id % kIdsPerMenu)};
}

void PreviewMenus::Update(const PreviewDisplay& display) const {
    Mark(GetMenu(m_window), MenuArray::mnuDocumento, display);
    Mark(GetMenu(m_window), MenuArray::mnuVer, display);
    Mark(m_zoom.Get(), MenuArray::mnuZoom, display);
}

PreviewToolbar::PreviewToolbar(HWND parent, int id)
    : m_window(CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                   CCS_NORESIZE | CCS_NODIVIDER,
                               0, 0, 0, 0, parent, static_cast<HMENU>(IntToPtr(id)), ModuleInstance(),
                               nullptr)) {
    if (!m_window) throw Error(ErrorCode::OutOfMemory);
    SendMessageW(m_window, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // With no row for it, a button's text is its tool tip.
    SendMessageW(m_window, TB_SETMAXTEXTROWS, 0, 0);
    AddImages();
    int button = kButtonIds;
    for (const ToolButton& description : ToolButtons()) AddButton(description, ++button);

    // As wide as any window can be, so that resizing never repaints it.
    const int padding = PixelsY(kToolbarPaddingTwips);
    const int height = HIWORD(SendMessageW(m_window, TB_GETBUTTONSIZE, 0, 0));
    MoveWindow(m_window, padding, padding, GetSystemMetrics(SM_CXMAXTRACK), height, FALSE);
}

void PreviewToolbar::AddImages() {
    const int size = PixelsX(kToolImageTwips);
    for (UniqueImages* images : {&ImgTool, &ImgDisabled})
        images->Reset(ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, kToolImages, 0));
    for (int number = 1; number <= kToolImages; ++number) {
        Sketch image = ToolImage(number, size);
        ImageList_AddIcon(ImgTool.Get(), image.OpaqueIcon().Get());
        image.Fade();
        ImageList_AddIcon(ImgDisabled.Get(), image.OpaqueIcon().Get());
    }
    SendMessageW(m_window, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(ImgTool.Get()));
    SendMessageW(m_window, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(ImgDisabled.Get()));
}

void PreviewToolbar::AddButton(const ToolButton& description, int id) {
    TBBUTTON button{};
    button.idCommand = id;
    button.iString = description.tip ? reinterpret_cast<INT_PTR>(description.tip) : -1;
    if (description.style == ToolButton::Separator) {
        button.fsStyle = BTNS_SEP;
    } else if (description.style == ToolButton::Placeholder) {
        button.iBitmap = I_IMAGENONE;
    } else {
        button.fsStyle = description.style == ToolButton::Group ? BTNS_CHECKGROUP : BTNS_BUTTON;
        button.fsState = TBSTATE_ENABLED;
        button.iBitmap = description.image - 1;
    }
    SendMessageW(m_window, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
    if (description.widthTwips == 0) return;

    TBBUTTONINFOW width{};
    width.cbSize = sizeof width;
    width.dwMask = TBIF_SIZE;
    width.cx = static_cast<WORD>(PixelsX(description.widthTwips));
    SendMessageW(m_window, TB_SETBUTTONINFOW, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&width));
}

const ToolButton* PreviewToolbar::ButtonOf(int id) {
    const auto index = static_cast<size_t>(id - kButtonIds - 1);
    return index < ToolButtons().size() ? &ToolButtons()[index] : nullptr;
}

void PreviewToolbar::Update(const PreviewDisplay& display) const {
    WPARAM id = kButtonIds;
    for (const ToolButton& button : ToolButtons()) {
        ++id;
        if (button.style == ToolButton::Push)
            SendMessageW(m_window, TB_ENABLEBUTTON, id, IsEnabled(button.action, display));
        if (button.style == ToolButton::Group)
            SendMessageW(m_window, TB_CHECKBUTTON, id, IsPressed(button.action, display));
    }
}

int PreviewToolbar::Height() const {
    return Area(1).bottom + PixelsY(kToolbarPaddingTwips);
}

RECT PreviewToolbar::Area(int button) const {
    RECT area{};
    SendMessageW(m_window, TB_GETITEMRECT, static_cast<WPARAM>(button - 1), reinterpret_cast<LPARAM>(&area));
    MapWindowPoints(m_window, GetParent(m_window), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

RECT PreviewToolbar::Area(std::string_view key) const {
    const auto buttons = ToolButtons();
    return Area(static_cast<int>(std::ranges::find(buttons, key, &ToolButton::key) - buttons.begin()) + 1);
}

}  // namespace velmora
