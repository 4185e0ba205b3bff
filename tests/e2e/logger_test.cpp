// What the user sees, and what the log keeps, when a step of the control fails.
#include <regex>

#include "common/code_page.h"
#include "e2e/support/e2e_test.h"

namespace velmora::e2e {
namespace {

using Logger = ControlTest;

// With "<now>" for each date and time, in the locale's general form as it comes: one or two digits for the
// day, the month and the hour, and whatever follows the minutes (seconds, a.m. or p.m.). At midnight to the
// second the general form is the date alone.
std::wstring Log() {
    const std::regex now(R"(\d{1,2}/\d{1,2}/\d{4}( \d{1,2}:\d\d[^\r]*)?)");
    return ToWide(std::regex_replace(ReadWholeFile(kErrorLog), now, "<now>"));
}

TEST_F(Logger, AppendsABlockAndShowsABoxForEveryAttempt) {
    control.Put("LeyendaCopias", L"ORIGINAL|COPIA");
    boxes.Expect(L"LeyendaCopias", IDRETRY);
    boxes.Expect(L"LeyendaCopias", IDCANCEL);
    control.Put("LeyendaCopias", L"sin barra");

    const Box box = boxes.Seen().at(0);
    EXPECT_EQ(box.title, L"VelmoraPrinter  5");
    EXPECT_EQ(box.text,
              L"Módulo PAGINOR.Let LeyendaCopias.10\r\nArgumento o llamada a procedimiento no válida");
    EXPECT_THAT(box.buttons, ElementsAre(IDRETRY, IDCANCEL));
    const std::wstring block =
        L"Creado en  : <now>\r\n"
        L"Source     : VelmoraPrinter\r\n"
        L"Generado en: Modulo:PAGINOR  ->Rutina:Let LeyendaCopias  ->Linea:10\r\n"
        L"Descripción: 5  Argumento o llamada a procedimiento no válida\r\n"
        L"\r\n";
    EXPECT_EQ(Log(), block + block);
    EXPECT_EQ(control.Get("LeyendaCopias").Text(), L"ORIGINAL|COPIA");
}

TEST_F(Logger, CancelGivesTheDefaultAndRetrySucceedsOnceTheCauseIsGone) {
    WriteLedger(control, {.pages = 2});
    const std::wstring path = FullPath(L"nueva\\mayor.pdf");

    boxes.Expect(L"Módulo ", IDCANCEL);
    EXPECT_FALSE(control.Call("SAVE_PDF", path).Bool());

    boxes.Expect(L"Módulo ", IDRETRY, [] { std::filesystem::create_directory("nueva"); });
    EXPECT_TRUE(control.Call("SAVE_PDF", path).Bool());
    EXPECT_EQ(OutputOf("pdftotext nueva/mayor.pdf - | grep -o 'TOTAL PAGINA .'"),
              "TOTAL PAGINA 1\nTOTAL PAGINA 2\n");
}

TEST_F(Logger, ShowsTheBoxWhenTheLogCannotBeWritten) {
    std::filesystem::create_directory(kErrorLog);
    boxes.Expect(L"Módulo PAGINOR.PiePagina.", IDCANCEL);
    control.Call("PiePagina", L"Pie", 21);
}

}  // namespace
}  // namespace velmora::e2e
