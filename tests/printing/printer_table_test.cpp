#include "printing/printer_table.h"

#include "support/core_test.h"

namespace velmora {
namespace {

using namespace std::string_literals;

const std::wstring kQuestion =
    L"No se encontró configuración de impresoras. ¿Desea generar una predeterminada?";

std::string Record(std::string name, const std::string& codes = {}) {
    name.resize(20, ' ');
    name += codes;
    name.resize(174);
    return name;
}

struct PrinterFile : CoreTest {
    int Load(const std::string& bytes) {
        WriteWholeFile("PRINTER.CFG", bytes);
        table.GetPrinters();
        return table.g_byNumImpresorasTexto;
    }

    PrinterTable table;
};

TEST_F(PrinterFile, TheDefaultFileIsExact) {
    messages.answers = {Answer::Yes};
    table.GetPrinters();
    EXPECT_THAT(messages.Take(), ElementsAre(kQuestion));

    std::string codes;
    for (std::string field : {"\1\x12", "\2\x1B\x4D", "", "\1\x0F", "\2\x1B\x32", "\2\x1B\x30", "", "", "",
                              "", "", "", "\1\x0E", ""}) {
        field.resize(11);
        codes += field;
    }
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"),
              Record("IBM-COMPATIBLE", codes) + Record("EPSON-COMPATIBLE", codes));
    ASSERT_EQ(table.g_byNumImpresorasTexto, 2);
    EXPECT_EQ(table.g_aImpresorasTexto[2].Name(), L"EPSON-COMPATIBLE    ");
}

TEST_F(PrinterFile, DecliningLeavesAnEmptyFileAndIsAskedAgain) {
    table.LoadIfEmpty();
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), "");
    table.LoadIfEmpty();
    EXPECT_EQ(Load(std::string(99, 'x')), 1);
    EXPECT_THAT(messages.Take(), ElementsAre(kQuestion, kQuestion, kQuestion));
}

TEST_F(PrinterFile, ADefaultFileThatDoesNotFitIsNotLeftInPart) {
    WriteWholeFile("PRINTER.CFG", "resto");
    for (size_t room = 0; room < 2 * 174; ++room) {
        messages.answers = {Answer::Yes};
        {
            const FullDisk disk(room);
            table.GetPrinters();
        }
        ASSERT_THAT(messages.Take(), ElementsAre(kQuestion, L"Genera_Printer_File 61")) << room;
        ASSERT_EQ(ReadWholeFile("PRINTER.CFG"), "resto") << room;
        ASSERT_EQ(table.g_byNumImpresorasTexto, 0);
    }
}

TEST_F(PrinterFile, TheLengthIsRoundedToWholeRecordsUpToThirty) {
    const std::pair<size_t, int> cases[] = {{100, 1}, {261, 2}, {435, 2}, {448, 3}, {174 * 300, 30}};
    for (const auto& [length, models] : cases) EXPECT_EQ(Load(std::string(length, '\xFF')), models) << length;
}

TEST_F(PrinterFile, BlankRecordsAndImpossibleCountsDoNotSurviveASave) {
    const std::string nuls(20, '\0');
    EXPECT_EQ(Load(Record("A",
                          "\xC8"
                          "0123456789\1Zold") +
                   Record("") + Record(nuls) + Record("B").substr(0, 90)),
              3);
    EXPECT_EQ(table.g_aImpresorasTexto[1].abyCPI10.Bytes(), "0123456789");
    table.Save();
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), Record("A", "\n0123456789\1Zold") + Record(nuls) + Record("B"));
}

TEST_F(PrinterFile, NamesAreComparedWithTheirBlanks) {
    Load(Record("A") + Record("B") + Record("B"));
    const std::wstring padded = L"B"s + std::wstring(19, L' ');
    EXPECT_EQ(table.FirstRowNamed(padded), 2);
    EXPECT_EQ(table.LastRowNamed(padded), 3);
    EXPECT_EQ(table.LastRowNamed(L"B"), 1);
}

}  // namespace
}  // namespace velmora
