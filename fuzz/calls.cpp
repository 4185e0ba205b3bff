// Sequences of the control's calls. Any of them may arrive inside a yield or while a message box is open, as
// may the user's closing of the preview and the host's release of the control.
#include <algorithm>
#include <array>
#include <memory>

#include "common/code_page.h"
#include "input.h"
#include "support/host_field.h"
#include "support/hosted_control.h"
#include "targets.h"

namespace velmora::fuzz {
namespace {

constexpr int kMostCalls = 150;
constexpr int kDeepestNesting = 3;
// RepiteImpresion doubles the page, which is no fault but would soon fill the memory.
constexpr size_t kLongestRepeatedPage = 20000;
constexpr int kMostLineFeeds = 12;
// Near the longest line whose automatic paper the preview can still measure. It takes time, so it is written
// only where it counts, and once a report.
constexpr int32_t kLongLine = 25'360'000;
constexpr int32_t kShortestLongLine = kLongLine + INT16_MIN;
// Every later call may pass over that line, an export or a search more than once: these are enough, and more
// would take a run past the fuzzer's time limit.
constexpr int kCallsAfterALongLine = 8;

bool IsAutomaticPaper(const Document& report) {
    const int32_t paper = report.settings.m_lTipoPapel;
    return paper == vbPapelAutomatico || paper == vbPapelAutomaticoNoLandScape;
}

PictureBox Box(Input& in) {
    return {in.Raw<float>(), static_cast<float>(in.Number()), in.Raw<float>(),
            static_cast<float>(in.Number())};
}

// The order in which a call's arguments are taken is the compiler's, so they are taken before it.
struct Arguments {
    explicit Arguments(Input& input) : in(input), a(in.Number()), b(in.Number()), flags(in.Byte()) {}

    bool Flag(int bit) const { return flags >> bit & 1; }

    Input& in;
    int16_t a, b;
    uint8_t flags;
};

using Call = void (*)(Paginor&, Arguments&);

// clang-format off
constexpr auto kCalls = std::to_array<Call>({
    [](Paginor& c, Arguments& x) { c.Inicializa(x.Flag(0), x.Flag(1), x.Flag(2)); },
    [](Paginor& c, Arguments& x) { c.PrnLf(x.in.Text(), x.a, x.b, x.flags % 5); },
    [](Paginor& c, Arguments&) { c.FF(); },
    [](Paginor& c, Arguments&) { c.EndDoc(); },
    [](Paginor& c, Arguments& x) { c.OnCommand(x.flags % 13); },
    [](Paginor& c, Arguments& x) { c.OnCommand(vbCommand_Unload + x.flags % 5); },
    [](Paginor& c, Arguments&) { c.show(); },
    [](Paginor& c, Arguments& x) { c.Prn(x.in.Text(), x.a, x.b, x.flags % 5, x.Flag(7)); },
    [](Paginor& c, Arguments& x) { c.LF(x.a %= kMostLineFeeds); },
    [](Paginor& c, Arguments& x) { c.PrnNum(x.in.Value(), {x.a, x.b, x.Flag(0), x.Flag(1)}); },
    [](Paginor& c, Arguments& x) { c.InsertaCodigo(x.a); },
    [](Paginor& c, Arguments& x) { c.Font(x.in.Text(), x.a); },
    [](Paginor& c, Arguments&) { c.FontReset(); },
    [](Paginor& c, Arguments&) { if (c.Report()->CurrentPage().size() < kLongestRepeatedPage) c.RepiteImpresion(); },
    [](Paginor& c, Arguments& x) { c.SetCancelar(x.Flag(0)); },
    [](Paginor& c, Arguments& x) { c.SetPagina_Pos(x.in.Raw<int32_t>()); },
    [](Paginor& c, Arguments& x) { c.SetReporte_PaginaNo(x.in.Raw<int32_t>()); },
    [](Paginor& c, Arguments& x) { c.ConfigurarPagina(x.a, x.b, x.flags % 6, x.flags / 6 % 4 - 1, x.in.Number()); },
    [](Paginor& c, Arguments& x) { c.ConfigurarImpresion(x.Flag(0), x.Flag(1), x.Flag(2), x.Flag(3)); },
    [](Paginor& c, Arguments& x) { c.ConfigurarEncabezado(x.flags % 5); },
    [](Paginor& c, Arguments&) { c.ConfigurarDirectoArchivo(); },
    [](Paginor& c, Arguments& x) { c.ConfigurarDirectoImpresora(x.Flag(0), x.Flag(1) ? L"Matriz" : L"", L""); },
    [](Paginor& c, Arguments& x) { c.Encabezado(x.in.Text(), x.flags % 4, x.a, x.b); },
    [](Paginor& c, Arguments&) { c.Encabezado_Borrar(); },
    [](Paginor& c, Arguments& x) { c.Encabezado_RFC(x.in.Text()); },
    [](Paginor& c, Arguments& x) { c.PiePagina(x.in.Text(), x.flags % 22); },
    [](Paginor& c, Arguments& x) { c.Reporte_Nombre(x.in.Text()); },
    [](Paginor& c, Arguments& x) { c.Reporte_Rango(x.in.Text(), x.a); },
    [](Paginor& c, Arguments& x) { c.SetLeyendaCopias(x.in.Text()); },
    [](Paginor& c, Arguments& x) { c.ExcelColWidth(x.in.Text()); },
    [](Paginor& c, Arguments& x) { c.InsertaImagenArchivo(L"a.bmp", Box(x.in), x.Flag(0), x.Flag(1)); },
    [](Paginor& c, Arguments& x) { c.SetLogotipo(L"a.bmp|" + ToWide(x.in.Text())), c.SetLogotipoImprime(true); },
    [](Paginor& c, Arguments&) { c.InsertaLogotipo(); },
    [](Paginor& c, Arguments&) { c.ImagenRepetida_Borrar(); },
    [](Paginor& c, Arguments& x) { c.LetZoom(x.in.Value()); },
    [](Paginor& c, Arguments& x) { c.SetZoom(x.in.Value()); },
    [](Paginor& c, Arguments& x) { c.SetZoom(std::make_shared<HostField>(x.in.Value())); },
    [](Paginor& c, Arguments& x) {
        int16_t width = 0;
        if (IsAutomaticPaper(*c.Report()) && c.Report()->MaxLinea() < kShortestLongLine)
            c.Prn(std::string(kLongLine + x.a, 'x'), width, x.b, vbNone, false);
    },
    [](Paginor& c, Arguments&) { c.PreviewDraw(); },
    [](Paginor& c, Arguments& x) { auto page = x.in.Raw<int32_t>(); c.PreviewPagina(page); },
    [](Paginor& c, Arguments& x) { c.Preview_PaginaNo(x.in.Raw<int32_t>()); },
    [](Paginor& c, Arguments&) { c.SetScrollBar(); },
    [](Paginor& c, Arguments&) { c.SetFocus(); },
    [](Paginor& c, Arguments&) { c.SAVE_PDF(L"out"); },
});
// clang-format on

class Host {
public:
    Host(FakePlatform& platform, std::string_view bytes) : m_platform(platform), m_input(bytes) {
        AcceptDialogs(platform, "a");
        platform.pictures.Add(L"a.bmp", 4, 2);
        platform.messages.whileOpen = [this] {
            const auto& box = m_platform.messages.boxes.back();
            const bool question =
                box.style == BoxStyle::YesNoInformation || box.style == BoxStyle::YesNoQuestion;
            Interrupt();
            if (question && m_input.Flag()) m_platform.messages.answers = {Answer::Yes};
        };
        AwaitYield();
    }

