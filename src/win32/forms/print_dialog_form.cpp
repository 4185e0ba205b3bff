// The print dialog's window.
#include "win32/forms/field_dialog.h"
#include "win32/forms/print_forms.h"

namespace velmora {
namespace {

// Rectangles are left, top, width and height within the form, also for controls that stand inside
// a frame. Moving a frame therefore means moving its contents too. Rows with a Field id can be
// told apart by it; plain captions and frames share kCaptionId. SS_NOPREFIX shows an ampersand in
// the port's text as it is, and SS_ENDELLIPSIS shortens a text that is too long. PrintOnly and
// ManualDuplex start disabled.
constexpr Control kControls[] = {
    {Id(Field::Accept), Kind::Button, L"&Aceptar", {4575, 4020, 1200, 360}},
    {Id(Field::Cancel), Kind::Button, L"&Cancelar", {5895, 4020, 1200, 360}},

    {kCaptionId, Kind::Frame, L"Impresora", {120, 90, 6975, 1980}},
    {kCaptionId, Kind::Label, L"&Nombre", {300, 435, 1500, 240}},
    {Id(Field::Printer), Kind::ComboBox, L"", {1860, 390, 5055, 315}},
    {kCaptionId, Kind::Label, L"Ubicación", {300, 825, 1500, 240}},
    {Id(Field::Port), Kind::Label, L"", {1860, 825, 5055, 240}, 0, SS_NOPREFIX | SS_ENDELLIPSIS},
    {Id(Field::TextMode), Kind::CheckBox, L"Imprimir Texto", {300, 1200, 1500, 255}},
    {Id(Field::Model), Kind::DropDownList, L"", {1860, 1170, 3600, 315}},
    {Id(Field::Properties), Kind::Button, L"&Propiedades", {5595, 1155, 1320, 345}},

    {kCaptionId, Kind::Frame, L"Intervalo de páginas", {120, 2160, 4140, 1710}},
    {Id(Field::AllPages), Kind::Option, L"Todas", {300, 2475, 1020, 255}},
    {Id(Field::SomePages), Kind::Option, L"Páginas", {300, 2895, 1020, 255}},
    {kCaptionId, Kind::Label, L"Desde", {1440, 2925, 555, 240}},
    {Id(Field::FirstPage), Kind::TextBox, L"", {2010, 2865, 720, 315}},
    {kCaptionId, Kind::Label, L"hasta", {2850, 2925, 495, 240}},
    {Id(Field::LastPage), Kind::TextBox, L"", {3360, 2865, 720, 315}},
    {kCaptionId, Kind::Label, L"Imprimir solo", {300, 3420, 1110, 240}},
    {Id(Field::PrintOnly), Kind::ComboBox, L"", {1440, 3375, 2640, 315}, kDisabled},

    {kCaptionId, Kind::Frame, L"Copias", {4380, 2160, 2715, 1710}},
    {Id(Field::Duplex), Kind::CheckBox, L"Impresión dúplex ", {4560, 2985, 2400, 255}},
    {kCaptionId, Kind::Label, L"Número de copias:", {4560, 2535, 1590, 240}},
    {Id(Field::Copies), Kind::TextBox, L"", {6195, 2475, 720, 315}},
    {Id(Field::ManualDuplex),
     Kind::CheckBox,
     L"Impresión dúplex  manual",
     {4560, 3390, 2400, 255},
     kDisabled},

    {kCaptionId, Kind::Label, L"Líneas por pulgada", {300, 1650, 1530, 240}},
    {Id(Field::LinesPerInch), Kind::DropDownList, L"", {1860, 1605, 840, 315}},
};

}  // namespace

// Only supplies the layout; what the fields do is left to the events. The size leaves a margin of
// 120 beyond the outermost controls: the cancel button ends at 5895 + 1200 = 7095 of 7215 and at
// 4020 + 360 = 4380 of 4500.
void PrintForms::ShowPrintDialog(FieldEvents& events) {
    ShowFieldDialog({"Impresoras_Rango", L"Imprimir", 7215, 4500}, kControls, events);
}

}  // namespace velmora
