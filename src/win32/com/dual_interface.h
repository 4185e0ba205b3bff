// _Paginor: each slot converts its arguments and calls the core.
#pragma once

#include "common/code_page.h"
#include "common/error.h"
#include "control/paginor.h"
#include "velmora_printer.h"
#include "win32/com/by_reference.h"
#include "win32/com/values.h"
#include "win32/float_mode.h"

namespace velmora {

// A null pointer for an optional parameter stands for its default. For any other it is the one error that a
// slot returns: whatever else fails is shown to the user by the logger.
class DualInterface : public _Paginor {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO*, UINT* faultyArgument) override;

    STDMETHODIMP get_Pagina_Pos(LONG* result) override {
        return Get("Get Pagina_Pos", result, [&] { return m_core.Pagina_Pos(); });
    }

    STDMETHODIMP put_Pagina_Pos(LONG page) override {
        return Run("Let Pagina_Pos", [&] { m_core.SetPagina_Pos(page); });
    }

    STDMETHODIMP put_Cancelar(VARIANT_BOOL value) override {
        return Run("Let Cancelar", [&] { m_core.SetCancelar(value); });
    }

    STDMETHODIMP get_Cancelar(VARIANT_BOOL* result) override {
        return Get("Get Cancelar", result, [&] { return m_core.Cancelar(); });
    }

    STDMETHODIMP ConfigurarEmpresa(BSTR* name, BSTR*) override {
        if (!name) return E_POINTER;
        return Run("ConfigurarEmpresa", [&] { m_core.ConfigurarEmpresa(Ansi(*name)); });
    }

    STDMETHODIMP ConfigurarEncabezado(::EnumTiposEncabezados* kind) override {
        if (!kind) return E_POINTER;
        return Run("ConfigurarEncabezado", [&] { m_core.ConfigurarEncabezado(*kind); });
    }

    STDMETHODIMP ConfigurarDirectoArchivo() override {
        return Run("ConfigurarDirectoArchivo", [&] { m_core.ConfigurarDirectoArchivo(); });
    }

    STDMETHODIMP ConfigurarImpresion(VARIANT_BOOL* manual, VARIANT_BOOL* verify, VARIANT_BOOL* printDate,
                                     VARIANT_BOOL* sheetNumbers) override {
        return Run("ConfigurarImpresion", [&] {
            m_core.ConfigurarImpresion(Or(manual, false), Or(verify, false), Or(printDate, true),
                                       Or(sheetNumbers, true));
        });
    }

    STDMETHODIMP ConfigurarPagina(::EnumTiposLetra* pitch, ::EnumLineasxPlg* linesPerInch,
                                  ::EnumTipoPapel* paper, ::EnumOrientacion* orientation,
                                  short* bodyLines) override {
        return Run("ConfigurarPagina", [&] {
            m_core.ConfigurarPagina(Or(pitch, kUnchanged), Or(linesPerInch, kUnchanged),
                                    Or(paper, kUnchanged), Or(orientation, kUnchanged),
                                    Or(bodyLines, kUnchanged));
        });
    }

    STDMETHODIMP ConfigurarSistema(BSTR* system) override {
        if (!system) return E_POINTER;
        return Run("ConfigurarSistema", [&] { m_core.ConfigurarSistema(Ansi(*system)); });
    }

    STDMETHODIMP ConfigurarDirectoImpresora(VARIANT_BOOL* textPrinter, BSTR* printer, BSTR* model) override {
        if (!textPrinter || !printer || !model) return E_POINTER;
        return Run("ConfigurarDirectoImpresora",
                   [&] { m_core.ConfigurarDirectoImpresora(*textPrinter, View(*printer), View(*model)); });
    }

    STDMETHODIMP Encabezado(BSTR* text, ::EnumAlignTypes* alignment, short position,
                            ::EnumTiposLetra* pitch) override {
        if (!text) return E_POINTER;
        return Run("Encabezado",
                   [&] { m_core.Encabezado(Ansi(*text), Or(alignment, vbNone), position, Or(pitch, 0)); });
    }

