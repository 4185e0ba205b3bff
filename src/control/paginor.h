// The report control as its host sees it. It owns the document and hands each call to whatever does the work.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/variant.h"
#include "control/thread_state.h"
#include "document/commands.h"
#include "document/document.h"
#include "document/value_items.h"
#include "preview/preview_host.h"

namespace velmora {

class Impresora_Imprimiendo;

// The object that a Paginor lives in: the COM class, or a test's stand-in.
class PaginorOwner {
public:
    virtual ~PaginorOwner() = default;

    virtual void UnloadImpresion() = 0;
    // The control lives at least as long as the result is held.
    virtual std::shared_ptr<void> KeepAlive() = 0;
};

// The caller keeps the control alive for the length of each call. Narrow text is report text (Windows-1252),
// and an argument taken by non-const reference may be written back.
class Paginor : private DocumentListener, private PreviewHost {
public:
    explicit Paginor(PaginorOwner& owner);
    Paginor(const Paginor&) = delete;
    Paginor& operator=(const Paginor&) = delete;
    ~Paginor() override;

    // The report held now. Keep the result across anything that may run the message queue.
    std::shared_ptr<Document> Report() const override { return m_document; }

    // Life cycle: paginor.cpp.
    void Inicializa(bool background = true, bool showMessages = true, bool colour = false);
    void EndDoc();
    void show();
    bool Cancelar() const { return m_document->m_bCancelar; }
    void SetCancelar(bool value) { m_document->m_bCancelar = value; }
    int32_t Pagina_Pos() const { return m_document->Pagina_Pos; }
    void SetPagina_Pos(int32_t page) { m_document->Pagina_Pos = page; }
    void Msg(const std::wstring& text);
    void OnCommand(int32_t command) override;

    // Settings: paginor_settings.cpp.
    void ConfigurarEmpresa(std::string_view name);
    void ConfigurarSistema(std::string_view system);
    void ConfigurarEncabezado(int32_t kind);
    void ConfigurarDirectoArchivo();
    void ConfigurarImpresion(bool manual = false, bool verify = false, bool printDate = true,
                             bool printSheetNumbers = true);
    void ConfigurarPagina(int32_t pitch = kUnchanged, int32_t linesPerInch = kUnchanged,
                          int32_t paper = kUnchanged, int32_t orientation = kUnchanged,
                          int16_t bodyLines = kUnchanged);
    void ConfigurarDirectoImpresora(bool textPrinter, std::wstring_view printer, std::wstring_view model);
    void Encabezado(std::string_view text, int32_t alignment = vbNone, int16_t position = 0,
                    int32_t pitch = 0);
    void Encabezado_Borrar();
    void Encabezado_RFC(std::string_view description);
    void PiePagina(std::string_view text, uint8_t number = 0);
    void Reporte_Nombre(std::string_view name);
    void Reporte_Rango(std::string_view range, int32_t pitch = vbletra17cpi);
    void ExcelColWidth(const Variant& widths);
    void ReporteCancelaLogotipo(bool value) { m_document->settings.m_bCancelaLogotipo = value; }
    void SetVerificarCadaPagina(bool value) { m_document->settings.m_bVerificarCadaPagina = value; }
    int32_t Reporte_PaginaNo() const { return m_document->settings.m_lReportePaginaNo; }
    void SetReporte_PaginaNo(int32_t number) { m_document->settings.m_lReportePaginaNo = number; }
    std::wstring Emails() const { return m_document->settings.m_sEmails; }
    void SetEmails(std::wstring_view recipients) { m_document->settings.m_sEmails = recipients; }
    bool FechaHora() const { return m_standing.m_bFechaHora; }
    void SetFechaHora(bool value) { m_standing.m_bFechaHora = value; }
    std::string LeyendaCopias() const { return m_standing.LeyendaCopias(); }
    void SetLeyendaCopias(std::string_view legends) { m_standing.SetLeyendaCopias(legends); }
    std::wstring Logotipo() const { return m_standing.logo.m_sLogotipo; }
    void SetLogotipo(std::wstring_view description) { m_standing.logo.m_sLogotipo = description; }
    bool LogotipoImprime() const { return m_standing.logo.m_bLogotipoImprime; }
    void SetLogotipoImprime(bool value) { m_standing.logo.m_bLogotipoImprime = value; }

