/*
 * Saves reports, reads them back and checks the file's layout byte by byte. Record, Header,
 * Stream, Packed and Wrapped build a file from the inside out with the gzip program, and StreamOf
 * takes a saved one apart again, so the control's own reading and writing are each checked against
 * separate code. The remaining tests spoil the file, the path, the disk or the folders, and check
 * that the report held, the older file and the folder's other files stay as they were.
 */
#include "export/saved_report.h"

#include <random>
#include <set>

#include "common/code_page.h"
#include "common/little_endian.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using ::testing::EndsWith;
namespace fs = std::filesystem;

const std::wstring kNotOurs = L"Este archivo no pertenece a reportes Vel-Mora.";

// Both numbers take four bytes, lowest first: Record(0, "uno\r\n") is four zeros, then 5 0 0 0,
// then the text.
std::string Record(int32_t tag, const std::string& bytes) {
    return LittleEndian(tag) + LittleEndian(static_cast<int32_t>(bytes.size())) + bytes;
}

std::string Header(const std::string& pageCount, const std::string& company = "ACME") {
    // Thirteen fields, each followed by a bar; the seventh is the page count.
    return company + "|12|6|4|1|0|" + pageCount + "|0|ref|Ventas|0|999|1|";
}

std::string Stream(const std::string& header, const std::string& pages) {
    return Record(19710804, header) + std::string(20, '\0') + pages;
}

// The stream's gzip, by the gzip program.
std::string Packed(const std::string& stream) {
    WriteWholeFile("temp/stream", stream);
    // The -n keeps name and time out of the gzip header, so the same stream packs to the same
    // bytes.
    return OutputOf("gzip -nc temp/stream && rm temp/stream");
}

std::string Wrapped(const std::string& packed) {
    // Signature, zeros, size and marker fill 23 + 72 + 4 + 1 = 100 bytes. The first 100 bytes of
    // the gzip data then go to the end: of 250 bytes, 100 to 249 come first and 0 to 99 last. Data
    // of 100 bytes or less is moved whole and so stays in order.
    const size_t moved = std::min<size_t>(packed.size(), 100);
    return "Vel-Mora Ordanix Visor\x1A" + std::string(72, '\0') +
           LittleEndian(static_cast<int32_t>(packed.size())) + "z" + packed.substr(moved) +
           packed.substr(0, moved);
}

// The stream in a saved report, by the gzip program.
std::string StreamOf(const std::string& path) {
    const std::string file = ReadWholeFile(path);
    // Undoes the move: a file of 350 bytes holds 250 of data, so rest is 150 and the gzip data
    // begins at 100 + 150 = 250. The file must have at least 100 bytes, or the subtraction wraps.
    const size_t rest = file.size() - 100 - std::min<size_t>(file.size() - 100, 100);
    const std::string packed = file.substr(100 + rest) + file.substr(100, rest);
    EXPECT_EQ(Wrapped(packed), file);
    WriteWholeFile("temp/stream.gz", packed);
    return OutputOf("gzip -dc temp/stream.gz && rm temp/stream.gz");
}

std::string Noise(size_t length) {
    // The generator starts from its default seed, so each run gets the same bytes, which gzip can
    // hardly shrink.
    std::mt19937 random;
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Every file in the scratch folder, but for the error log.
std::set<std::string> Files() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative("."));
    }
    names.erase("c:\\error.log");
    return names;
}

class SavedReports : public ControlTest {
protected:
    void Compose(const std::vector<std::string>& pages) {
        Begin();
        control.ConfigurarImpresion(true);
        for (const std::string& page : pages) {
            Line(page);
            // The FF after the last page leaves no empty page behind: one text gives a report of
            // one page.
            control.FF();
        }
        control.EndDoc();
    }

    // The control rewrites the path it is given, so Save and Open hand it a copy and tests can
    // pass literals.
    bool Save(std::wstring path) { return control.ArchivoGrabar(path); }
    bool Open(std::wstring path) { return control.ArchivoLeer(path); }
};