    STDMETHODIMP Encabezado_Borrar() override {
        return Run("Encabezado_Borrar", [&] { m_core.Encabezado_Borrar(); });
    }

    STDMETHODIMP Encabezado_RFC(BSTR description) override {
        return Run("Encabezado_RFC", [&] { m_core.Encabezado_RFC(Ansi(description)); });
    }

    STDMETHODIMP EndDoc() override {
        return Run("EndDoc", [&] { m_core.EndDoc(); });
    }

    STDMETHODIMP Espacios(VARIANT count) override {
        return Run("Espacios", [&] { m_core.Espacios(FromCom(count)); });
    }

    STDMETHODIMP ExcelColWidth(VARIANT* widths) override {
        if (!widths) return E_POINTER;
        return Run("ExcelColWidth", [&] { m_core.ExcelColWidth(FromCom(*widths)); });
    }

    STDMETHODIMP FF(short* linesMin) override {
        return Run("FF", [&] { m_core.FF(Or(linesMin, 0)); });
    }

    STDMETHODIMP Font(BSTR* name, double* size) override {
        if (!name || !size) return E_POINTER;
        return Run("Font", [&] { m_core.Font(Ansi(*name), *size); });
    }

    STDMETHODIMP FontReset() override {
        return Run("FontReset", [&] { m_core.FontReset(); });
    }

    STDMETHODIMP Inicializa(VARIANT_BOOL* background, VARIANT_BOOL* showMessages,
                            VARIANT_BOOL* colour) override {
        return Run("Inicializa", [&] {
            m_core.Inicializa(Or(background, true), Or(showMessages, true), Or(colour, false));
        });
    }

    STDMETHODIMP InsertaCodigo(::CODIGOS_IMPRESORA* code) override {
        if (!code) return E_POINTER;
        return Run("InsertaCodigo", [&] { m_core.InsertaCodigo(*code); });
    }

    STDMETHODIMP InsertaImagenArchivo(BSTR file, float x, float y, float width, float height,
                                      VARIANT_BOOL stretch, VARIANT_BOOL* repeat,
                                      VARIANT_BOOL* result) override {
        return Get("InsertaImagenArchivo", result, [&] {
            return m_core.InsertaImagenArchivo(Wide(file), {x, y, width, height}, stretch, Or(repeat, false));
        });
    }

    STDMETHODIMP InsertaImagenHdc(LONG deviceContext, float x, float y, float width, float height,
                                  VARIANT_BOOL* result) override {
        return Get("InsertaImagenHdc", result, [&] {
            return m_core.InsertaImagenHdc(deviceContext, {x, y, width, height});
        });
    }

    STDMETHODIMP InsertaImagenWindow(BSTR window, float x, float y, float width, float height,
                                     VARIANT_BOOL* result) override {
        return Get("InsertaImagenWindow", result, [&] {
            return m_core.InsertaImagenWindow(Ansi(window), {x, y, width, height});
        });
    }

    STDMETHODIMP LF(short* count) override {
        return Run("LF", [&] { m_core.LF(ByRef(count, 1)); });
    }

    STDMETHODIMP Msg(BSTR* text) override {
        if (!text) return E_POINTER;
        return Run("Msg", [&] { m_core.Msg(Wide(*text)); });
    }

    STDMETHODIMP OnCommand(::EnumCommand_Types* command) override {
        if (!command) return E_POINTER;
        return Run("OnCommand", [&] { m_core.OnCommand(*command); });
    }

    STDMETHODIMP Pagina_Contador(LONG* result) override {
        return Get("Pagina_Contador", result, [&] { return m_core.Pagina_Contador(); });
    }

    STDMETHODIMP Pagina_LineaActual(short* result) override {
        return Get("Pagina_LineaActual", result, [&] { return m_core.Pagina_LineaActual(); });
    }

    STDMETHODIMP Pagina_Lineas(short* result) override {
        return Get("Pagina_Lineas", result, [&] { return m_core.Pagina_Lineas(); });
    }

