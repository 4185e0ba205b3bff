/*
 * Checks how the table of printer models is read from PRINTER.CFG, made anew when the user agrees,
 * and saved. GetPrinters fills the rows, which count from 1, and Save puts changes back into the
 * file they came from. The tests therefore compare whole files byte by byte, including the parts
 * that a table does not use. Load writes a file and reads it in; the scripted answers decide what
 * happens when the file is missing or too short.
 */
#include "printing/printer_table.h"

#include "common/file.h"

#include "support/core_test.h"

namespace velmora {
namespace {

using namespace std::string_literals;

const std::wstring kQuestion =
    L"No se encontró configuración de impresoras. ¿Desea generar una predeterminada?";

// A record is 174 bytes: a name of 20 padded with blanks, then 14 fields of 11, each a count byte
// and room for ten codes. Field n, from 0, starts at 20 + 11n. What the codes leave over is filled
// with zeros.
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
    // 99 bytes still bring up the question, while the 100 bytes of a later test do not. Declined,
    // they are read as one record, since 99 / 174 rounds to 1.
    EXPECT_EQ(Load(std::string(99, 'x')), 1);
    EXPECT_THAT(messages.Take(), ElementsAre(kQuestion, kQuestion, kQuestion));
}

TEST_F(PrinterFile, ADefaultFileThatDoesNotFitIsNotLeftInPart) {
    WriteWholeFile("PRINTER.CFG", "resto");
    // Tries every amount of room that is too small for the two default records, from nothing to
    // one byte short of 348. The old content must survive each time.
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
    // A length halfway between two counts goes to the even one: 261 / 174 = 1.5 gives 2, and 435 /
    // 174 = 2.5 also gives 2, while 448 / 174 = 2.57 gives 3.
    const std::pair<size_t, int> cases[] = {{100, 1}, {261, 2}, {435, 2}, {448, 3}, {174 * 300, 30}};
    for (const auto& [length, models] : cases) EXPECT_EQ(Load(std::string(length, '\xFF')), models) << length;
}

TEST_F(PrinterFile, ASaveRewritesOnlyTheRecordOfAChangedModel) {
    // A blank record, a model with an impossible count, 31 more models and a short record that counts.
    std::string file = Record("") + Record("A",
                                           "\xC8"
                                           "0123456789\1Zold");
    for (int model = 2; model <= 32; ++model)
        file += Record("M" + std::to_string(model), "\1" + std::to_string(model));
    file += Record("short").substr(0, 100);
    ASSERT_EQ(Load(file), 30);
    // The count byte says 200, but a field holds no more than ten codes, so ten are taken.
    EXPECT_EQ(table.g_aImpresorasTexto[1].abyCPI10.Bytes(), "0123456789");
    // The blank record takes no row, so row n is found at n * 174 in this file. Records past the
    // thirtieth row are not loaded but must survive a save.
    EXPECT_EQ(table.g_aImpresorasTexto[30].Name(), L"M30                 ");

    EXPECT_TRUE(table.Save());
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file);

    table.g_aImpresorasTexto[2].abyCPI12.Assign("\x1BM");
    EXPECT_TRUE(table.Save());
    // CPI12 is field 1, at 20 + 11 = 31 in its record. The replacement changes `file` itself, so
    // each later comparison also expects the changes before it.
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file.replace(2 * 174 + 31, 3, "\2\x1BM"));
    // An impossible count stays, also in the record of a changed model, unless its field gets another.
    table.g_aImpresorasTexto[1].abyLPI6.Assign("\1");
    EXPECT_TRUE(table.Save());
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file.replace(174 + 64, 2, "\1\1"));
    // Only the count byte differs afterwards: the new codes equal the old ones, and the old bytes
    // behind them stay.
    table.g_aImpresorasTexto[1].abyCPI10.Assign("0123");
    EXPECT_TRUE(table.Save());
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file.replace(174 + 20, 1, "\4"));
}