TEST_F(SavedReports, HoldTheSettingsAndThePageBodies) {
    control.ConfigurarEmpresa("A|B");
    Begin();
    control.ConfigurarPagina(12, 6, vbPapelOficio, vbPapelHorizontal, 1);
    control.ConfigurarImpresion(true, false, false, true);
    control.Reporte_Nombre("N\xF3mina");
    report().settings.m_sReferencia = "ref";
    Line("uno ^80-1^81");
    control.FF();
    Line("dos");
    control.EndDoc();

    ASSERT_TRUE(Save(L"r"));
    // The header is 0x25 = 37 bytes long and the pages 0x12 = 18 and 9. A bar in the company name
    // would split the field, so it is stored as a blank.
    EXPECT_EQ(StreamOf("r.vmr"), "\x54\xC3\x2C\x01\x25\0\0\0"s + "A B|12|6|4|1|1|2|0|ref|N\xF3mina|1|14|1|" +
                                     std::string(20, '\0') + "\0\0\0\0\x12\0\0\0uno ^80-1^81 ^95\r\n"s +
                                     "\0\0\0\0\x09\0\0\0dos ^95\r\n"s);
}

TEST_F(SavedReports, ReplaceTheReportHeldAndSaveAgainAlike) {
    const std::string pages = Record(0, "^1 corta\r\n") + Record(0, "") + Record(0, "mucho mas larga\r\n");
    WriteWholeFile("r.vmr", Wrapped(Packed(Stream(Header("3"), pages))));

    std::wstring path = L" r.vmr ";
    ASSERT_TRUE(control.ArchivoLeer(path));
    EXPECT_EQ(path, L"r");
    EXPECT_EQ(control.Pagina_Contador(), 3);
    EXPECT_EQ(control.Pagina_Pos(), 1);
    EXPECT_EQ(control.Pagina_Lineas(), 45);
    EXPECT_FALSE(control.Cancelar());
    EXPECT_FALSE(report().m_bDocumentoAbierto);
    EXPECT_TRUE(report().settings.m_bReporteNombre);

    ASSERT_TRUE(Save(L"again"));
    // The twelfth field is worked out anew: the 999 that was read is saved as 5.
    EXPECT_EQ(StreamOf("again.vmr"), Stream("ACME|12|6|4|1|0|3|0|ref|Ventas|0|5|1|", pages));
    EXPECT_THAT(Files(), ElementsAre("again.vmr", "r.vmr"));
}

TEST_F(SavedReports, ALineSpacingThatTheTablesLackIsReadAsEight) {
    // A spacing of 10 is known and gives 77 lines. The others are unknown or no number, and give
    // the 60 lines of a spacing of eight.
    const std::pair<std::string, int16_t> cases[] = {
        {"10", 77}, {"7", 60}, {"1e10", 60}, {"x", 60}, {"", 60}};
    for (const auto& [spacing, lines] : cases) {
        std::string header = Header("1");
        header.replace(header.find("|6|"), 3, "|" + spacing + "|");
        WriteWholeFile("r.vmr", Wrapped(Packed(Stream(header, Record(0, "uno\r\n")))));
        ASSERT_TRUE(Open(L"r")) << spacing;
        EXPECT_EQ(control.Pagina_Lineas(), lines) << spacing;
    }
}

TEST_F(SavedReports, ComeBackWhetherTheStreamIsShorterOrLongerThanTheHeader) {
    std::set<uintmax_t> sizes;
    // Short noise moves the packed size in small steps across 100 bytes, the length that the
    // wrapping moves. File sizes of 199, 200 and 201 stand for 99, 100 and 101 packed bytes, so
    // both sides of that limit are met.
    std::vector<size_t> lengths = {700000};
    for (size_t length = 1; length < 60; ++length) lengths.push_back(length);
    for (const size_t length : lengths) {
        Compose({Noise(length)});
        report().settings.m_sReferencia.clear();
        // The text is copied because Open replaces the report that holds it.
        const std::string page(report().Pages().Body(1));
        ASSERT_TRUE(Save(L"r") && Open(L"r")) << length;
        ASSERT_TRUE(report().Pages().Body(1) == page) << length;
        sizes.insert(fs::file_size("r.vmr"));
    }
    EXPECT_THAT(messages.Take(), ::testing::Each(HasSubstr(L"ESE CÓDIGO")));  // The preview draws the noise.
    EXPECT_THAT(sizes, ::testing::IsSupersetOf({199u, 200u, 201u}));
}

