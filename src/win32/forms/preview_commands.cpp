/*
 * Builds the preview's menu bar, zoom popup and toolbar from shared tables, and turns table
 * positions into command ids and back. A click reaches the window as a bare id; ChoiceOf and
 * ButtonOf decode it by undoing the arithmetic used when the item was added. The building loops,
 * the decoders and both Update methods must therefore count table rows alike, separators included.
 * Update carries a PreviewDisplay over to the enabled, checked and pressed states. Notify
 * separately supplies the tips of the buttons.
 */
#include "win32/forms/preview_commands.h"

#include <algorithm>
#include <string>

#include "common/error.h"
#include "win32/forms/form.h"
#include "win32/forms/preview_art.h"
#include "win32/module.h"

namespace velmora {
namespace {

// A button's id is this and its number; a menu item's is this, its menu's hundred and its index.
constexpr int kButtonIds = 100;
// Button ids have to stay below this, because ChoiceOf takes an id from here up for a menu item's.
constexpr int kMenuIds = 1000;
// A menu with more rows than this would run into the ids of the next menu.
constexpr int kIdsPerMenu = 100;

constexpr int kToolbarPaddingTwips = 30;

// Menu 2, index 3 gives 1000 + 200 + 3 = 1203. ChoiceOf gets back 203 / 100 = 2 and 1203 % 100 =
// 3; the remainder needs no subtraction only because kMenuIds is a multiple of kIdsPerMenu.
UINT IdOf(MenuArray menu, size_t index) {
    return static_cast<UINT>(kMenuIds + static_cast<size_t>(menu) * kIdsPerMenu + index);
}

// Calls itself for each submenu row, so a table must not lead back to itself. The index advances
// on separators and submenus too, which keeps the number in an id equal to the row's place in its
// table.
HMENU Build(MenuArray array) {
    const HMENU menu = array == MenuArray::mnuPreview ? CreateMenu() : CreatePopupMenu();
    size_t index = 0;
    for (const auto& [caption, action] : ItemsOf(array)) {
        const UINT id = IdOf(array, index++);
        if (action.kind == PreviewAction::Nothing) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (action.kind == PreviewAction::Submenu) {
            // The action's value is the number of the table to build. With MF_POPUP the submenu's
            // handle takes the place of the id, and the parent menu then destroys the submenu
            // along with itself.
            const HMENU submenu = Build(static_cast<MenuArray>(action.value));
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption);
        } else {
            AppendMenuW(menu, MF_STRING, id, caption);
        }
    }
    return menu;
}

// A button's tip; empty for an id that is no button's, and for a button that has none.
std::wstring_view TipOf(UINT_PTR id) {
    const ToolButton* button = PreviewToolbar::ButtonOf(static_cast<int>(id));
    return button && button->tip ? button->tip : L"";
}

// As much of the text as the buffer holds, always ended; a buffer of no size is left alone.
template <typename Char>
void Copy(Char* buffer, int capacity, std::basic_string_view<Char> text) {
    if (!buffer || capacity <= 0) return;
    // One place is kept for the terminator: a capacity of 5 takes "Busc" from "Buscar".
    const size_t length = std::min(text.size(), static_cast<size_t>(capacity) - 1);
    std::copy_n(text.data(), length, buffer);
    buffer[length] = Char{};
}

void CopyTip(wchar_t* buffer, int capacity, std::wstring_view tip) {
    Copy(buffer, capacity, tip);
}

// The narrow forms of the requests take the machine's own code page.
void CopyTip(char* buffer, int capacity, std::wstring_view tip) {
    const auto convert = [&](char* narrow, int size) {
        return WideCharToMultiByte(CP_ACP, 0, tip.data(), static_cast<int>(tip.size()), narrow, size, nullptr,
                                   nullptr);
    };
    // The first call, with no buffer, only measures. Since the tip's length is passed explicitly,
    // the result has no terminator and Copy adds it. An empty tip makes both calls return 0 and
    // leaves an empty string.
    std::string narrow(static_cast<size_t>(convert(nullptr, 0)), '\0');
    convert(narrow.data(), static_cast<int>(narrow.size()));
    Copy(buffer, capacity, std::string_view(narrow));
}

// The toolbar's own request, TBN_GETINFOTIP, names the button and gives a buffer with its size.
template <typename Request>
void AnswerInfoTip(NMHDR& notification) {
    // The cast holds because the request structure begins with its NMHDR; Request must be the type
    // that belongs to the notification's code.
    auto& request = reinterpret_cast<Request&>(notification);
    CopyTip(request.pszText, request.cchTextMax, TipOf(static_cast<UINT_PTR>(request.iItem)));
}

// The tip window's request, TTN_GETDISPINFO, which the toolbar passes on, names the button as its sender.
template <typename Request>
void AnswerDisplayInfo(NMHDR& notification) {
    auto& request = reinterpret_cast<Request&>(notification);
    CopyTip(request.szText, static_cast<int>(std::size(request.szText)), TipOf(notification.idFrom));
    // The answer points into the request's own buffer, so it lives as long as the request. A null
    // hinst says that lpszText is a string and not a resource.
    request.lpszText = request.szText;
    request.hinst = nullptr;
}

// Both calls look the id up by command and search submenus as well, so the menu bar can be passed
// for the menus that hang under it.
void Mark(HMENU menu, MenuArray array, const PreviewDisplay& display) {
    size_t index = 0;
    for (const MenuItem& item : ItemsOf(array)) {
        const UINT id = IdOf(array, index++);
        EnableMenuItem(menu, id, IsEnabled(item.action, display) ? MF_ENABLED : MF_GRAYED);
        CheckMenuItem(menu, id, IsChecked(item.action, display) ? MF_CHECKED : MF_UNCHECKED);
    }
}

}  // namespace

