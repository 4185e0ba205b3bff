/*
 * Runs failing steps through a Routine and checks what the user sees, what the log holds and what
 * the caller gets back.
 */
#include "common/error.h"

#include <filesystem>

#include "support/core_test.h"

namespace velmora {
namespace {

using ErrorLog = CoreTest;

constexpr Routine kRoutine{kPaginor, "PrnNum"};

TEST_F(ErrorLog, RetryRepeatsTheStepAndEachFailureAppendsABlock) {
    // Two Retry answers allow three attempts. The first two fail, hence two boxes and two equal
    // blocks in the log; the third succeeds and Step gives true.
    messages.answers = {Answer::Retry, Answer::Retry};
    int attempts = 0;
    EXPECT_TRUE(kRoutine.Step(40, [&] {
        if (++attempts < 3) throw Error(ErrorCode::TypeMismatch);
    }));

    const std::string block =
        "Creado en  : 05/03/2006 14:30:00\r\n"
        "Source     : VelmoraPrinter\r\n"
        "Generado en: Modulo:PAGINOR  ->Rutina:PrnNum  ->Linea:40\r\n"
        "Descripci\xF3n: 13  No coinciden los tipos\r\n\r\n";
    EXPECT_EQ(ReadWholeFile("c:\\error.log"), block + block);
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text, L"Módulo PAGINOR.PrnNum.40\r\nNo coinciden los tipos");
    EXPECT_EQ(messages.boxes[0].title, L"VelmoraPrinter  13");
    messages.Take();
}

TEST_F(ErrorLog, CancelGivesTheDefaultEvenWhenTheLogCannotBeWritten) {
    // A folder with the log's name keeps the file from being opened. The failure to log must not
    // hide the first error, 7 for bad_alloc, nor the empty default result.
    std::filesystem::create_directory("c:\\error.log");
    EXPECT_EQ(kRoutine.Result([]() -> std::string { throw std::bad_alloc(); }), "");
    EXPECT_THAT(messages.Take(), ElementsAre(L"PrnNum 7"));
}

}  // namespace
}  // namespace velmora
