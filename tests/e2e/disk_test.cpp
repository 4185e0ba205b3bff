// Saving, exporting and reading on a disk that fills: the sandbox's small disk S:, which a test fills with a
// file of its own and frees by deleting it. The same disk is also reached as the folder of Z: that it is
// mounted on, as a USB stick under /media is: a disk of its own that is no drive.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/code_page.h"
#include "e2e/support/e2e_test.h"
#include "velmora_printer.h"

namespace velmora::e2e {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;

constexpr const wchar_t* kDisk = L"S:\\";
constexpr const wchar_t* kFillerName = L"relleno";
constexpr const wchar_t* kFiller = L"S:\\relleno";
// Where the files go. A folder, because the system lists no entry at all in an empty root folder.
constexpr const wchar_t* kFolder = L"S:\\informes\\";
// What the writers gather before they write.
constexpr size_t kBuffer = 256 * 1024;
// One block of the disk: a write then stores part of its bytes before the disk is full, which some systems
// report otherwise than a write that stores none.
constexpr uint64_t kBlock = 4096;
// Large enough that every file made from it is longer than a block.
constexpr int kPages = 40;

// The files that a test left, the filler apart.
std::vector<std::wstring> NamesIn(const fs::path& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != kFillerName)
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

// The moment of writing is the only thing that may differ between two exports of one report.
std::string WithoutCreationDate(std::string pdf) {
    constexpr std::string_view kDate = "/CreationDate (D:";
    const size_t at = pdf.find(kDate);
    if (at != std::string::npos) pdf.replace(at + kDate.size(), 14, 14, '0');
    return pdf;
}

class SmallDisk : public ControlTest {
protected:
    void SetUp() override {
        ULARGE_INTEGER size{};
        ASSERT_TRUE(GetDiskFreeSpaceExW(kDisk, nullptr, &size, nullptr))
            << "the sandbox made no small disk S:, which needs root";
        ASSERT_LE(size.QuadPart, 16u << 20) << "S: is not the sandbox's small disk";
        ASSERT_TRUE(_wgetenv(L"VELMORA_DISK")) << "the sandbox names no folder for S:";
        fs::remove(kFiller);
        fs::remove_all(kFolder);
        fs::create_directory(kFolder);
    }

    void TearDown() override {
        if (!m_temporaryFolder.empty()) SetEnvironmentVariableW(L"TEMP", m_temporaryFolder.c_str());
        ControlTest::TearDown();
    }

    // The folder of Z: on which the small disk is mounted, with its final "\".
    static std::wstring MountedFolder() {
        std::wstring path = L"Z:" + std::wstring(_wgetenv(L"VELMORA_DISK")) + L"/";
        std::ranges::replace(path, L'/', L'\\');
        return path;
    }

    // The writers are to tell a full disk in a folder of a drive and in the root of a disk of its own alike.
    static std::vector<std::wstring> Folders() { return {kFolder, MountedFolder()}; }

    // Leaves that many bytes free.
    static void Fill(uint64_t room) {
        ULARGE_INTEGER free{};
        ASSERT_TRUE(GetDiskFreeSpaceExW(kDisk, &free, nullptr, nullptr));
        ASSERT_GE(free.QuadPart, room);
        WriteWholeFile(kFiller, std::string(free.QuadPart - room, 'x'));
    }

    void SetTemporaryFolder(const std::wstring& folder) {
        if (m_temporaryFolder.empty()) m_temporaryFolder = _wgetenv(L"TEMP");
        SetEnvironmentVariableW(L"TEMP", folder.c_str());
    }

