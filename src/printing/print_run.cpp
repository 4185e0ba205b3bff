/*
 * Settles the printer, the copies and the page range, then sends the report as drawn sheets or as
 * raw text. Print takes the settings first, because they name the printer, and then the printer,
 * because each job is opened by its name. The calls that open, start or end a job go through
 * numbered steps of kRoutine, and a step that gives false ends the run on its way up. The cancel
 * flag in the shared PrintingState is tested between copies and between drawn pages.
 */
#include "printing/print_run.h"

#include <algorithm>
#include <utility>

#include "common/auxilor.h"
#include "common/code_page.h"
#include "common/error.h"
#include "common/text.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "printing/drawn_renderer.h"
#include "printing/print_dialog.h"
#include "printing/text_renderer.h"

namespace velmora {
namespace {

constexpr Routine kRoutine{kPaginor, "Preview_Imprimir"};
constexpr const wchar_t* kTitle = L"Impresoras";
constexpr const wchar_t* kRawJobName = L"Ordanix VEL-MORA";
// Automatic paper stays upright up to this many columns.
constexpr int32_t kWidestUprightLine = 140;

bool StartJob(PrintJob& job, const std::wstring& name) {
    return kRoutine.Step(50, [&] { job.StartJob(name); });
}

bool StartPage(PrintJob& job) {
    return kRoutine.Step(60, [&] { job.StartPage(); });
}

bool EndPage(PrintJob& job) {
    return kRoutine.Step(70, [&] { job.EndPage(); });
}

bool EndJob(PrintJob& job) {
    return kRoutine.Step(80, [&] { job.EndJob(); });
}

// One raw job after another, which a renderer sees as a single stream.
class RawJobs : public ByteSink {
public:
    explicit RawJobs(std::wstring printer) : m_printer(std::move(printer)) {}

    // Write goes straight to m_job, so nothing may be sent before this has given true, nor between
    // Close and the next Open.
    bool Open() {
        return kRoutine.Step(40, [&] { m_job = g_platform.printers->OpenRaw(m_printer); }) &&
               StartJob(*m_job, kRawJobName) && StartPage(*m_job);
    }

    bool Close() {
        // Taken out of the member first, so that the job is destroyed on return even when EndPage
        // fails. There must be an open job.
        const auto job = std::move(m_job);
        return EndPage(*job) && EndJob(*job);
    }