    STDMETHODIMP Pagina_Lineas_Sobrantes(short* result) override {
        return Get("Pagina_Lineas_Sobrantes", result, [&] { return m_core.Pagina_Lineas_Sobrantes(); });
    }

    STDMETHODIMP PiePagina(BSTR text, BYTE number) override {
        return Run("PiePagina", [&] { m_core.PiePagina(Ansi(text), number); });
    }

    STDMETHODIMP Preview_PaginaNo(LONG* page) override {
        if (!page) return E_POINTER;
        return Run("Preview_PaginaNo", [&] { m_core.Preview_PaginaNo(*page); });
    }

    STDMETHODIMP PreviewDraw() override {
        return Run("PreviewDraw", [&] { m_core.PreviewDraw(); });
    }

    STDMETHODIMP PreviewPagina(LONG* page) override {
        if (!page) return E_POINTER;
        return Run("PreviewPagina", [&] { m_core.PreviewPagina(ByRef(page, 0)); });
    }

    STDMETHODIMP PrintUSING(BSTR* format, SAFEARRAY** values) override {
        if (!format || !values) return E_POINTER;
        return Run("PrintUSING", [&] { m_core.PrintUSING(Ansi(*format), FromCom(*values)); });
    }

    STDMETHODIMP Prn(BSTR text, short* width, short* position, ::EnumAlignTypes* alignment,
                     VARIANT_BOOL* separator) override {
        return Run("Prn", [&] {
            m_core.Prn(Ansi(text), ByRef(width, 0), Or(position, 0), Or(alignment, vbNone),
                       Or(separator, true));
        });
    }

    STDMETHODIMP PrnDate(VARIANT* date, short* format) override {
        if (!date) return E_POINTER;
        return Run("PrnDate", [&] {
            Variant value = FromCom(*date);
            m_core.PrnDate(value, Or(format, kDefaultDateFormat));
            // Only Null itself is replaced, never an object, such as a field, whose value is Null.
            if (VARIANT& variable = Innermost(*date); variable.vt == VT_NULL)
                variable = ToCom(value).Detach();
        });
    }

    STDMETHODIMP PrnLf(BSTR text, short* width, short* position, ::EnumAlignTypes* alignment) override {
        return Run("PrnLf", [&] {
            m_core.PrnLf(Ansi(text), ByRef(width, 0), Or(position, 0), Or(alignment, vbNone));
        });
    }

    STDMETHODIMP PrnNum(VARIANT* value, short* width, short* decimals, VARIANT_BOOL* grouped,
                        VARIANT_BOOL* printZero, short* position, short* fill) override {
        if (!value || !width) return E_POINTER;
        return Run("PrnNum", [&] {
            m_core.PrnNum(FromCom(*value), {*width, Or(decimals, 0), Or(grouped, false), Or(printZero, false),
                                            Or(position, 0), Or(fill, 0)});
        });
    }

    STDMETHODIMP PrnNum2Str(VARIANT* value, short* width, short* format, VARIANT_BOOL*,
                            short* position) override {
        if (!value || !width) return E_POINTER;
        return Run("PrnNum2Str",
                   [&] { m_core.PrnNum2Str(FromCom(*value), *width, Or(format, 0), Or(position, 0)); });
    }

    STDMETHODIMP RepiteImpresion() override {
        return Run("RepiteImpresion", [&] { m_core.RepiteImpresion(); });
    }

    STDMETHODIMP Reporte_Nombre(BSTR* name, ::EnumTiposLetra*) override {
        if (!name) return E_POINTER;
        return Run("Reporte_Nombre", [&] { m_core.Reporte_Nombre(Ansi(*name)); });
    }

    STDMETHODIMP get_Reporte_PaginaNo(LONG* result) override {
        return Get("Get Reporte_PaginaNo", result, [&] { return m_core.Reporte_PaginaNo(); });
    }

    STDMETHODIMP put_Reporte_PaginaNo(LONG number) override {
        return Run("Let Reporte_PaginaNo", [&] { m_core.SetReporte_PaginaNo(number); });
    }

