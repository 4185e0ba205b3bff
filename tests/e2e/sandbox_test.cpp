// The ground that the other tests stand on: were it to answer wrongly, they could pass without meaning to.
#include <gtest/gtest-spi.h>
#include <windows.h>

#include "e2e/support/e2e_test.h"

namespace velmora::e2e {
namespace {

using Sandbox = WindowsTest;

TEST_F(Sandbox, RunsProgramsOfBothSidesInAnyLocale) {
    WriteWholeFile(L"año.txt", "uno");
    EXPECT_EQ(OutputOf("cat año.txt"), "uno");
    EXPECT_EQ(RunOnLinux("exit 3").status, 3);
    EXPECT_THROW(OutputOf("no-such-reader"), std::runtime_error);
    EXPECT_EQ(OutputOf("printf $LC_ALL"), DecimalComma() ? "es_ES.UTF-8" : "es_MX.UTF-8");

    // The trailing underscore joins two lines of VBScript into one statement. The variable tells
    // the bitness of the script host itself, so on the same Windows it must read x86 in one host
    // and AMD64 in the other.
    const auto script =
        LR"(WScript.Echo CreateObject("WScript.Shell").ExpandEnvironmentStrings( _
                                "%PROCESSOR_ARCHITECTURE%"))";
    EXPECT_EQ(RunScript(script, Arch::x86).output, "x86\r\n");
    EXPECT_EQ(RunScript(script, Arch::x64).output, "AMD64\r\n");
}

TEST_F(Sandbox, AnswersExpectedBoxesAndFailsOnOthers) {
    boxes.Expect(L"otra vez", IDRETRY);
    EXPECT_EQ(MessageBoxW(nullptr, L"¿Probar otra vez?", L"Aviso", MB_RETRYCANCEL), IDRETRY);
    EXPECT_THAT(boxes.Seen().at(0).buttons, ElementsAre(IDRETRY, IDCANCEL));
    // The macro lets its statement use no local variables and no members of the fixture, hence the
    // bare literals. Its second argument has to be part of the failure's text.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(MessageBoxW(nullptr, L"Sorpresa", L"Aviso", MB_YESNO), "Sorpresa");
}

TEST_F(Sandbox, DeliversKeysAndClicksToAModalDialog) {
    wchar_t file[MAX_PATH]{};
    OPENFILENAMEW record{};
    record.lStructSize = sizeof record;
    record.lpstrFile = file;
    record.nMaxFile = MAX_PATH;
    record.lpstrTitle = L"Elegir";
    // GetSaveFileNameW does not return until the dialog closes, so the user has to be at work
    // before the call.
    Meanwhile user([] {
        const HWND dialog = WaitForWindow(L"Elegir");
        Type(L"añ");
        Press('O', VK_SHIFT);
        // Keys reach the edit field some time after they are sent. A click before then could save
        // a shorter name.
        WaitUntil("the name", [&] { return TextOf(FocusIn(dialog)) == L"añO"; });
        Screenshot("dialog.png");
        Click(GetDlgItem(dialog, IDOK));
        WaitUntilGone(dialog);
    });
    EXPECT_TRUE(GetSaveFileNameW(&record));
    EXPECT_EQ(file, FullPath(L"añO"));
}

TEST_F(Sandbox, KeepsPrintJobs) {
    PrintJobs spool;
    const UniqueDc page(CreateDCW(nullptr, kDefaultPrinter, nullptr, nullptr));
    const DOCINFOW drawn{sizeof drawn, L"Dibujado", nullptr, nullptr, 0};
    StartDocW(page.Get(), &drawn);
    StartPage(page.Get());
    TextOutW(page.Get(), 300, 300, L"Saldo", 5);
    EndPage(page.Get());
    EndDoc(page.Get());

    std::wstring name = kOtherPrinter, title = L"Crudo", type = L"RAW";
    // The length is given because the third byte is zero: ESC, @, NUL, A4, CR, LF and FF make
    // seven, and without it the string would end after two.
    std::string bytes("\x1B@\0\xA4\r\n\f", 7);
    DOC_INFO_1W raw{title.data(), nullptr, type.data()};
    HANDLE printer = nullptr;
    DWORD written = 0;
    ASSERT_TRUE(OpenPrinterW(name.data(), &printer, nullptr));
    StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&raw));
    WritePrinter(printer, bytes.data(), bytes.size(), &written);
    EndDocPrinter(printer);
    ClosePrinter(printer);

    const auto jobs = spool.Take();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_THAT(OutputOf("ps2pdf " + jobs[0].file + " - | pdftotext - -"), HasSubstr("Saldo"));
    EXPECT_EQ(jobs[1].printer, kOtherPrinter);
    EXPECT_EQ(jobs[1].title, "Crudo");
    EXPECT_EQ(jobs[1].bytes, bytes);
    EXPECT_TRUE(spool.Take().empty());
}

}  // namespace
}  // namespace velmora::e2e