    size_t Write(std::string_view bytes) override { return m_job->Write(bytes); }

private:
    std::wstring m_printer;
    std::unique_ptr<RawJob> m_job;
};

}  // namespace

// m_report is declared first and so is set before m_settings and m_lastPage, which read through
// it; the parameter is already moved from by then. m_settings refers into the report, which
// m_report keeps alive.
PrintRun::PrintRun(std::shared_ptr<Document> report, PrintingState& state)
    : m_report(std::move(report)),
      m_settings(m_report->settings),
      m_state(state),
      m_lastPage(m_report->LastPage()) {}

bool PrintRun::Print() {
    const bool settled = m_settings.m_bDirectoImpresora ? TakeDirectSettings() : AskForSettings();
    if (!settled || !ChoosePrinter()) return false;
    const bool printed = PrintCopies();
    // Closes the progress window after a failure as well as after success.
    m_progress.reset();
    return printed;
}

bool PrintRun::TakeDirectSettings() {
    m_choices = SavedChoices::Read();
    // Without a printer named in the report, the saved choices stand as a whole, text mode and
    // model included.
    if (m_settings.m_sImpresoraWindows.empty()) return true;
    m_choices.printer = m_settings.m_sImpresoraWindows;
    m_choices.textMode = m_settings.m_bImpresoraMatriz;
    // A blank model in the report leaves the saved one in place, though the printer and the mode
    // are already the report's.
    if (!Trim(m_settings.m_sImpresoraTexto).empty()) m_choices.model = m_settings.m_sImpresoraTexto;
    return true;
}

bool PrintRun::AskForSettings() {
    Impresoras_Rango dialog(m_state);
    if (!kRoutine.Step(10, [&] { g_platform.printWindows->ShowPrintDialog(dialog); })) return false;
    if (dialog.Reporte_Cancelado) return false;

    m_copies = dialog.COPIAS;
    // The range is cut to the pages that exist: 0 to 99 in a report of 12 pages becomes 1 to 12.
    // One that starts too late, 15 to 20, becomes 15 to 12, and the page loops then do nothing.
    m_firstPage = std::max(dialog.HOJAINI, 1);
    m_lastPage = std::min(dialog.HOJAFIN, m_lastPage);
    m_duplex = dialog.Duplex;
    m_choices = SavedChoices::Read();
    return true;
}

bool PrintRun::ChoosePrinter() {
    std::optional<InstalledPrinter> printer;
    if (!kRoutine.Step(20, [&] { printer = m_state.PrinterFor(m_choices.printer); })) return false;
    if (!printer) {
        g_platform.messages->Beep();
        MsgBox(L"No se ha especificado una impresora.", BoxStyle::Critical, kTitle);
        return false;
    }
    // The names differ when PrinterFor has fallen back on the current printer, and the user is
    // told before anything is sent there.
    if (printer->name != m_choices.printer) {
        MsgBox(L"Se utilizará la impresora del sistema.", BoxStyle::Information, kTitle);
    }
    m_oImpresora = *printer;
    m_state.lastPrinter = printer->name;
    return true;
}

bool PrintRun::PrintCopies() {
    const bool ready = kRoutine.Step(30, [&] {
        // A direct run shows no window and leaves m_progress empty, which is why PrintDrawnCopy
        // tests it before each use.
        if (!m_settings.m_bDirectoImpresora)
            m_progress.emplace(m_report, m_state).ShowPrinting(m_oImpresora.name);
        g_platform.queue->Run();
    });
    if (!ready) return false;

    // Copies are made here and not asked of the driver: three drawn copies are up to three jobs.
    for (int copy = 1; copy <= m_copies && !m_state.g_bCancelarImpresion; ++copy) {
        if (!(m_choices.textMode ? PrintTextCopy() : PrintDrawnCopy())) return false;
    }
    return true;
}

bool PrintRun::IsWide() const {
    // With automatic paper a longest line of 140 columns stays upright and one of 141 is wide. The
    // other papers ignore the length of the lines.
    return m_settings.m_lTipoPapel == vbPapel15Pulgadas ||
           (m_settings.m_lTipoPapel == vbPapelAutomatico && m_report->MaxLinea() > kWidestUprightLine);
}

// The paper is chosen before the job starts: drivers do not change it on a sheet that is begun.
DeviceSettings PrintRun::SettingsOfDevice() const {
    DeviceSettings device;
    if (IsWide()) device.paper = DeviceSettings::Paper::Letter;
    if (m_settings.m_lTipoPapel == vbPapelOficio) device.paper = DeviceSettings::Paper::Legal;
    // A wide report is turned on its side even when its own orientation is vertical.
    device.landscape = IsWide() || m_settings.m_lOrientacion != vbPapelVertical;
    device.colour = m_settings.m_bColor;
    device.duplex = m_duplex;
    return device;
}

bool PrintRun::PrintDrawnCopy() {
    std::unique_ptr<DrawnJob> job;
    const auto open = [&] { job = g_platform.printers->OpenDrawn(m_oImpresora.name, SettingsOfDevice()); };
    if (!kRoutine.Step(40, open)) return false;
    DrawnRenderer renderer(*m_report, *job, IsWide());
    const std::wstring name =
        m_settings.m_sReporteNombre.empty() ? kDefaultTitle : ToWide(m_settings.m_sReporteNombre);

    // The job starts with its first sheet, so that a copy without pages ejects no paper.
    bool started = false;
    for (int32_t page = m_firstPage; page <= m_lastPage; ++page) {
        // Running the queue before the test lets a waiting click on Cancel stop the run ahead of
        // this page; the second run comes after the new page number is set.
        g_platform.queue->Run();
        // Leaves the loop without returning, so that a job already started is still ended below.
        if (m_state.g_bCancelarImpresion) break;
        if (m_progress) m_progress->SetPage(page);
        g_platform.queue->Run();

        m_report->Pagina_Pos = page;
        if (m_report->Pages().Body(page).empty()) continue;
        // The exchange gives the old value, so StartJob is called once, at the first page with
        // text. If pages 1 and 2 are empty, the job starts with page 3.
        if (!std::exchange(started, true) && !StartJob(*job, name)) return false;
        if (!StartPage(*job) || !renderer.ImprimePagina(page) || !EndPage(*job)) return false;
    }
    return !started || EndJob(*job);
}

bool PrintRun::PrintTextCopy() {
    RawJobs jobs(m_oImpresora.name);
    const PrinterTable& models = m_state.models;
    // A model name that is not in the table selects row 1.
    TextRenderer renderer(*m_report, models.g_aImpresorasTexto[models.LastRowNamed(m_choices.model)], jobs,
                          EscapeCodes::Sent);
    if (!jobs.Open() || !renderer.SendLineSpacing()) return false;

    // The page advances only at the foot of the loop, so that Yes can send the same page again.
    for (int32_t page = m_firstPage; page <= m_lastPage;) {
        if (!renderer.ImprimePagina(page)) return false;
        if (m_settings.m_bVerificarImpresion && !m_verified) {
            // Nothing comes out of the printer until the job is closed.
            if (!jobs.Close() || !jobs.Open()) return false;
            const Answer answer = MsgBox(L"Verifique la Impresión\r\n¿Repetimos?",
                                         BoxStyle::YesNoCancelQuestion, L"Reimprimir");
            if (answer == Answer::Yes) continue;
            if (answer != Answer::No) break;
            // After No, the question comes back on the next page only if each page is to be
            // verified. Otherwise m_verified stays set for the rest of the run, later copies
            // included.
            m_verified = !m_settings.m_bVerificarCadaPagina;
        }
        ++page;
    }
    return jobs.Close();
}

}  // namespace velmora