    STDMETHODIMP Reporte_Rango(BSTR* range, ::EnumTiposLetra* pitch) override {
        if (!range) return E_POINTER;
        return Run("Reporte_Rango", [&] { m_core.Reporte_Rango(Ansi(*range), Or(pitch, vbletra17cpi)); });
    }

    STDMETHODIMP SetFocus() override {
        return Run("SetFocus", [&] { m_core.SetFocus(); });
    }

    STDMETHODIMP SetScrollBar() override {
        return Run("SetScrollBar", [&] { m_core.SetScrollBar(); });
    }

    STDMETHODIMP Tabs(short position) override {
        return Run("Tabs", [&] { m_core.Tabs(position); });
    }

    STDMETHODIMP Texto_Alinear(BSTR* text, ::EnumAlignTypes* alignment, ::EnumTiposLetra* pitch,
                               VARIANT_BOOL* reportName, VARIANT* result) override {
        if (!text || !alignment) return E_POINTER;
        return Get("Texto_Alinear", result, [&] {
            return Variant(
                m_core.Texto_Alinear(TrimmedByRef(text), *alignment, Or(pitch, 0), Or(reportName, false)));
        });
    }

    STDMETHODIMP Using(BSTR picture, VARIANT value, short* position) override {
        return Run("Using", [&] { m_core.Using(Ansi(picture), FromCom(value), Or(position, 0)); });
    }

    STDMETHODIMP put_VerificarCadaPagina(VARIANT_BOOL value) override {
        return Run("Let VerificarCadaPagina", [&] { m_core.SetVerificarCadaPagina(value); });
    }

    STDMETHODIMP put_Zoom(VARIANT value) override {
        return Run("Let Zoom", [&] { m_core.LetZoom(FromCom(value)); });
    }

    STDMETHODIMP putref_Zoom(VARIANT object) override {
        return Run("Set Zoom", [&] { m_core.SetZoom(FromCom(object)); });
    }

    STDMETHODIMP get_Zoom(VARIANT* result) override {
        return Get("Get Zoom", result, [&] { return m_core.Zoom(); });
    }

    STDMETHODIMP ArchivoGrabar(BSTR* path, VARIANT_BOOL* result) override {
        if (!path) return E_POINTER;
        return Get("ArchivoGrabar", result, [&] { return m_core.ArchivoGrabar(TextByRef(path)); });
    }

    STDMETHODIMP ArchivoLeer(BSTR* path, VARIANT_BOOL* result) override {
        if (!path) return E_POINTER;
        return Get("ArchivoLeer", result, [&] { return m_core.ArchivoLeer(TextByRef(path)); });
    }

    STDMETHODIMP show() override {
        return Run("show", [&] { m_core.show(); });
    }

    STDMETHODIMP EmailSend(BSTR* folder, BSTR* name, BSTR* recipients, BSTR* subject, BSTR* message,
                           VARIANT_BOOL* show, VARIANT_BOOL* withPdf, VARIANT_BOOL* result) override {
        return Get("EmailSend", result, [&] {
            return m_core.EmailSend(TextByRef(folder), TextByRef(name), TextByRef(recipients),
                                    TextByRef(subject), TextByRef(message), Or(show, true),
                                    Or(withPdf, false));
        });
    }

    STDMETHODIMP get_FechaHora(VARIANT_BOOL* result) override {
        return Get("Get FechaHora", result, [&] { return m_core.FechaHora(); });
    }

    STDMETHODIMP put_FechaHora(VARIANT_BOOL value) override {
        return Run("Let FechaHora", [&] { m_core.SetFechaHora(value); });
    }

    STDMETHODIMP get_Logotipo(BSTR* result) override {
        return Get("Get Logotipo", result, [&] { return m_core.Logotipo(); });
    }

    STDMETHODIMP put_Logotipo(BSTR description) override {
        return Run("Let Logotipo", [&] { m_core.SetLogotipo(View(description)); });
    }

