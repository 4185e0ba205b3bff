// The members that write a report. Each holds the document for the length of its call.
#include "common/error.h"
#include "common/numbers.h"
#include "control/paginor.h"
#include "document/alignment.h"
#include "document/format_strings.h"

namespace velmora {
namespace {

// ToInteger runs inside Routine::Result, so a figure that does not fit an int16_t is reported
// under the name of the member that asked.
int16_t LineCount(const char* routine, double lines) {
    return Routine{kPaginor, routine}.Result([&] { return ToInteger(lines); });
}

}  // namespace

// The pointer from Report() is a temporary that lives until the whole expression ends, and that is
// what holds the document here; taking a plain reference first and calling through it later would
// lose that hold. The width goes on by reference, so a change made by the document reaches the
// caller.
void Paginor::Prn(std::string_view text, int16_t& width, int16_t position, int32_t alignment,
                  bool separator) {
    Report()->Prn(text, width, position, alignment, separator);
}

void Paginor::PrnLf(std::string_view text, int16_t& width, int16_t position, int32_t alignment) {
    Report()->PrnLf(text, width, position, alignment);
}

// The qualifier is needed: inside the class a bare PrnNum finds this member and the lookup stops
// there. The same holds for the other calls written with velmora::.
void Paginor::PrnNum(const Variant& value, const NumberField& field) {
    velmora::PrnNum(*Report(), value, field);
}

void Paginor::PrnNum2Str(const Variant& value, int16_t width, int16_t format, int16_t position) {
    velmora::PrnNum2Str(*Report(), value, width, format, position);
}

// The value is passed on as a modifiable reference, so whatever the free function writes to it is
// seen by the host.
void Paginor::PrnDate(Variant& value, int16_t format) {
    velmora::PrnDate(*Report(), value, format);
}

void Paginor::PrintUSING(std::string_view format, const VariantArray& values) {
    velmora::PrintUSING(*Report(), format, values);
}

void Paginor::Using(std::string_view picture, const Variant& value, int16_t position) {
    velmora::Using(*Report(), picture, value, position);
}

void Paginor::Espacios(const Variant& count) {
    Report()->Espacios(count);
}

void Paginor::Tabs(int16_t position) {
    Report()->Tabs(position);
}

void Paginor::LF(int16_t& count) {
    Report()->LF(count);
}

void Paginor::FF(int16_t linesMin) {
    Report()->FF(linesMin);
}

void Paginor::RepiteImpresion() {
    Report()->RepiteImpresion();
}

void Paginor::InsertaCodigo(int32_t code) {
    Report()->InsertaCodigo(code);
}

void Paginor::Font(std::string_view name, double size) {
    Report()->Font(name, size);
}

void Paginor::FontReset() {
    Report()->FontReset();
}

bool Paginor::InsertaImagenArchivo(std::wstring_view file, PictureBox box, bool stretch, bool repeat) {
    return Report()->InsertaImagenArchivo(file, box, stretch, repeat);
}

bool Paginor::InsertaImagenHdc(int32_t deviceContext, PictureBox box) {
    return Report()->InsertaImagenHdc(deviceContext, box);
}

bool Paginor::InsertaImagenWindow(std::string_view window, PictureBox box) {
    return Report()->InsertaImagenWindow(window, box);
}

void Paginor::InsertaLogotipo() {
    Report()->InsertaLogotipo();
}

void Paginor::ImagenRepetida_Borrar() {
    Report()->ImagenRepetida_Borrar();
}

// Works on the text alone and needs no report. Without the qualifier this would call itself
// without end.
std::string Paginor::Texto_Alinear(std::string& text, int32_t alignment, int32_t pitch, bool reportName) {
    return velmora::Texto_Alinear(text, alignment, pitch, reportName);
}

int16_t Paginor::Pagina_LineaActual() const {
    return LineCount("Pagina_LineaActual", m_document->LineaActual());
}

int16_t Paginor::Pagina_Lineas() const {
    return LineCount("Pagina_Lineas", m_document->LineasPagina());
}

// The subtraction is done in floating point and converted once, since converting both figures
// first could shift the result by a line. With 66 lines on the page and the current line at 60 it
// gives 6; a current line beyond the page gives a negative count.
int16_t Paginor::Pagina_Lineas_Sobrantes() const {
    return LineCount("Pagina_Lineas_Sobrantes",
                     static_cast<double>(m_document->LineasPagina()) - m_document->LineaActual());
}

}  // namespace velmora
