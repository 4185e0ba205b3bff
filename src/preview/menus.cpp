/*
 * Holds the constant tables behind the menu bar, its menus, the toolbar and the keys, and looks up
 * entries in them. Each entry carries a PreviewAction, which Preview::Perform carries out, so the
 * same action can stand in several tables without code of its own. A menu click arrives as a
 * position in its table, a toolbar click as a key text and a key press as a code with its shift
 * state. The look of an entry is worked out from its action and a PreviewDisplay, so a menu item
 * and a button with equal actions agree.
 */
#include "preview/menus.h"

namespace velmora {
namespace {

using enum PreviewAction::Kind;
using enum ToolButton::Style;

// The value is the MenuArray whose items ItemsOf returns for the submenu.
constexpr PreviewAction Opens(MenuArray menu) {
    return {Submenu, static_cast<int32_t>(menu)};
}

// The bar has to be ScrollAcross or ScrollDown, since only for these does Perform read the value
// as a ScrollAction.
constexpr PreviewAction Scrolls(PreviewAction::Kind bar, ScrollAction action) {
    return {bar, static_cast<int32_t>(action)};
}

// Has no action, but takes up a position like any other item.
constexpr MenuItem kSeparator{L"-"};

constexpr MenuItem kMenuBar[] = {
    {L"&Archivo", Opens(MenuArray::mnuArchivo)},
    {L"&Documento", Opens(MenuArray::mnuDocumento)},
    {L"&Ver", Opens(MenuArray::mnuVer)},
};

// MenuClick counts separators too: "Abrir" is item 2, after "Imprimir" at 0 and the separator at
// 1. Moving an entry changes the index that has to arrive for it.
constexpr MenuItem kArchivo[] = {
    {L"Imprimir", {Command, vbPreviewImprimir}},
    kSeparator,
    {L"Abrir", {Command, vbCommand_Abrir}},
    {L"Guardar", {Command, vbCommand_Grabar}},
    {L"Exportar reporte", Opens(MenuArray::mnuExportar)},
    kSeparator,
    {L"Enviar Email...", {Command, vbCommand_Email}},
    {L"Configurar", {MailDialog}},
    kSeparator,
    {L"&Salir", {Close}},
};

constexpr MenuItem kExportar[] = {
    {L"Texto MSDos sin códigos de impresora (*.txt)", {Command, vbExportar_Txt}},
    {L"Texto MSDos con códigos de impresora (*.prn)", {Command, vbExportar_Prn}},
    {L"Microsoft Excel (*.xls)", {Command, vbExportar_XLS}},
    {L"Microsft Word (*.doc)", {Command, vbExportar_DOC}},
    {L"Texto separado por comas (*.csv)", {Command, vbExportar_CSV}},
    {L"PDF", {Command, vbExportar_PDF}},
};

// The keys named after the tabs are only caption text; what they do is set in kKeys.
constexpr MenuItem kDocumento[] = {
    {L"&Primera página", {Command, vbCommand_Preview_FirstPage}},
    {L"&Siguiente página", {Command, vbCommand_Preview_NextPage}},
    {L"Página &anterior", {Command, vbCommand_Preview_PrevPage}},
    {L"&Última página", {Command, vbCommand_Preview_LastPage}},
    {L"&Ir a página", {GoToDialog}},
    kSeparator,
    {L"&Buscar\tF2", {FindDialog}},
    {L"Buscar siguiente...\tF3", {Command, vbCommand_FindNEXT}},
};

// These three are shared by kVer, kZoom and the toolbar, so the check marks and the pressed button
// follow the same action.
constexpr MenuItem kRealSize{L"Tamaño real", {ZoomItem, kRealSizeItem}};
constexpr MenuItem kFitWidth{L"Ajustar ancho", {ZoomItem, kFitWidthItem}};
constexpr MenuItem kFitHeight{L"Ajustar alto", {ZoomItem, kFitHeightItem}};

constexpr MenuItem kVer[] = {
    {L"Máximizar ventana", {Maximize}}, kSeparator, kRealSize, kFitWidth, kFitHeight};

// An item's position has to equal its ZoomItem value, and the first eight follow the order of
// kZoomPresets: item 3 is 150 in both. The separator fills position 8, which puts the real size at
// 9, as kRealSizeItem says.
constexpr MenuItem kZoom[kZoomMenuItems] = {
    {L"250 %", {ZoomItem, 0}},
    {L"200 %", {ZoomItem, 1}},
    {L"175 %", {ZoomItem, 2}},
    {L"150 %", {ZoomItem, 3}},
    {L"125 %", {ZoomItem, 4}},
    {L"100 %", {ZoomItem, 5}},
    {L"75 %", {ZoomItem, 6}},
    {L"50 %", {ZoomItem, 7}},
    kSeparator,
    kRealSize,
    kFitWidth,
    kFitHeight,
};

// Tools_ButtonClick takes the first button whose key matches, so keys must stay unique.
// Placeholders have a key and a width but no action.
constexpr ToolButton kTools[] = {
    {Push, "Print", L"Imprimir", 3, {Command, vbPreviewImprimir}},
    {Push, "Save", L"Guardar la impresion", 4, {Command, vbCommand_Grabar}},
    {Separator},
    {Push, "Excel", L"Exportar a Excel", 5, {Command, vbExportar_XLS}},
    {Push, "Word", L"Exportar a Word", 6, {Command, vbExportar_DOC}},
    {Push, "PDF", L"Exportar a PDF", 18, {Command, vbExportar_PDF}},
    {Separator},
    {Push, "First", L"Primera página", 7, {Command, vbCommand_Preview_FirstPage}},
    {Push, "Previous", L"Página anterior", 8, {Command, vbCommand_Preview_PrevPage}},
    {.style = Placeholder, .key = "txtPage", .widthTwips = 1400},
    {Push, "Next", L"Página siguiente", 9, {Command, vbCommand_Preview_NextPage}},
    {Push, "Last", L"Última página", 10, {Command, vbCommand_Preview_LastPage}},
    {Separator},
    {Push, "Find", L"Buscar", 11, {FindDialog}},
    {Separator},
    {Group, "Full", kRealSize.caption, 12, kRealSize.action},
    {Group, "Width", kFitWidth.caption, 13, kFitWidth.action},
    {Group, "Height", kFitHeight.caption, 14, kFitHeight.action},
    {Separator},
    {Push, "Minus", L"Reducir", 1, {ZoomOut}},
    {.style = Placeholder, .key = "txtZoom", .widthTwips = 800},
    {Push, "Zoom", nullptr, 15, {ZoomMenu}},
    {Push, "Plus", L"Ampliar", 2, {ZoomIn}},
    {Separator},
    {Push, "Exit", L"Salir", 16, {Close}},
};

// Stands in Key::shift for a key that acts whatever shift keys are held.
constexpr int kAnyShift = -1;

struct Key {
    int code;
    int shift;
    PreviewAction action;
};

// The first match wins. A shift state given here must match exactly: 'B' needs Ctrl alone, so
// Ctrl+Shift+B finds nothing. F4 may accept every state only because ActionOfKey has already taken
// out Alt+F4.
constexpr Key kKeys[] = {
    {kKeyEscape, kAnyShift, {Close}},
    {'I', kAnyShift, {GoToDialog}},
    {kKeyF2, 0, {FindDialog}},
    {'L', 0, {FindDialog}},
    {'B', kCtrlKey, {FindDialog}},
    {'F', kCtrlKey, {FindDialog}},
    {kKeyF3, kAnyShift, {Command, vbCommand_FindNEXT}},
    {'S', kAnyShift, {Command, vbCommand_FindNEXT}},
    {kKeyEnter, kAnyShift, {Command, vbCommand_FindNEXT}},
    {kKeyLeft, kAnyShift, Scrolls(ScrollAcross, ScrollAction::LineBack)},
    {kKeyRight, kAnyShift, Scrolls(ScrollAcross, ScrollAction::LineForward)},
    {kKeyHome, kAnyShift, Scrolls(ScrollDown, ScrollAction::Start)},
    {kKeyEnd, kAnyShift, Scrolls(ScrollDown, ScrollAction::End)},
    {kKeyUp, kAnyShift, Scrolls(ScrollDown, ScrollAction::LineBack)},
    {kKeyDown, kAnyShift, Scrolls(ScrollDown, ScrollAction::LineForward)},
    {kKeyPageDown, kAnyShift, Scrolls(ScrollDown, ScrollAction::PageForward)},
    {kKeyPageUp, kAnyShift, Scrolls(ScrollDown, ScrollAction::PageBack)},
    {kKeyF4, kAnyShift, {Calculator}},
    {'P', kAnyShift, {Command, vbPreviewImprimir}},
};

}  // namespace

// The spans refer to constant tables that last as long as the program, so callers may keep them.
std::span<const MenuItem> ItemsOf(MenuArray menu) {
    switch (menu) {
        case MenuArray::mnuPreview: return kMenuBar;
        case MenuArray::mnuArchivo: return kArchivo;
        case MenuArray::mnuExportar: return kExportar;
        case MenuArray::mnuDocumento: return kDocumento;
        case MenuArray::mnuVer: return kVer;
        case MenuArray::mnuZoom: return kZoom;
    }
    // For a value outside the enumeration: an empty menu, in which MenuClick rejects every index.
    return {};
}

std::span<const ToolButton> ToolButtons() {
    return kTools;
}

PreviewAction ActionOfKey(int keyCode, int shift) {
    // Alt+F4 is the window's close box.
    if (keyCode == kKeyF4 && shift == kAltKey) return {};
    for (const Key& key : kKeys) {
        if (key.code == keyCode && (key.shift == kAnyShift || key.shift == shift)) return key.action;
    }
    // The default action is Nothing, so an unlisted key is ignored.
    return {};
}

// Covers only the look. Perform does not ask it, so a key can still run an action whose button is
// greyed.
bool IsEnabled(PreviewAction action, const PreviewDisplay& display) {
    switch (action.kind) {
        case ZoomIn: return display.zoom.plusEnabled;
        case ZoomOut: return display.zoom.minusEnabled;
        // Finding the next hit is the one command that depends on the display; Find enables it
        // when the search had hits.
        case Command: return action.value != vbCommand_FindNEXT || display.findNextEnabled;
        default: return true;
    }
}

bool IsChecked(PreviewAction action, const PreviewDisplay& display) {
    // The kind is tested first because other actions hold values, such as command codes, that are
    // no index into mnuZoom.
    return action.kind == ZoomItem && display.zoom.mnuZoom.test(static_cast<size_t>(action.value));
}

bool IsPressed(PreviewAction action, const PreviewDisplay& display) {
    // Compares modes, not items: all presets share one mode, so this cannot tell 150 % from 200 %,
    // while IsChecked can.
    return action.kind == ZoomItem && ModeOfItem(action.value) == display.zoom.pressed;
}

ZoomMode ModeOfItem(int32_t zoomItem) {
    switch (zoomItem) {
        case kRealSizeItem: return ZoomMode::Full;
        case kFitWidthItem: return ZoomMode::Width;
        case kFitHeightItem: return ZoomMode::Height;
        default: return ZoomMode::Preset;
    }
}

}  // namespace velmora
