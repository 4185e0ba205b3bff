// One report: its settings, the page being written, the stored pages and the pictures.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/variant.h"
#include "document/images.h"
#include "document/page_store.h"
#include "document/report_settings.h"

namespace velmora {

// Each of these may run the message queue.
class DocumentListener {
public:
    virtual ~DocumentListener() = default;

    // A line feed is about to be written.
    virtual void LineEnding() = 0;
    // For the length of this call the page counter counts the stored pages only.
    virtual void PageStored(int32_t page) = 0;
    virtual void PageBreakEnded() = 0;
};

struct PlacedPicture {
    int32_t number;
    PictureBox box;
    std::shared_ptr<const REG_IMAGEN> image;
};

// A new report is a new Document. Whatever may run the message queue, if only through a message box, holds
// its own shared_ptr to the one that it works on, because the control may have moved on to the next by then.
// The members that a host calls report their own errors.
class Document {
public:
    // The state of a control that has begun no report: closed, with no pages.
    explicit Document(StandingSettings& standing);

    // Begins the report. `previous` is the one that it replaces, which stops recording.
    void Open(Document& previous, DocumentListener& listener);
    // Stores the last page and makes the counter the page count. False when that had been done meanwhile.
    bool StoreLastPage();
    // Fills a report that was just opened with pages from elsewhere.
    void AdoptPages(PageStore stored);

    // Settings: report_settings.cpp.
    void CalculaLineasByPage();
    void ConfigurarPagina(int32_t pitch, int32_t linesPerInch, int32_t paper, int32_t orientation,
                          int16_t bodyLines);
    void Encabezado(std::string text, int32_t alignment = vbNone, int16_t position = 0, int32_t pitch = 0);
    void Encabezado_Borrar();
    void Encabezado_RFC(std::string_view description);
    void PiePagina(std::string_view text, uint8_t number = 0);
    void Reporte_Nombre(std::string_view name);
    void Reporte_Rango(std::string_view range, int32_t pitch = vbletra17cpi);

    // Lines and pages: paging.cpp.
    void LF(int16_t& count);
    void LF();
    void FF(int16_t linesMin = 0);
    void RepiteImpresion();
    void CalculaMaxLineLen();
    void zDebug_Printer_Output() const;

    // Text and codes: placing.cpp.
    void Prn(std::string_view text, int16_t& width, int16_t position, int32_t alignment, bool separator);
    // An item as it is, at the current column.
    void Prn(std::string_view text, bool separator = true);
    void PrnLf(std::string_view text, int16_t& width, int16_t position, int32_t alignment);
    void PrnInRed(std::string_view text);
    void Espacios(const Variant& count);
    void Tabs(int16_t position);
    void InsertaCodigo(int32_t code);
    void Font(std::string_view name, double size);
    void FontReset();

    // Pictures: inserting_images.cpp.
    bool InsertaImagenArchivo(std::wstring_view file, PictureBox box, bool stretch, bool repeat);
    bool InsertaImagenHdc(int32_t deviceContext, PictureBox box);
    bool InsertaImagenWindow(std::string_view window, PictureBox box);
    void InsertaLogotipo();
    void ImagenRepetida_Borrar();
    // Null for a picture that the control does not hold.
    std::shared_ptr<const REG_IMAGEN> FindImage(int32_t number) const;
    // The pictures that a page's text refers to and the control holds, in order. Throws on a malformed
    // reference.
    std::vector<PlacedPicture> PicturesOf(std::string_view page) const;

    // False while the only page is blank, and when there is no page at all.
    bool TieneInformacion() const;
    // While the report is open, the number of the page being written; then the page count.
    int32_t Pagina_Contador() const { return m_lPaginaContador; }
    // The last page that the readers of the store go to. A report that filled the store still counts the page
    // after its last slot as the one being written, and that page can never hold anything.
    int32_t LastPage() const { return std::min(m_lPaginaContador, kMaxPages); }
    int32_t LineaActual() const { return m_lLineaActual; }
    int32_t LineasPagina() const { return m_lLineasPagina; }
    int32_t Columna() const { return m_lColumna; }
    int32_t MaxLinea() const { return m_lMaxLinea; }
    const PageStore& Pages() const { return m_pages; }
    // How many lines of header a stored page was given. Not known of an adopted page.
    std::optional<size_t> HeaderLinesOf(int32_t page) const;
    std::string_view CurrentPage() const { return m_buffer.Text(); }

    StandingSettings& standing;
    ReportSettings settings;
    // The user's symbols when the report began, so that all its amounts are written alike.
    const NumberSymbols symbols;
    FontState font;
    ImageTable images;
    int16_t m_iLogotipos = 0;  // 1 when the logo was prepared for this report.

    int32_t Pagina_Pos = 0;  // The page being shown, printed or exported.
    bool m_bCancelar = false;
    bool m_bDocumentoAbierto = false;

private:
    bool StorePage();
    void CountStoredPage();
    void StartPage();
    void WriteAutomaticHeader();
    void NextSheet();
    void WriteHeaderLines();
    void WriteRepeatedImages();
    void InsertaCodigoImpresionLetra(int32_t pitch);
    // One line of an item with line breaks. Each line counts the cells that it and what stands before it on
    // its line end, and the line after it opens with that many empty cells, so that the exports keep the item
    // and those after it in their columns. The later lines start at the column where the first one shows.
    struct ItemLine {
        bool first = true;
        int32_t cellsBefore = 0;
        int32_t column = 1;
    };
    // Each is false when the item was not written.
    bool PlaceFitted(std::string_view item, int16_t& width, int32_t position, int32_t alignment,
                     bool separator, ItemLine* line = nullptr);
    bool Place(std::string_view item, int32_t position, bool separator, ItemLine* line = nullptr);
    int32_t CellsOnLine() const;
    bool InsertCapture(std::shared_ptr<Picture> picture, PictureBox box);

    DocumentListener* m_listener = nullptr;
    PageBuffer m_buffer;
    PageStore m_pages;
    std::vector<std::optional<size_t>> m_headerLinesByPage;
    size_t m_headerLines = 0;  // Of the page being written.

    int32_t m_lPaginaIndice = 0;  // The slot that the next page break fills.
    int32_t m_lPaginaContador = 0;
    int32_t m_lLineaActual = 0;  // 0 until the page has started.
    int32_t m_lLineasPagina = 0;
    int32_t m_lColumna = 1;
    int32_t m_lMaxLinea = 0;
    bool m_bEncabezadoEscrito = false;  // The header lines and repeated pictures are on this page already.
    bool m_bUltimaPaginaGuardada = false;
    bool m_sheetOverflowLogged = false;
};

}  // namespace velmora