    // Through the real save dialog.
    void Command(int command, const std::wstring& file) {
        Meanwhile user([&] { AnswerSaveDialog(file); });
        control.Call("OnCommand", command);
    }

private:
    std::wstring m_temporaryFolder;
};

// The disk fills in the first write, in one in the middle, and in the last, made as the file is closed; each
// but the first stores part of its bytes. The user frees room and presses Retry.
TEST_F(SmallDisk, ARetriedPdfIsTheOneThatHadRoom) {
    WriteLedger(control, {.pages = 150});
    ASSERT_TRUE(control.Call("SAVE_PDF", FullPath(L"con espacio.pdf")).Bool());
    const std::string withRoom = ReadWholeFile("con espacio.pdf");
    ASSERT_GT(withRoom.size(), 2 * kBuffer) << "the first write would not be the one that fails";

    for (const std::wstring& folder : Folders()) {
        const std::wstring file = folder + L"mayor.pdf";
        for (const uint64_t room :
             std::initializer_list<uint64_t>{0, kBuffer + kBuffer / 2, withRoom.size() - 1000}) {
            SCOPED_TRACE(ToUtf8(file) + " with room for " + std::to_string(room));
            Fill(room);
            boxes.Expect(L"Disco lleno: " + file, IDRETRY, [&] {
                if (room > kBuffer)
                    Screenshot(folder == kFolder ? "disco lleno.png" : "disco lleno en Z.png");
                fs::remove(kFiller);
            });
            EXPECT_TRUE(control.Call("SAVE_PDF", file).Bool());
            EXPECT_THAT(boxes.Seen().back().title, EndsWith(L"  61"));

            const std::string retried = ReadWholeFile(file);
            EXPECT_EQ(retried.size(), withRoom.size());
            EXPECT_TRUE(WithoutCreationDate(retried) == WithoutCreationDate(withRoom));
            EXPECT_THAT(NamesIn(folder), ElementsAre(L"mayor.pdf"));
            WriteWholeFile("reintentado.pdf", retried);
            EXPECT_EQ(RunOnLinux("qpdf --check reintentado.pdf").status, 0);
            fs::remove(file);
        }
    }
}

TEST_F(SmallDisk, AFailedExportKeepsTheOlderFileAndLeavesNoOther) {
    WriteLedger(control, {.pages = kPages});
    const struct {
        std::wstring name;
        std::function<void(const std::wstring&)> write;
    } exports[] = {
        {L"mayor.pdf", [&](auto& file) { EXPECT_FALSE(control.Call("SAVE_PDF", file).Bool()); }},
        {L"vista.pdf", [&](auto& file) { Command(vbExportar_PDF, file); }},
        {L"mayor.vmr", [&](auto& file) { EXPECT_FALSE(control.Call("ArchivoGrabar", file).Bool()); }},
        {L"mayor.xls", [&](auto& file) { Command(vbExportar_XLS, file); }},
        {L"mayor.csv", [&](auto& file) { Command(vbExportar_CSV, file); }},
        {L"mayor.txt", [&](auto& file) { Command(vbExportar_Txt, file); }},
        {L"mayor.prn", [&](auto& file) { Command(vbExportar_Prn, file); }},
    };
    for (const std::wstring& folder : Folders()) {
        for (const auto& [name, write] : exports) {
            const std::wstring file = folder + name;
            SCOPED_TRACE(ToUtf8(file));
            WriteWholeFile(file, "the earlier one");
            Fill(kBlock);
            // Only the first text export finds no PRINTER.CFG.
            if (name.ends_with(L".txt") && folder == kFolder)
                boxes.Expect(L"¿Desea generar una predeterminada?", IDYES);
            boxes.Expect(L"Disco lleno: " + file, IDCANCEL);
            write(file);
            EXPECT_THAT(boxes.Seen().back().text, EndsWith(L"Disco lleno: " + file));
            EXPECT_THAT(boxes.Seen().back().title, EndsWith(L"  61"));
            EXPECT_EQ(ReadWholeFile(file), "the earlier one");
            EXPECT_THAT(NamesIn(folder), ElementsAre(name));
            fs::remove(kFiller);
            fs::remove(file);
        }
    }
}

TEST_F(SmallDisk, TheEmailCommandLeavesNoEmptyPdfInAFullTemporaryFolder) {
    WriteLedger(control, {.pages = kPages});
    PutSetting(L"MAIL_CONFIG", L"0|1");
    for (const std::wstring& folder : Folders()) {
        SCOPED_TRACE(ToUtf8(folder));
        SetTemporaryFolder(folder);
        Fill(kBlock);
        boxes.Expect(L"Disco lleno: " + folder + L"LIBRO MAYOR.pdf", IDCANCEL);
        control.Call("OnCommand", vbCommand_Email);
        EXPECT_THAT(boxes.Seen().back().title, EndsWith(L"  61"));
        EXPECT_THAT(NamesIn(folder), ElementsAre());
        fs::remove(kFiller);
    }
}

// The working files of a read go to the temporary folder, which the user never chose.
TEST_F(SmallDisk, AReadThatCannotMakeItsWorkingFilesNamesTheReportAndKeepsTheOneHeld) {
    WriteLedger(control, {.pages = kPages});
    const std::wstring report = FullPath(L"mayor.vmr");
    ASSERT_TRUE(control.Call("ArchivoGrabar", report).Bool());
    WriteLedger(control, {.pages = 1});

    const std::wstring missing = FullPath(L"falta") + L"\\";
    const struct {
        std::wstring folder;
        std::wstring description;
        std::wstring number;
    } cases[] = {
        {kFolder, L"Disco lleno: ", L"  61"},
        {MountedFolder(), L"Disco lleno: ", L"  61"},
        {missing, L"No se ha encontrado la ruta de acceso: ", L"  76"},
    };
    for (const auto& [folder, description, number] : cases) {
        SetTemporaryFolder(folder);
        const bool full = folder != missing;
        if (full) Fill(kBlock);
        const std::wstring text =
            description + report + L" (no se pudo escribir en la carpeta temporal " + folder + L")";
        boxes.Expect(text, IDCANCEL, [&] {
            if (folder == kFolder) Screenshot("carpeta temporal llena.png");
        });
        EXPECT_FALSE(control.Call("ArchivoLeer", report).Bool());
        EXPECT_THAT(boxes.Seen().back().text, EndsWith(text));
        EXPECT_THAT(boxes.Seen().back().title, EndsWith(number));
        EXPECT_EQ(control.Call("Pagina_Contador").Int(), 1);
        if (full) {
            EXPECT_THAT(NamesIn(folder), ElementsAre());
        }
        fs::remove(kFiller);
    }

    SetTemporaryFolder(MountedFolder());
    EXPECT_TRUE(control.Call("ArchivoLeer", report).Bool());
    EXPECT_EQ(control.Call("Pagina_Contador").Int(), kPages);
    EXPECT_THAT(NamesIn(MountedFolder()), ElementsAre());
}

}  // namespace
}  // namespace velmora::e2e