// The window destroys the bar that SetMenu gives it. The zoom popup is attached to no window, so
// m_zoom has to own it.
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
    // The popup is not part of the bar and can only be reached through its own handle.
    Mark(m_zoom.Get(), MenuArray::mnuZoom, display);
}

PreviewToolbar::PreviewToolbar(HWND parent, int id)
    : m_window(CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                   CCS_NORESIZE | CCS_NODIVIDER,
                               0, 0, 0, 0, parent, static_cast<HMENU>(IntToPtr(id)), ModuleInstance(),
                               nullptr)) {
    if (!m_window) throw Error(ErrorCode::OutOfMemory);
    // The toolbar must know the structure's size before the first button is added.
    SendMessageW(m_window, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // With no row for it, a button's text is hidden. Not every version of the toolbar shows hidden text as
    // the tip, so Notify answers the requests for tips.
    SendMessageW(m_window, TB_SETMAXTEXTROWS, 0, 0);
    // Images and buttons go in before the height is asked for, as the size of a button depends on
    // them.
    AddImages();
    // Raised before use, so the first button gets 101, which ButtonOf turns back into index 0.
    int button = kButtonIds;
    for (const ToolButton& description : ToolButtons()) AddButton(description, ++button);

    // As wide as any window can be, so that resizing never repaints it.
    const int padding = PixelsY(kToolbarPaddingTwips);
    const int height = HIWORD(SendMessageW(m_window, TB_GETBUTTONSIZE, 0, 0));
    MoveWindow(m_window, padding, padding, GetSystemMetrics(SM_CXMAXTRACK), height, FALSE);
}

// Fills both lists in the same order, so that one index finds a picture and its faded twin. The
// toolbar only borrows the lists; the two members free them.
void PreviewToolbar::AddImages() {
    const int size = PixelsX(kToolImageTwips);
    for (UniqueImages* images : {&ImgTool, &ImgDisabled})
        images->Reset(ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, kToolImages, 0));
    for (int number = 1; number <= kToolImages; ++number) {
        Sketch image = ToolImage(number, size);
        ImageList_AddIcon(ImgTool.Get(), image.OpaqueIcon().Get());
        // Fade changes the sketch itself, so the normal icon has to be taken before it.
        image.Fade();
        ImageList_AddIcon(ImgDisabled.Get(), image.OpaqueIcon().Get());
    }
    SendMessageW(m_window, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(ImgTool.Get()));
    SendMessageW(m_window, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(ImgDisabled.Get()));
}