TEST_F(SavedReports, AReportStillOpenGetsAnEmptyLastPageAndNoFooters) {
    control.PiePagina("pie");
    Line("uno");
    control.FF();
    Line("dos");
    // The page still being written is not in the store, so dos is not saved and page 2 comes back
    // empty. Footers are not saved either.
    ASSERT_TRUE(Save(L"r") && Open(L"r"));
    EXPECT_EQ(control.Pagina_Contador(), 2);
    EXPECT_THAT(report().Pages().Body(1), HasSubstr("uno"));
    EXPECT_EQ(report().Pages().Footer(1), "");
    EXPECT_EQ(report().Pages().Body(2), "");
}

TEST_F(SavedReports, AReportThatFilledTheStoreKeepsEveryStoredPage) {
    control.ConfigurarImpresion(true);
    for (int page = 1; page <= kMaxPages + 1; ++page) {
        Line("p\xE1gina " + std::to_string(page));
        control.FF();
    }
    ASSERT_TRUE(control.Cancelar());
    // The counter has gone one past the store. The file must count the stored pages, or it would
    // announce a page it lacks.
    ASSERT_EQ(control.Pagina_Contador(), kMaxPages + 1);
    const std::string last(report().Pages().Body(kMaxPages));
    ASSERT_THAT(last, HasSubstr("p\xE1gina 99999"));

    ASSERT_TRUE(Save(L"r"));
    ASSERT_TRUE(Open(L"r"));
    EXPECT_EQ(control.Pagina_Contador(), kMaxPages);
    EXPECT_EQ(report().Pages().Count(), kMaxPages);
    EXPECT_EQ(report().Pages().Body(kMaxPages), last);
}

// A control that has begun no report, or whose Inicializa failed, has no page at all; so has a report that
// ended empty without its message.
TEST_F(SavedReports, AReportWithNoPageOrABlankOneIsNotSaved) {
    const std::pair<const char*, std::function<void(Paginor&)>> cases[] = {
        {"none begun", [](Paginor&) {}},
        {"ended empty", [](Paginor& other) { other.Inicializa(false, false), other.EndDoc(); }},
        {"blank", [](Paginor& other) { other.Inicializa(false, false); }},
    };
    for (const auto& [name, make] : cases) {
        const auto other = std::make_shared<HostedControl>();
        // With a company name set, the save is refused for its pages and not for a missing name.
        other->control.ConfigurarEmpresa("EMPRESA");
        make(other->control);
        std::wstring path = L"r";
        EXPECT_FALSE(other->control.ArchivoGrabar(path)) << name;
    }
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(SavedReports, OnlyTheExtensionOfTheFilesOwnNameIsCut) {
    // The second name is the one used, empty where the save is refused. Blanks around the name and
    // before the extension go, and only a dot after the last folder or drive counts, so the one in
    // j.perez cuts nothing.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"ventas", L"ventas.vmr"},
        {L" ventas .txt", L"ventas.vmr"},
        {L"ventas.2024.vmr", L"ventas.2024.vmr"},
        {L"j.perez/ventas", L"j.perez/ventas.vmr"},
        {L"C:\\j.perez\\ventas", L"C:\\j.perez\\ventas.vmr"},
        {L"j.perez/.oculto.vmr", L"j.perez/.oculto.vmr"},
        {L"C:ventas", L"C:ventas.vmr"},
        {L".vmr", L""},
        {L"  ", L""},
        // Nothing is left of the file's own name wherever it stands.
        {L"C:\\.vmr", L""},
        {L"j.perez/.vmr", L""},
        {L"C:\\j.perez\\ .vmr", L""},
        {L"j.perez/ ", L""},
        {L"C:.vmr", L""},
    };
    std::wstring untouched = L"ventas";
    EXPECT_FALSE(control.ArchivoGrabar(untouched)) << "no report yet";
    EXPECT_EQ(untouched, L"ventas");

    fs::create_directory("j.perez");
    // Names that a save could hit by mistake: working files beside the report, j.vmr if the cut
    // fell at the folder's dot, and j.perez/.vmr if an empty name were accepted.
    std::set<std::string> expected = {"ventas.vmr.gz", "ventas.vmr.txt", "ventas.vmr.txt.gz", "j.vmr",
                                      "j.perez/.vmr"};
    for (const std::string& bystander : expected) WriteWholeFile(bystander, "mine");
    Compose({"uno"});
    for (auto [name, file] : cases) {
        SCOPED_TRACE(ToUtf8(name));
        // ArchivoGrabar writes the final name into its argument, so the text first given is kept
        // for Open.
        const std::wstring given = name;
        EXPECT_EQ(control.ArchivoGrabar(name), !file.empty());
        EXPECT_EQ(name, file);
        EXPECT_EQ(Open(given), !file.empty());
        if (!file.empty()) expected.insert(ToUtf8(file));
    }
    EXPECT_EQ(Files(), expected);
    for (const char* bystander : {"j.vmr", "j.perez/.vmr"}) EXPECT_EQ(ReadWholeFile(bystander), "mine");
}

