#include "common/auxilor.h"

#include "common/code_page.h"
#include "common/file.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using Auxilor = CoreTest;
using namespace std::string_literals;

TEST_F(Auxilor, SplitsPathsAtTheLastBackslash) {
    EXPECT_EQ(GetPath(L"C:\\Reportes\\ventas.csv"), L"C:\\Reportes\\");
    EXPECT_EQ(GetFileNom(L"C:\\Reportes\\ventas.csv"), L"ventas.csv");
    EXPECT_EQ(GetPath(L"ventas.csv"), L"");
    EXPECT_EQ(GetFileNom(L"ventas.csv"), L"ventas.csv");
}

TEST_F(Auxilor, MakesFileNamesOfAnyText) {
    // Path characters and dots do not survive, so the third row cannot climb out of a folder. Ñ
    // and Á stay but ü goes, five blanks shrink to two rather than one, and 300 letters are cut to
    // 200.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"  Reporte: Ventas/Año 2006  ", L"Reporte Ventas Año 2006"},
        {L"AÑO Ávila ü", L"AÑO Ávila"},
        {L"..\\..\\x.exe", L"x exe"},
        {L"a     b", L"a  b"},
        {std::wstring(300, L'x'), std::wstring(200, L'x')},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(fFileName(ToAnsi(text)), name);
}

TEST_F(Auxilor, ConvertsOnlyTheNineLettersToMsdos) {
    std::string text = ToAnsi(L"áéíóúüÜñÑ ÉÁ");
    // É and Á are not among the nine, so they keep their ANSI bytes, C9 and C1.
    EXPECT_EQ(Win2Msdos(text), "\xA0\x82\xA1\xA2\xA3\x81\x9A\xA4\xA5 \xC9\xC1");
}

TEST_F(Auxilor, OpenFileChangesThePathOnlyWhenAFileWasChosen) {
    std::wstring path = L"C:\\Datos\\a.csv";
    EXPECT_FALSE(OpenFile(path, L"Texto (*.csv)|*.csv|"));
    EXPECT_EQ(path, L"C:\\Datos\\a.csv");
    // The bars become nulls. The s suffix makes a string that keeps them; a plain literal would
    // end at the first one.
    EXPECT_EQ(shell.dialogs[0].filter, L"Texto (*.csv)\0*.csv\0"s);
    EXPECT_EQ(shell.dialogs[0].folder, L"C:\\Datos\\");

    // The blanks around the chosen name must be gone from the path.
    shell.chosenFile = L" D:\\b.csv  ";
    EXPECT_TRUE(OpenFile(path, L"Texto (*.csv)|*.csv|"));
    EXPECT_EQ(path, L"D:\\b.csv");
}

TEST_F(Auxilor, BorraArchivoSucceedsWithOrWithoutTheFile) {
    WriteWholeFile("año.txt", "x");
    EXPECT_TRUE(BorraArchivo(L"año.txt"));
    EXPECT_FALSE(FileExists(L"año.txt"));
    EXPECT_TRUE(BorraArchivo(L"año.txt"));
}

TEST_F(Auxilor, EnterAndEscapeBecomeTabAndShiftTab) {
    int keys[] = {13, 27, 'A'};
    for (int& key : keys) KeyPress(key);
    EXPECT_THAT(keys, ElementsAre(0, 0, 'A'));
    // Each entry is key, scan code and flags, where flag 2 releases the key. Enter sends Tab (9)
    // down and up. Escape wraps the same pair in Shift (16), which has to go down first and come
    // up last.
    const std::vector<std::vector<uint32_t>> sent = {{9, 0, 0}, {9, 0, 2}, {16, 16, 1},
                                                     {9, 9, 1}, {9, 9, 3}, {16, 16, 3}};
    EXPECT_EQ(shell.keys, sent);
}

TEST(CodePage, EveryByteComesBackAndOtherCharactersBecomeQuestionMarks) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(ToAnsi(ToWide(bytes)), bytes);
    // The typographic minus and the narrow blank have plain substitutes, while Ω has none. The
    // expected text is split after \x80 because the escape would otherwise swallow the 5.
    EXPECT_EQ(ToAnsi(L"€5 Ω \u22121\u202Fp"),
              "\x80"
              "5 ? -1 p");
    // ÷ lies 32 above × just as small letters lie above their capitals, so shifting the whole
    // range would spoil it.
    EXPECT_EQ(ToWide(UpperAnsi(ToAnsi(L"añœ÷ß1"))), L"AÑŒ÷ß1");
}

TEST(CodePage, ACharacterThatTheCodePageLacksIsOneQuestionMark) {
    const auto units = [](std::initializer_list<int> codes) {
        std::wstring text;
        // Where wchar_t has 16 bits, 0x1F600 is cut to 0xF600; that row still expects a single
        // question mark.
        for (const int code : codes) text += static_cast<wchar_t>(code);
        return text;
    };
    const std::pair<std::wstring, std::string> cases[] = {
        {L"a" + units({0xD83D, 0xDE00}) + L"b", "a?b"},   // A pair of UTF-16 units.
        {units({0xD83D, 0xDE00, 0xD83C, 0xDF89}), "??"},  // Two pairs.
        {units({0xDE00, 0xD83D}) + L"x", "??x"},          // Halves out of order.
        {units({0xD83D}), "?"},                           // Half at the end.
        {L"x" + units({0x1F600}) + L"y", "x?y"},          // A letter in one wide unit.
        {L"Jose\u0301", "Jose?"},                         // A lone accent, not yet composed.
        {L"Jos\u00E9", "Jos\xE9"}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(ToAnsi(text), bytes);
}

}  // namespace
}  // namespace velmora