    STDMETHODIMP get_LogotipoImprime(VARIANT_BOOL* result) override {
        return Get("Get LogotipoImprime", result, [&] { return m_core.LogotipoImprime(); });
    }

    STDMETHODIMP put_LogotipoImprime(VARIANT_BOOL value) override {
        return Run("Let LogotipoImprime", [&] { m_core.SetLogotipoImprime(value); });
    }

    STDMETHODIMP ReporteCancelaLogotipo(VARIANT_BOOL* value) override {
        if (!value) return E_POINTER;
        return Run("ReporteCancelaLogotipo", [&] { m_core.ReporteCancelaLogotipo(*value); });
    }

    STDMETHODIMP ImagenRepetida_Borrar() override {
        return Run("ImagenRepetida_Borrar", [&] { m_core.ImagenRepetida_Borrar(); });
    }

    STDMETHODIMP InsertaLogotipo() override {
        return Run("InsertaLogotipo", [&] { m_core.InsertaLogotipo(); });
    }

    STDMETHODIMP get_Emails(BSTR* result) override {
        return Get("Get Emails", result, [&] { return m_core.Emails(); });
    }

    STDMETHODIMP put_Emails(BSTR recipients) override {
        return Run("Let Emails", [&] { m_core.SetEmails(View(recipients)); });
    }

    STDMETHODIMP get_LeyendaCopias(BSTR* result) override {
        return Get("Get LeyendaCopias", result, [&] { return ToWide(m_core.LeyendaCopias()); });
    }

    STDMETHODIMP put_LeyendaCopias(BSTR legends) override {
        return Run("Let LeyendaCopias", [&] { m_core.SetLeyendaCopias(Ansi(legends)); });
    }

    STDMETHODIMP SAVE_PDF(BSTR* path, VARIANT_BOOL* result) override {
        if (!path) return E_POINTER;
        return Get("SAVE_PDF", result, [&] { return m_core.SAVE_PDF(Wide(*path)); });
    }

protected:
    // `lifetime` counts the references to the object that this is a part of.
    DualInterface(IUnknown& lifetime, PaginorOwner& owner) : m_lifetime(lifetime), m_core(owner) {}

private:
    static constexpr int16_t kDefaultDateFormat = 7;

    static std::string Ansi(BSTR text) { return ReportText(View(text)); }
    // A copy, for a member during which the host's code may run and change its variable.
    static std::wstring Wide(BSTR text) { return std::wstring(View(text)); }

    static bool Or(const VARIANT_BOOL* given, bool otherwise) {
        return given ? *given != VARIANT_FALSE : otherwise;
    }
    static int16_t Or(const short* given, int otherwise) {
        return given ? *given : static_cast<int16_t>(otherwise);
    }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    static int32_t Or(const Enum* given, int32_t otherwise) {
        return given ? static_cast<int32_t>(*given) : otherwise;
    }

    static void Store(LONG& result, int32_t value) { result = value; }
    static void Store(short& result, int16_t value) { result = value; }
    static void Store(VARIANT_BOOL& result, bool value) { result = value ? VARIANT_TRUE : VARIANT_FALSE; }
    static void Store(BSTR& result, const std::wstring& value) { result = MakeBstr(value).Detach(); }
    static void Store(VARIANT& result, const Variant& value) { result = ToCom(value).Detach(); }

    template <typename Action>
    HRESULT Run(const char* routine, Action&& action) noexcept {
        // The host may let go of the control while the member runs the message queue.
        const auto alive = Share(&m_lifetime);
        const StandardFloatMode floatMode;
        Routine{kPaginor, routine}.Step(10, action);
        return S_OK;
    }

    template <typename Result, typename Action>
    HRESULT Get(const char* routine, Result* result, Action&& action) noexcept {
        if (!result) return E_POINTER;
        Result value{};
        Run(routine, [&] { Store(value, action()); });
        *result = value;
        return S_OK;
    }

    IUnknown& m_lifetime;
    Paginor m_core;
};

}  // namespace velmora