    // Content: paginor_content.cpp.
    void Prn(std::string_view text, int16_t& width, int16_t position, int32_t alignment, bool separator);
    void PrnLf(std::string_view text, int16_t& width, int16_t position, int32_t alignment);
    void PrnNum(const Variant& value, const NumberField& field);
    void PrnNum2Str(const Variant& value, int16_t width, int16_t format, int16_t position);
    void PrnDate(Variant& value, int16_t format);
    void PrintUSING(std::string_view format, const VariantArray& values);
    void Using(std::string_view picture, const Variant& value, int16_t position);
    void Espacios(const Variant& count);
    void Tabs(int16_t position);
    void LF(int16_t& count);
    void FF(int16_t linesMin = 0);
    void RepiteImpresion();
    void InsertaCodigo(int32_t code);
    void Font(std::string_view name, double size);
    void FontReset();
    bool InsertaImagenArchivo(std::wstring_view file, PictureBox box, bool stretch, bool repeat);
    bool InsertaImagenHdc(int32_t deviceContext, PictureBox box);
    bool InsertaImagenWindow(std::string_view window, PictureBox box);
    void InsertaLogotipo();
    void ImagenRepetida_Borrar();
    std::string Texto_Alinear(std::string& text, int32_t alignment, int32_t pitch, bool reportName);
    int32_t Pagina_Contador() const { return m_document->Pagina_Contador(); }
    int16_t Pagina_LineaActual() const;
    int16_t Pagina_Lineas() const;
    int16_t Pagina_Lineas_Sobrantes() const;

    // The preview: paginor_preview.cpp.
    void PreviewDraw();
    void PreviewPagina(int32_t& page);
    void Preview_PaginaNo(int32_t page) override;
    void SetScrollBar();
    void SetFocus();
    Variant Zoom() const;
    void LetZoom(const Variant& value);
    void SetZoom(const Variant& object);

    // The PDF: paginor_pdf.cpp.
    bool SAVE_PDF(const std::wstring& path);

    // Files: paginor_files.cpp.
    bool ArchivoGrabar(std::wstring& path);
    bool ArchivoLeer(std::wstring& path);

    // Word and mail: paginor_delivery.cpp.
    bool EmailSend(std::wstring& path, std::wstring& name, std::wstring& recipients, std::wstring& subject,
                   std::wstring& message, bool show, bool withPdf);
    // For the preview's menu: shows the dialog of the mail settings.
    void ConfigureMail() override;

private:
    void LineEnding() override;
    void PageStored(int32_t page) override;
    void PageBreakEnded() override;

    // Inicializa's work. Null when it failed; the result may have been replaced already, from a message box.
    std::shared_ptr<Document> BeginReport(bool background, bool showMessages, bool colour);
    enum class DirectPrinting { AsConfigured, Skipped };
    void EndDoc(DirectPrinting printing);
    // The report to print or export. While it is still open the user is asked whether to end it; null on No.
    std::shared_ptr<Document> FinishedReport(DirectPrinting printing = DirectPrinting::AsConfigured);
    void RaiseEventUnload();

    // paginor_preview.cpp
    // Loaded hidden when it is not loaded. Keep the result across a yield: the user may close it, and the
    // next call then loads another.
    std::shared_ptr<Preview> LoadedPreview();
    std::shared_ptr<void> KeepAlive() override { return m_owner.KeepAlive(); }
    // Closes the preview, be it hidden, which raises UnloadImpresion.
    void UnloadThis();
    void PreparePreview();
    void SetPreviewCaption(std::string_view caption);
    void PreviewShowBackGround();
    void PreviewPageStored(int32_t page);
    void ShowPrintingSign(bool shown);
    void PreviewCommand(int32_t command);

    // paginor_printing.cpp
    void ShowComposingProgress();
    // False when the progress window is not shown.
    bool ShowProgressPage(int32_t page);
    void CloseProgress();
    void PrintCommand();
    void Preview_Imprimir();

    // paginor_pdf.cpp
    bool EXPORT_PDF(bool openAfterwards, const std::wstring& path);

    // paginor_files.cpp
    static constexpr int16_t kPlainText = 1;
    static constexpr int16_t kTextWithCodes = 2;
    void EXPORT_CSV();
    void EXPORT_XLS();
    void EXPORT_TXT(int16_t kind);
    void cmdGrabar();
    void cmdLeer();

    // paginor_delivery.cpp
    void EXPORT_DOC();
    void SendEmail();

    PaginorOwner& m_owner;
    StandingSettings m_standing;
    std::shared_ptr<Document> m_document;
    std::shared_ptr<ThreadState> m_thread;
    PreviewState m_preview;
    // Shown while the report is written. It goes with the control, if the host never ends the report.
    std::shared_ptr<Impresora_Imprimiendo> m_progress;
    bool m_bImprimiendo = false;
};

}  // namespace velmora