TEST_F(SavedReports, ARefusedFileLeavesTheReportHeld) {
    const std::string page = Record(0, "uno\r\n");
    const auto file = [](const std::string& stream) { return Wrapped(Packed(stream)); };
    const auto changed = [](std::string bytes, size_t at, std::string_view to) {
        return bytes.replace(at, to.size(), to);
    };
    const std::string stream = Stream(Header("1"), page);
    const std::string packed = Packed(stream);
    const std::string good = Wrapped(packed);
    // Pads the header to exactly 3000 bytes, the longest that is read; one more letter gives the
    // refused 3001.
    const std::string longest = std::string(3000 - Header("1", "").size(), 'A');

    // Offset 99 is the marker and 21 lies in the signature; with the marker spoiled, the
    // signature's message does not come. Byte 7 of a page record is the top byte of its length:
    // \x50 makes it huge and \x80 negative. 4294967297 is 2^32 + 1, which would pass for 1 if cut
    // to 32 bits. The 100000 pages are there as 800000 / 8 empty records, so only their count is
    // wrong.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::wstring> boxes = {kNotOurs};
    } cases[] = {
        {"short", good.substr(0, 99), {L"r.vmr\r\nError #1 en la longitud del archivo 99", kNotOurs}},
        {"marker", changed(changed(good, 99, "Z"), 0, "X")},
        {"signature", changed(good, 21, "X"), {L"Este no es un reporte de Vel-Mora Ordanix.", kNotOurs}},
        {"a byte more", good + "x"},
        {"a byte less", good.substr(0, good.size() - 1)},
        {"no stream", Wrapped("")},
        {"checksum", Wrapped(changed(packed, packed.size() - 8, "CRC!"))},
        {"cut stream", Wrapped(packed.substr(0, 30) + packed.substr(packed.size() - 4))},
        {"announces 2 GB", Wrapped(changed(packed, packed.size() - 4, "\xFF\xFF\xFF\x7F"))},
        // Each ends in four bytes that announce a size within reach.
        {"bytes after the stream", Wrapped(packed + "GARBAGE\0\0\x01\0"s)},
        {"a second member", Wrapped(packed + packed)},
        {"a stray byte", Wrapped(packed + "\x01")},
        {"magic number", file(changed(stream, 0, "X"))},
        {"negative header length", file(changed(stream, 4, "\xFF\xFF\xFF\xFF"))},
        {"header of 3001", file(Stream(Header("1", longest + "A"), page))},
        {"negative count", file(Stream(Header("-1"), ""))},
        {"count beyond the store", file(Stream(Header("100000"), std::string(800000, '\0')))},
        {"count beyond 32 bits", file(Stream(Header("4294967297"), page))},
        {"page missing", file(Stream(Header("2"), page))},
        {"page not counted", file(Stream(Header("1"), page + page))},
        {"page longer than the file", file(Stream(Header("1"), changed(page, 7, "\x50")))},
        {"negative page length", file(Stream(Header("1"), changed(page, 7, "\x80")))},
        {"twelve fields", file(Stream("A|12|6|4|1|0|1|0|ref|V|0|9", page)), {L"ArchivoLeer 9"}},
        {"not a number", file(Stream(Header("uno"), page)), {L"ArchivoLeer 13"}},
    };
    Compose({"held"});
    const auto held = control.Report();
    const std::string heldPage(report().Pages().Body(1));
    EXPECT_FALSE(Open(L"r"));
    // No file exists yet, which is reported as a length of 0.
    EXPECT_THAT(messages.Take(), ElementsAre(L"r.vmr\r\nError #1 en la longitud del archivo 0", kNotOurs));
    for (const auto& [what, bytes, boxes] : cases) {
        SCOPED_TRACE(what);
        WriteWholeFile("r.vmr", bytes);
        EXPECT_FALSE(Open(L"r"));
        EXPECT_EQ(messages.Take(), boxes);
        EXPECT_EQ(control.Report(), held);
        EXPECT_EQ(report().Pages().Body(1), heldPage);
        EXPECT_THAT(Files(), ElementsAre("r.vmr"));
    }

    WriteWholeFile("r.vmr", file(Stream(Header("1", longest), page)));
    EXPECT_TRUE(Open(L"r"));
}