void PreviewToolbar::AddButton(const ToolButton& description, int id) {
    TBBUTTON button{};
    button.idCommand = id;
    // The text is given as a pointer; -1 stands for no text.
    button.iString = description.tip ? reinterpret_cast<INT_PTR>(description.tip) : -1;
    if (description.style == ToolButton::Separator) {
        button.fsStyle = BTNS_SEP;
    } else if (description.style == ToolButton::Placeholder) {
        // Left without TBSTATE_ENABLED, it cannot be clicked and shows no picture; it only takes
        // up its width.
        button.iBitmap = I_IMAGENONE;
    } else {
        button.fsStyle = description.style == ToolButton::Group ? BTNS_CHECKGROUP : BTNS_BUTTON;
        button.fsState = TBSTATE_ENABLED;
        // Pictures are numbered from 1 and the image list from 0, so image 1 is at index 0.
        button.iBitmap = description.image - 1;
    }
    SendMessageW(m_window, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
    // A width of 0 leaves the size to the toolbar. Another width can only be set once the button
    // exists, by its id.
    if (description.widthTwips == 0) return;

    TBBUTTONINFOW width{};
    width.cbSize = sizeof width;
    width.dwMask = TBIF_SIZE;
    width.cx = static_cast<WORD>(PixelsX(description.widthTwips));
    SendMessageW(m_window, TB_SETBUTTONINFOW, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&width));
}

const ToolButton* PreviewToolbar::ButtonOf(int id) {
    // The subtraction may go below zero: id 100 gives -1, which becomes a huge unsigned number, so
    // the single comparison below rejects ids on either side of the range.
    const auto index = static_cast<size_t>(id - kButtonIds - 1);
    return index < ToolButtons().size() ? &ToolButtons()[index] : nullptr;
}

void PreviewToolbar::Update(const PreviewDisplay& display) const {
    WPARAM id = kButtonIds;
    for (const ToolButton& button : ToolButtons()) {
        // Counts separators and placeholders too, or the ids would drift away from those given in
        // the constructor.
        ++id;
        if (button.style == ToolButton::Push)
            SendMessageW(m_window, TB_ENABLEBUTTON, id, IsEnabled(button.action, display));
        if (button.style == ToolButton::Group)
            SendMessageW(m_window, TB_CHECKBUTTON, id, IsPressed(button.action, display));
    }
}

std::optional<LRESULT> PreviewToolbar::Notify(NMHDR& notification) const {
    // The code is read first: the toolbar notifies while it is being made, before m_window holds it.
    const UINT code = notification.code;
    const bool fromToolbar = code == TBN_GETINFOTIPW || code == TBN_GETINFOTIPA;
    const bool fromTips = code == TTN_GETDISPINFOW || code == TTN_GETDISPINFOA;
    if (!fromToolbar && !fromTips) return std::nullopt;
    // The toolbar sends its own request itself, while the other comes from the tip window it owns.
    // The same codes from another control fail the comparison and pass on unanswered.
    const HWND sender =
        fromToolbar ? m_window : reinterpret_cast<HWND>(SendMessageW(m_window, TB_GETTOOLTIPS, 0, 0));
    if (notification.hwndFrom != sender) return std::nullopt;

    // The template argument fixes the character type of the buffer, which in turn picks the wide
    // or the narrow CopyTip.
    if (code == TBN_GETINFOTIPW) AnswerInfoTip<NMTBGETINFOTIPW>(notification);
    if (code == TBN_GETINFOTIPA) AnswerInfoTip<NMTBGETINFOTIPA>(notification);
    if (code == TTN_GETDISPINFOW) AnswerDisplayInfo<NMTTDISPINFOW>(notification);
    if (code == TTN_GETDISPINFOA) AnswerDisplayInfo<NMTTDISPINFOA>(notification);
    return 0;
}

// Measured from the top of the parent's client area, with the same padding below as above: a first
// button ending at 32 and a padding of 2 pixels give 34.
int PreviewToolbar::Height() const {
    return Area(1).bottom + PixelsY(kToolbarPaddingTwips);
}

RECT PreviewToolbar::Area(int button) const {
    RECT area{};
    // The message takes an index from 0, hence the subtraction.
    SendMessageW(m_window, TB_GETITEMRECT, static_cast<WPARAM>(button - 1), reinterpret_cast<LPARAM>(&area));
    // A RECT is mapped as its two corner points, which is what the count of 2 means.
    MapWindowPoints(m_window, GetParent(m_window), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

RECT PreviewToolbar::Area(std::string_view key) const {
    const auto buttons = ToolButtons();
    // A key in the third row is 2 away from the beginning and gives button 3. An unknown key gives
    // a number past the last button, for which the toolbar fills in no rectangle.
    return Area(static_cast<int>(std::ranges::find(buttons, key, &ToolButton::key) - buttons.begin()) + 1);
}

}  // namespace velmora
