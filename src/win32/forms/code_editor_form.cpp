// The printer-code editor's window.
#include "win32/forms/field_dialog.h"
#include "win32/forms/print_forms.h"

namespace velmora {
namespace {

// All measures are twips. These are the left edges of the two columns of code boxes; the left one
// ends at 1200 + 2715 = 3915, just before the captions of the right one at 4020.
constexpr int kLeft = 1200;
constexpr int kRight = 4680;
constexpr int kColumnWidth = 2715;

constexpr Control Heading(const wchar_t* text, int left, int top) {
    return {kCaptionId, Kind::Label, text, {left, top, kColumnWidth, 225}, kCentred};
}

// A row's caption reaches up to the column that follows it.
constexpr Control Caption(const wchar_t* text, int left, int top) {
    // The width is the distance to the next column: a caption at 540 gets 1200 - 540 = 660, and
    // one at 4020 gets 4680 - 4020 = 660.
    return {kCaptionId, Kind::Label,   text, {left, top, (left < kLeft ? kLeft : kRight) - left, 285},
            0,          SS_CENTERIMAGE};
}

// The id comes from the field, which lets FieldDialog turn a control's event back into that field.
constexpr Control CodeBox(Field field, int left, int top) {
    return {Id(field), Kind::TextBox, L"", {left, top, kColumnWidth, 285}};
}

// Plain captions share kCaptionId, so their events are ignored. Notice is a label as well, but it
// has a field's id so that its text can be set through FieldView. Cancel and Save start disabled
// and stay so until FieldView::Enable is called for them.
constexpr Control kControls[] = {
    {kCaptionId, Kind::Label, L"Impresora", {180, 120, 915, 285}},
    {Id(Field::Model), Kind::ComboBox, L"", {1200, 60, 2955, 315}},
    {Id(Field::Notice), Kind::Label, L"", {4680, 240, 2715, 375}, kBold | kLarge | kCentred},
    {kCaptionId, Kind::Label, L"Descripción", {180, 420, 975, 285}, 0, SS_CENTERIMAGE},
    {Id(Field::Name), Kind::TextBox, L"", {1200, 420, 2955, 315}},

    Heading(L"Caracteres por pulgada", kLeft, 840),
    Caption(L"10 Cpp", 540, 1080),
    CodeBox(Field::Cpi10, kLeft, 1080),
    Caption(L"12 Cpp", 540, 1380),
    CodeBox(Field::Cpi12, kLeft, 1380),
    Caption(L"17 Cpp", 540, 1680),
    CodeBox(Field::Cpi17, kLeft, 1680),

    Heading(L"Lineas por pulgada", kRight, 840),
    Caption(L"6 Lpp", 4020, 1080),
    CodeBox(Field::Lpi6, kRight, 1080),
    Caption(L"8 Lpp", 4020, 1365),
    CodeBox(Field::Lpi8, kRight, 1380),
    Caption(L"10 Lpp", 4020, 1680),
    CodeBox(Field::Lpi10, kRight, 1680),

    Heading(L"Activado", kLeft, 2040),
    Heading(L"Desactivado", kRight, 2040),
    Caption(L"Doble ancho", 120, 2280),
    CodeBox(Field::WideOn, kLeft, 2280),
    CodeBox(Field::WideOff, kRight, 2280),
    Caption(L"Negrita", 120, 2580),
    CodeBox(Field::BoldOn, kLeft, 2580),
    CodeBox(Field::BoldOff, kRight, 2580),
    Caption(L"Subrayado", 120, 2880),
    CodeBox(Field::UnderlineOn, kLeft, 2880),
    CodeBox(Field::UnderlineOff, kRight, 2880),

    {Id(Field::Cancel), Kind::Button, L"Cance&lar", {6540, 3360, 795, 300}, kDisabled},
    {Id(Field::Save), Kind::Button, L"Grabar", {5700, 3360, 795, 300}, kDisabled},
    {Id(Field::Exit), Kind::Button, L"Salir", {4860, 3360, 795, 300}},
};

}  // namespace

void PrintForms::ShowCodeEditor(FieldEvents& events) {
    // Returns once the dialog has closed, so events need only live as long as this call. The
    // dialog keeps a reference to it meanwhile.
    ShowFieldDialog({"Impresoras", L"Configurar IMPRESORA", 7605, 3765}, kControls, events);
}

}  // namespace velmora
