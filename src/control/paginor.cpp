// The life cycle of a report, and the commands.
#include "control/paginor.h"

#include "common/auxilor.h"
#include "common/error.h"
#include "platform/message_queue.h"
#include "platform/platform.h"

namespace velmora {
namespace {

// The thread's newest living control, or null; through it a new one finds what the thread's controls share.
// A window talks to the control that opened it instead, or it could show one report and print another.
// A plain pointer: a DLL cannot count on the destructors of thread-local objects.
thread_local Paginor* g_oControl = nullptr;

}  // namespace

// Shares the state of the thread's newest control, or starts one when there is none. A document
// exists from here on, so the accessors work before Inicializa. It is built from m_standing, which
// must therefore stay declared before it.
Paginor::Paginor(PaginorOwner& owner)
    : m_owner(owner),
      m_document(std::make_shared<Document>(m_standing)),
      m_thread(g_oControl ? g_oControl->m_thread : std::make_shared<ThreadState>()) {
    m_thread->controls.push_back(this);
    g_oControl = this;
}

Paginor::~Paginor() {
    std::vector<Paginor*>& controls = m_thread->controls;
    std::erase(controls, this);
    // The controls are listed in order of creation, so the last one left is the newest. When an
    // older control goes, g_oControl stays as it is.
    if (g_oControl == this) g_oControl = controls.empty() ? nullptr : controls.back();
}

void Paginor::Inicializa(bool background, bool showMessages, bool colour) {
    BeginReport(background, showMessages, colour);
}

// The new document is prepared aside and becomes m_document only after it has opened, so a failure
// leaves the former report in place. Later steps use the local pointer, because a message box may
// let the host begin yet another report.
std::shared_ptr<Document> Paginor::BeginReport(bool background, bool showMessages, bool colour) {
    constexpr Routine routine{kPaginor, "Inicializa"};
    std::shared_ptr<Document> report;
    const bool opened = routine.Step(10, [&] {
        report = std::make_shared<Document>(m_standing);
        report->settings.m_bBackGround = background;
        report->settings.m_bPresentarMensaje = showMessages;
        report->settings.m_bColor = colour;
        // Report() still gives the former document here; the assignment must stay below this call.
        report->Open(*Report(), *this);
        m_document = report;
    });
    if (!opened) return nullptr;

    // A report that was never ended leaves its progress window behind.
    CloseProgress();
    if (report->settings.m_sEmpresaReporte.empty()) {
        MsgBox(L"No se han inicializado los datos de la EMPRESA.", BoxStyle::Exclamation);
    }
    if (LogotipoImprime()) report->InsertaLogotipo();
    // The result is not looked at: only the opening step decides whether null is returned.
    routine.Step(20, [&] { PreparePreview(); });
    return report;
}

void Paginor::EndDoc() {
    EndDoc(DirectPrinting::AsConfigured);
}

// Ends the report in a fixed order: load the preview, store the last page, mark the report closed,
// then show or print it. The report is held locally because m_document may change on the way.
void Paginor::EndDoc(DirectPrinting printing) {
    constexpr Routine routine{kPaginor, "EndDoc"};
    CloseProgress();
    const auto report = Report();
    // Closing sets m_bCancelar and clears m_bDocumentoAbierto, so a second call for the same
    // report ends here.
    if (!report->m_bDocumentoAbierto || report->m_bCancelar) return;
    const auto close = [&] {
        report->m_bCancelar = true;
        report->m_bDocumentoAbierto = false;
    };

    const ReportSettings& settings = report->settings;
    // Nothing was stored and no line was begun. Without messages, an empty report goes on like any
    // other.
    if (settings.m_bPresentarMensaje && report->Pages().Count() == 0 && report->LineaActual() == 0) {
        // Closed before the box appears, so that an EndDoc called while it is up returns at the
        // check above.
        close();
        g_platform.messages->Beep();
        MsgBox(L"No se encontró información a imprimir.", BoxStyle::Information);
        return;
    }

    std::shared_ptr<Preview> preview;
    // Both must succeed before the report is closed; after a failure it is still open and can be
    // ended again.
    if (!routine.Step(60, [&] { preview = LoadedPreview(); }) || !report->StoreLastPage()) return;
    close();
    // Any step may let the host begin its next report, which the rest must leave alone, or let the user close
    // the preview, which must not come back.
    const auto step = [&](int line, auto action) {
        // Holding both shared pointers keeps the old objects alive, so a new one cannot have the
        // same address and pass for them.
        return report == m_document && preview == m_preview.loaded && routine.Step(line, action);
    };
    if (settings.m_bImprimirNumHojas) {
        // The first page now shows the final page count.
        int32_t first = 1;
        if (!step(10, [&] { PreviewPagina(first); }) || !step(20, [&] { PreviewDraw(); })) return;
    }
    // A direct report under DirectPrinting::Skipped is neither shown nor printed here.
    if (!settings.m_bDirectoImpresora) {
        step(30, [&] { PreviewShowBackGround(); });
    } else if (printing == DirectPrinting::AsConfigured) {
        step(40, [&] { Preview_Imprimir(); });
    }
    // Runs even when showing or printing failed, so that the sign does not stay, but not for
    // another report or preview.
    step(50, [&] { ShowPrintingSign(false); });
}

// Clears the open flag of the report held at the start, not of one begun meanwhile. Unlike EndDoc,
// it leaves m_bCancelar alone and does not store the last page.
void Paginor::show() {
    const auto report = Report();
    if (Routine{kPaginor, "show"}.Step(10, [&] { PreviewShowBackGround(); }))
        report->m_bDocumentoAbierto = false;
}

// A closed report is returned at once. An open one is ended after a Yes, and the caller gets the
// report that the question was about, even if m_document has changed since.
std::shared_ptr<Document> Paginor::FinishedReport(DirectPrinting printing) {
    const auto report = Report();
    if (!report->m_bDocumentoAbierto) return report;

    const Answer answer = MsgBox(L"Todavía no se ha terminado la impresión. ¿Desea cancelarla?",
                                 BoxStyle::YesNoInformation, L"Cancelar Impresión");
    if (answer != Answer::Yes) return nullptr;
    // EndDoc works on m_document, so calling it after the host has begun another report would end
    // the wrong one.
    if (report == m_document) EndDoc(printing);
    // Needed as well as EndDoc, which is skipped for a replaced report and can return before it
    // marks this one.
    report->m_bCancelar = true;
    return report;
}

// Running the queue lets the host call in again and replace m_document. The settings are a
// reference into that document, so they must not be used after Run.
void Paginor::LineEnding() {
    const ReportSettings& settings = m_document->settings;
    if (!settings.m_bBackGround && settings.m_bPresentarMensaje) ShowComposingProgress();
    g_platform.queue->Run();
}

// The progress window comes first; the preview hears of the page only when that window is not
// shown and the report runs in the background.
void Paginor::PageStored(int32_t page) {
    if (!ShowProgressPage(page) && m_document->settings.m_bBackGround) PreviewPageStored(page);
}

void Paginor::PageBreakEnded() {
    // A report closed during the page break does not get the sign back.
    if (m_document->m_bDocumentoAbierto) ShowPrintingSign(true);
}

void Paginor::Msg(const std::wstring& text) {
    g_platform.messages->Beep();
    MsgBox(text, BoxStyle::Information, L"Control de impresión.");
}

void Paginor::RaiseEventUnload() {
    Routine{kPaginor, "RaiseEventUnload"}.Step(10, [&] { m_owner.UnloadImpresion(); });
}

// One step encloses all commands, so their errors are handled in one place. A number not listed
// does nothing.
void Paginor::OnCommand(int32_t command) {
    Routine{kPaginor, "OnCommand"}.Step(10, [&] {
        switch (command) {
            case vbExportar_DOC: return EXPORT_DOC();
            case vbExportar_XLS: return EXPORT_XLS();
            case vbExportar_Txt: return EXPORT_TXT(kPlainText);
            case vbExportar_Prn: return EXPORT_TXT(kTextWithCodes);
            case vbExportar_CSV: return EXPORT_CSV();
            // Each case returns from the lambda, whose return type must be the same throughout, so
            // the bool result is cast to void.
            case vbExportar_PDF: return static_cast<void>(EXPORT_PDF(true, {}));
            case vbPreviewImprimir: return PrintCommand();
            case vbCommand_Find:
            case vbCommand_FindNEXT:
            case vbCommand_Preview_FirstPage:
            case vbCommand_Preview_NextPage:
            case vbCommand_Preview_LastPage:
            // Searching and paging share one handler, which is given the number to tell them
            // apart.
            case vbCommand_Preview_PrevPage: return PreviewCommand(command);
            case vbCommand_Unload: return RaiseEventUnload();
            case vbCommand_Email: return SendEmail();
            case vbCommand_Abrir: return cmdLeer();
            case vbCommand_Grabar: return cmdGrabar();
            default: return;
        }
    });
}

}  // namespace velmora
