// A host that runs for long, on several threads, or out of memory.
#include "common/code_page.h"
#include "e2e/support/e2e_test.h"
#include "velmora_printer.h"

namespace velmora::e2e {
namespace {

struct Holdings {
    int gdi = GdiObjects();
    int user = UserObjects();
    int handles = KernelHandles();
    int blocks = HeapBlocks();
};

// What leaks once a round shows; the system's own caches may take a few.
void ExpectNoLeakSince(const Holdings& before, int rounds) {
    const Holdings after;
    EXPECT_LT(after.gdi - before.gdi, rounds);
    EXPECT_LT(after.user - before.user, rounds);
    EXPECT_LT(after.handles - before.handles, rounds);
    EXPECT_LT(after.blocks - before.blocks, rounds);
}

// Writes a ledger, exports it and saves it. With the preview it also turns a page, reopens the report and
// closes the window.
void WorkThroughAReport(Control& control, const std::wstring& name, int pages, bool preview = true) {
    WriteLedger(control, {.pages = pages, .logo = "", .preview = preview, .configure = [&] {
                              control.Call("Reporte_Nombre", name);
                              control.Call("ConfigurarImpresion", false, false, /*date*/ false);
                              control.Call("InsertaImagenArchivo", L"photo.jpg", 12, 3);
                          }});
    EXPECT_TRUE(control.Call("SAVE_PDF", name + L".pdf").Bool());
    EXPECT_TRUE(control.Call("ArchivoGrabar", name).Bool());
    if (!preview) return;

    control.Call("OnCommand", vbCommand_Preview_NextPage);
    EXPECT_EQ(control.Get("Pagina_Pos").Int(), 2);
    EXPECT_TRUE(control.Call("ArchivoLeer", name).Bool());
    EXPECT_EQ(control.Call("Pagina_Contador").Int(), pages);
    const int unloads = control.unloads;
    Close(WaitForWindow(name));
    EXPECT_EQ(control.unloads, unloads + 1);
}

class Endurance : public ControlTest {
protected:
    Endurance() { MakePicture("photo.jpg"); }
};

TEST_F(Endurance, TheCountersSeeALeak) {
    const Holdings before;
    const UniqueFont font(CreateFontW(9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"));
    const HMENU menu = CreateMenu();
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    const std::vector<std::string> texts(1000, std::string(100, 'x'));
    const Holdings after;
    EXPECT_GT(after.gdi, before.gdi);
    EXPECT_GT(after.user, before.user);
    EXPECT_GT(after.handles, before.handles);
    EXPECT_GT(after.blocks, before.blocks + 900);
    DestroyMenu(menu);
    CloseHandle(event);
}

TEST_F(Endurance, ManyReportsInARowLeakNothing) {
    constexpr int kRounds = 15;
    boxes.Expect(L"¿Desea generar una predeterminada?", IDYES);
    PrintJobs spool;
    const auto round = [&] {
        WorkThroughAReport(control, L"KEPT", 2);
        Control passing;
        WriteLedger(passing, {.pages = 2, .logo = "", .configure = [&] {
                                  passing.Call("ConfigurarDirectoImpresora", false, kDefaultPrinter, L"");
                                  passing.Call("InsertaImagenArchivo", L"photo.jpg", 12, 3);
                              }});
    };
    for (int i = 0; i < 3; ++i) round();
    const Holdings before;
    for (int i = 0; i < kRounds; ++i) round();
    ExpectNoLeakSince(before, kRounds);
    EXPECT_EQ(spool.Take().size(), kRounds + 3u);
}

TEST_F(Endurance, ControlsOnTwoThreadsLeakNothingAndDoNotDisturbEachOther) {
    constexpr int kRounds = 10;
    const auto text = [](const std::string& name) {
        return OutputOf("pdftotext -layout " + name + ".pdf -");
    };
    WorkThroughAReport(control, L"NORTE", 2);
    WorkThroughAReport(control, L"SUR", 3);
    const std::string north = text("NORTE"), south = text("SUR");

    const auto onNewThreads = [&](int rounds) {
        const auto work = [&](const std::wstring& name, int pages, bool preview) {
            OleInitialize(nullptr);
            for (int i = 0; i < rounds; ++i) {
                Control own;
                WorkThroughAReport(own, name, pages, preview);
                CopyFileW((name + L".pdf").c_str(), (name + std::to_wstring(i) + L".pdf").c_str(), FALSE);
            }
            OleUninitialize();
        };
        // Only one shows the preview: Wine's edit boxes share a cache of font tables that two threads can
        // break.
        const Meanwhile first([&] { work(L"NORTE", 2, true); });
        const Meanwhile second([&] { work(L"SUR", 3, false); });
    };
    onNewThreads(2);
    const Holdings before;
    onNewThreads(kRounds);
    ExpectNoLeakSince(before, 2 * kRounds);
    for (int i = 0; i < kRounds; ++i) {
        EXPECT_EQ(text("NORTE" + std::to_string(i)), north);
        EXPECT_EQ(text("SUR" + std::to_string(i)), south);
    }
}

// Only a 32-bit host's address space can be used up.
#ifndef _WIN64

// Takes all the address space that is left, and gives it back when a message box has appeared, which it then
// answers with Retry. It stands in for MessageBoxes, whose thread would need memory too.
class Famine : Pinned {
public:
    Famine() {
        s_current = this;
        m_regions.reserve(0x10000);
        m_timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK { s_current->Look(); });
        for (size_t size = 1 << 30; size >= 1 << 16; size /= 2) {
            while (void* region = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS))
                m_regions.push_back(region);
        }
    }
    ~Famine() {
        End();
        KillTimer(nullptr, m_timer);
    }

    void End() {
        for (void* region : m_regions) VirtualFree(region, 0, MEM_RELEASE);
        m_regions.clear();
    }

    std::wstring boxTitle;

private:
    void Look() {
        const HWND box = FindWindowW(L"#32770", nullptr);
        if (!box || !IsWindowVisible(box)) return;
        End();
        boxTitle = TextOf(box);
        PostMessageW(box, WM_COMMAND, IDRETRY, 0);
    }

    static inline Famine* s_current;
    std::vector<void*> m_regions;
    UINT_PTR m_timer;
};

TEST(OutOfMemory, IsAnErrorInTheLoggersBoxAndRetryLosesNoLine) {
    constexpr int kMostLines = 200'000;
    Control control;
    control.Call("ConfigurarEmpresa", L"EMPRESA", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarDirectoArchivo");
    // Through the virtual table, so that the host's side of a call needs no memory.
    ComPtr<_Paginor> paginor;
    control.Dispatch()->QueryInterface(IID__Paginor, reinterpret_cast<void**>(paginor.Put()));
    const Value filler = L"#" + std::wstring(110, L'x');

    int lines = 0;
    for (int time = 0; time < 2; ++time) {
        Famine famine;
        for (; famine.boxTitle.empty() && lines < kMostLines; ++lines) {
            paginor->Prn(filler.bstrVal, nullptr, nullptr, nullptr, nullptr);
            paginor->LF(nullptr);
        }
        famine.End();
        ASSERT_EQ(famine.boxTitle, L"VelmoraPrinter  7");
    }
    control.Call("EndDoc");
    ASSERT_TRUE(control.Call("SAVE_PDF", L"famine.pdf").Bool());
    EXPECT_EQ(std::stoi(OutputOf("pdftotext famine.pdf - | grep -c '^#x\\{110\\}$'")), lines);
}

#endif

}  // namespace
}  // namespace velmora::e2e