TEST_F(SavedReports, ABombIsNotExpandedBeyondTheSizeItAnnounces) {
    std::string bomb = OutputOf("head -c 20000000 /dev/zero | gzip");
    WriteWholeFile("r.vmr", Wrapped(bomb.replace(bomb.size() - 4, 4, LittleEndian(1000))));
    // The data would unpack to 20 million bytes but announces 1000. If unpacking ran on, this disk
    // would fill and bring a different message.
    const FullDisk disk(100000);
    EXPECT_FALSE(Open(L"r"));
    EXPECT_THAT(messages.Take(), ElementsAre(kNotOurs));
}

TEST_F(SavedReports, WhatCouldNotBeReadBackIsNotSaved) {
    // With the other fields added the header passes 3000 bytes, which reading would refuse, so the
    // save fails and leaves no file.
    control.ConfigurarEmpresa(std::string(3000, 'A'));
    Compose({"uno"});
    EXPECT_FALSE(Save(L"r"));
    EXPECT_THAT(messages.Take(), ElementsAre(L"ArchivoGrabar 6"));
    EXPECT_THAT(Files(), IsEmpty());
}

// Noise grows when it is compressed, so the disk fills in the stream, in the compression and in the wrapping.
TEST_F(SavedReports, AFullDiskHarmsNothingAndRetrySucceeds) {
    Compose({Noise(3000)});
    ASSERT_TRUE(Save(L"r"));
    const std::string whole = ReadWholeFile("r.vmr");
    WriteWholeFile("r.vmr", "the earlier one");

    std::optional<FullDisk> disk;
    // Steps of 500 cover the first 3000 bytes. After that each single byte is tried, up to one
    // less than the whole file needs.
    for (size_t room = 0; room < whole.size(); room += room < 3000 ? 500 : 1) {
        disk.emplace(room);
        const bool saved = Save(L"r");
        disk.reset();
        ASSERT_FALSE(saved) << room;
        ASSERT_THAT(messages.boxes.back().text, EndsWith(L"Disco lleno: r.vmr"));
        ASSERT_THAT(messages.Take(), ElementsAre(L"ArchivoGrabar 61"));
        ASSERT_EQ(ReadWholeFile("r.vmr"), "the earlier one");
        ASSERT_THAT(Files(), ElementsAre("r.vmr"));
    }

    // The disk is freed while the box is open, so the first Retry completes the save and the
    // second the read.
    messages.whileOpen = [&] { disk.reset(); };
    messages.answers = {Answer::Retry, Answer::Retry};
    disk.emplace(whole.size() - 1);
    EXPECT_TRUE(Save(L"r"));
    EXPECT_EQ(ReadWholeFile("r.vmr"), whole);
    disk.emplace(100);
    EXPECT_TRUE(Open(L"r"));
    EXPECT_THAT(messages.Take(), ElementsAre(L"ArchivoGrabar 61", L"ArchivoLeer 61"));
    EXPECT_THAT(Files(), ElementsAre("r.vmr"));
}