TEST_F(PrinterFile, ANewModelFollowsTheLastRecordAndPrecedesBytesTooFewForOne) {
    const auto add = [&](const wchar_t* name) {
        // The row is cleared first because it may still hold a model from an earlier load.
        REG_IMPRESORA& model = table.g_aImpresorasTexto[++table.g_byNumImpresorasTexto] = {};
        model.SetName(name);
        EXPECT_TRUE(table.Save());
    };
    // What a short last record lacks is read as zeros, and written once a record follows it.
    const std::string shortRecord = Record("B", "\1\x12").substr(0, 90);
    // Two whole records and 90 bytes are 438 / 174 = 2.52, which rounds to 3, so the short one
    // counts. The blank one is skipped, which makes C row 3.
    Load(Record("A") + Record("") + shortRecord);
    EXPECT_TRUE(table.Save());
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), Record("A") + Record("") + shortRecord);
    add(L"C");
    table.g_aImpresorasTexto[3].abyBold.Assign(
        "\x1B"
        "E");
    EXPECT_TRUE(table.Save());
    // 88 zeros are eight empty fields, so the bold code starts in field 8.
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), Record("A") + Record("") + Record("B", "\1\x12") +
                                                Record("C", std::string(88, '\0') + "\2\x1B"
                                                                                    "E"));

    ASSERT_EQ(Load(Record("A") + "resto"), 1);
    add(L"B");
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), Record("A") + Record("B") + "resto");
    EXPECT_EQ(Load(ReadWholeFile("PRINTER.CFG")), 2);

    // Half a record after an even number of records does not count, and would after one more.
    const std::string half = Record("JUNK").substr(0, 87);
    // 435 / 174 = 2.5 rounds to 2, but with C in front of the half record it would be 3.5 and
    // round to 4. The half is therefore dropped when C is added, or it would come back as a model.
    ASSERT_EQ(Load(Record("A") + Record("B") + half), 2);
    EXPECT_TRUE(table.Save());
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), Record("A") + Record("B") + half);
    add(L"C");
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), Record("A") + Record("B") + Record("C"));
    EXPECT_EQ(Load(ReadWholeFile("PRINTER.CFG")), 3);
}

TEST_F(PrinterFile, ATableIsLoadedOnlyByALoadThatReadTheWholeFile) {
    EXPECT_FALSE(table.Loaded());
    Load(Record("A") + Record("B"));
    EXPECT_TRUE(table.Loaded());

    // The file cannot be opened to check its length; the table keeps the models of the earlier load.
    std::optional<NoFreeFiles> held(std::in_place);
    table.GetPrinters();
    EXPECT_THAT(messages.Take(), ElementsAre(L"GetPrinters 75"));
    EXPECT_FALSE(table.Loaded());
    EXPECT_EQ(table.g_byNumImpresorasTexto, 2);

    held.reset();
    WriteWholeFile("PRINTER.CFG", Record("C"));
    held.emplace();
    // The files are set free while the message box is open, so the retry succeeds.
    messages.whileOpen = [&] { held.reset(); };
    messages.answers = {Answer::Retry};
    table.GetPrinters();
    EXPECT_THAT(messages.Take(), ElementsAre(L"GetPrinters 75"));
    EXPECT_TRUE(table.Loaded());
    EXPECT_EQ(table.g_byNumImpresorasTexto, 1);

    // A missing file, not made, cannot be created empty.
    messages.whileOpen = nullptr;
    std::filesystem::remove("PRINTER.CFG");
    held.emplace();
    table.GetPrinters();
    EXPECT_THAT(messages.Take(), ElementsAre(kQuestion, L"GetPrinters 75"));
    EXPECT_FALSE(table.Loaded());
    EXPECT_EQ(table.g_byNumImpresorasTexto, 0);
}

TEST_F(PrinterFile, ASaveWritesNothingOverAFileThatIsNoLongerAsLoaded) {
    const auto add = [&](const wchar_t* name) {
        table.g_aImpresorasTexto[++table.g_byNumImpresorasTexto].SetName(name);
        return table.Save();
    };
    // Declined, the load makes an empty file, which may be gone or still empty at the save.
    for (const bool removed : {true, false}) {
        // In the second round this starts over from a missing file, and the load empties the table
        // again.
        std::filesystem::remove("PRINTER.CFG");
        table.GetPrinters();
        EXPECT_THAT(messages.Take(), ElementsAre(kQuestion));
        if (removed) std::filesystem::remove("PRINTER.CFG");
        EXPECT_TRUE(add(L"A"));
        EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), Record("A"));
    }

    // Once found, a file that is gone, or holds other bytes, belongs to another program's change.
    EXPECT_TRUE(add(L"B"));
    std::filesystem::remove("PRINTER.CFG");
    // The save must fail without making the file again.
    EXPECT_FALSE(add(L"C"));
    EXPECT_FALSE(FileExists(L"PRINTER.CFG"));
    WriteWholeFile("PRINTER.CFG", Record("A") + Record("B") + "x");
    EXPECT_FALSE(table.Save());
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), Record("A") + Record("B") + "x");
}

TEST_F(PrinterFile, NamesAreComparedWithTheirBlanks) {
    Load(Record("A") + Record("B") + Record("B"));
    const std::wstring padded = L"B"s + std::wstring(19, L' ');
    EXPECT_EQ(table.FirstRowNamed(padded), 2);
    EXPECT_EQ(table.LastRowNamed(padded), 3);
    // A name that is not found gives row 1, not an error, so a caller cannot tell it from a match
    // there.
    EXPECT_EQ(table.LastRowNamed(L"B"), 1);
}

}  // namespace
}  // namespace velmora