    ~Host() {
        m_platform.messages.whileOpen = {};
        m_platform.queue.waiting.clear();
        m_calls = kMostCalls;
        CloseWindows();
    }

    void Run() {
        while (HasCalls()) Act();
    }

private:
    bool HasCalls() const { return !m_input.AtEnd() && m_calls < kMostCalls; }

    void AwaitYield() {
        m_platform.queue.waiting.push_back([this] {
            AwaitYield();
            Interrupt();
        });
    }

    // One time in four something happens meanwhile.
    void Interrupt() {
        if (m_depth == kDeepestNesting) return;
        ++m_depth;
        while (HasCalls() && m_input.Byte() % 4 == 3) Act();
        --m_depth;
    }

    void CloseWindows() {
        if (m_platform.previewWindows.IsOpen()) m_platform.previewWindows.Window().User()->UnloadThis();
    }

    void Act() {
        ++m_calls;
        const size_t choice = m_input.Byte() % (kCalls.size() + 3);
        if (choice == kCalls.size()) return CloseWindows();
        if (choice == kCalls.size() + 1) return m_controls[m_current].reset();
        if (choice == kCalls.size() + 2) return static_cast<void>(m_current ^= 1);

        auto& slot = m_controls[m_current];
        if (!slot) {
            slot = std::make_shared<HostedControl>();
            slot->control.ConfigurarEmpresa("EMPRESA");
            slot->onUnload = [this] { Interrupt(); };
        }
        // As COM does for the length of a call.
        const auto held = slot;
        Arguments arguments(m_input);
        kCalls[choice](held->control, arguments);
        if (!m_longLine && held->control.Report()->MaxLinea() >= kShortestLongLine) {
            m_longLine = true;
            m_calls = std::max(m_calls, kMostCalls - kCallsAfterALongLine);
        }
    }

    FakePlatform& m_platform;
    Input m_input;
    int m_calls = 0;
    int m_depth = 0;
    bool m_longLine = false;
    size_t m_current = 0;
    std::array<std::shared_ptr<HostedControl>, 2> m_controls;
};

}  // namespace

void Calls(FakePlatform& platform, std::string_view bytes) {
    Host(platform, bytes).Run();
}

}  // namespace velmora::fuzz