// Making the working files fails in a missing folder, and renaming the last of them fails onto a folder;
// writing them fails on the full disk above.
TEST_F(SavedReports, AFailedSaveNamesTheFileAskedFor) {
    Compose({"uno"});
    // A folder of this name blocks the last rename. Files lists regular files, so the folder does
    // not show up there.
    fs::create_directory("r.vmr");
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"falta/r", L"No se ha encontrado la ruta de acceso: falta/r.vmr"},
        {L"r", L"Error de acceso a la ruta o al archivo: r.vmr"},
    };
    for (auto [name, description] : cases) {
        EXPECT_FALSE(Save(name));
        EXPECT_EQ(messages.boxes.back().text, L"Módulo PAGINOR.ArchivoGrabar.10\r\n" + description);
        messages.Take();
    }
    EXPECT_THAT(Files(), IsEmpty());
}

// The working files of a read go to the temporary folder, which the user never chose.
TEST_F(SavedReports, AFailedReadNamesTheReportAndTheTemporaryFolderAndKeepsTheReportHeld) {
    Compose({"uno", "dos"});
    ASSERT_TRUE(Save(L"r"));
    Compose({"tres"});
    const std::wstring where = L"r.vmr (no se pudo escribir en la carpeta temporal temp/)";
    // The cases depend on their order: the first removes the temporary folder, which must be empty
    // for that, and the second puts it back and meets the full disk.
    const struct {
        std::function<void()> spoil;
        std::wstring description;
    } cases[] = {
        {[] { fs::remove("temp"); }, L"No se ha encontrado la ruta de acceso: " + where},
        {[] { fs::create_directory("temp"); }, L"Disco lleno: " + where},
    };
    for (const auto& [spoil, description] : cases) {
        spoil();
        {
            const FullDisk disk(100);
            EXPECT_FALSE(Open(L"r"));
        }
        EXPECT_EQ(messages.boxes.back().text, L"Módulo PAGINOR.ArchivoLeer.10\r\n" + description);
        messages.Take();
        // One page means that tres is still held, as the file has two.
        EXPECT_EQ(report().Pages().Count(), 1);
    }
}

TEST_F(SavedReports, AReportBegunDuringAWarningIsLeftAlone) {
    Compose({"uno", "dos"});
    ASSERT_TRUE(Save(L"r"));
    control.ConfigurarEmpresa("");
    // An empty company name makes Open warn, and the new report begins while that box is open.
    // Open must then give up, or it would replace a report that is being written.
    messages.whileOpen = [&] {
        control.ConfigurarEmpresa("EMPRESA");
        Begin();
    };
    EXPECT_FALSE(Open(L"r"));
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(L"EMPRESA")));
    EXPECT_TRUE(report().m_bDocumentoAbierto);
    EXPECT_EQ(report().Pages().Count(), 0);
}

TEST_F(SavedReports, TheCommandsAskForTheFile) {
    control.OnCommand(vbCommand_Grabar);
    EXPECT_THAT(shell.dialogs, IsEmpty()) << "no report yet";

    Compose({"uno", "dos"});
    control.Reporte_Nombre("Ventas 1/2");
    control.OnCommand(vbCommand_Grabar);
    EXPECT_THAT(Files(), IsEmpty()) << "cancelled";
    shell.chosenFile = L"elegido";
    control.OnCommand(vbCommand_Grabar);
    EXPECT_THAT(messages.Take(), ElementsAre(L"Se ha generado el archivo elegido.vmr"));
    EXPECT_EQ(shell.dialogs.back().file, L"C:\\Ventas 1 2.vmr");
    // The s suffix keeps the zeros inside the filter; without it the text would end at the first.
    EXPECT_EQ(shell.dialogs.back().filter, L"Ordanix Viewer (*.VMR)\0*.vmr\0"s);

    Begin();
    control.OnCommand(vbCommand_Abrir);
    EXPECT_EQ(shell.dialogs.back().file, L"");
    // The page comes from the chosen file, since the report just begun has no text of its own.
    EXPECT_THAT(report().Pages().Body(2), HasSubstr("dos"));
}

}  // namespace
}  // namespace velmora
