// The print dialog and the printer-code editor.
#include "common/auxilor.h"
#include "common/file.h"
#include "printing/code_editor.h"
#include "printing/print_dialog.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using ::testing::EndsWith;
using ::testing::Pair;

// Names are padded to 20 characters, as in PRINTER.CFG. A record there has 174 bytes: the name,
// then 14 codes of 11 bytes, each a length byte with room for 10 values. The offsets in the tests
// below follow from this.
const std::wstring kIbm = L"IBM-COMPATIBLE      ";
const std::wstring kEpson = L"EPSON-COMPATIBLE    ";

struct WithDefaultModels : CoreTest {
    WithDefaultModels() {
        // The answer must be ready before GetPrinters asks for it. Afterwards PRINTER.CFG holds
        // two models, and Take removes the box so that it does not count in the tests.
        messages.answers = {Answer::Yes};
        state.models.GetPrinters();
        messages.Take();
    }

    PrintingState state;
};

struct PrintDialog : WithDefaultModels {
    Impresoras_Rango dialog{state};
};

TEST_F(PrintDialog, OpensWithDefaultsAndThenWithWhatItSaved) {
    settings.values[L"Impresora"] = L"Retirada";
    FakeFieldDialog first(dialog);
    EXPECT_EQ(first.Text(Field::Printer), L"Laser");
    EXPECT_EQ(first.Text(Field::Port), L"USB001");
    EXPECT_EQ(first.Text(Field::Model), kIbm);
    EXPECT_EQ(first.Text(Field::LinesPerInch), L"8");
    EXPECT_FALSE(first.enabled.at(Field::Model) || first.enabled.at(Field::Properties));

    first.Choose(Field::Printer, 0);
    first.Tick(Field::TextMode);
    EXPECT_TRUE(first.enabled.at(Field::Model) && first.enabled.at(Field::Properties));
    first.Choose(Field::Model, 1);
    first.Choose(Field::LinesPerInch, 0);
    first.Press(Field::Accept);
    // Accept stores these four settings and no others: copies and page range are not remembered
    // here.
    EXPECT_THAT(settings.values,
                ElementsAre(Pair(L"Impresora", L"Matriz"), Pair(L"Impresora solo texto", kEpson),
                            Pair(L"Imprimir solo texto", L"1"), Pair(L"LPI", L"6")));

    const FakeFieldDialog second(dialog);
    EXPECT_EQ(second.Text(Field::Port), L"LPT1:");
    for (const Field list : {Field::Printer, Field::Model, Field::LinesPerInch}) {
        EXPECT_EQ(second.Text(list), first.Text(list));
    }
    EXPECT_TRUE(second.IsChecked(Field::TextMode));
}

TEST_F(PrintDialog, ReadsCopiesAndPages) {
    FakeFieldDialog view(dialog);
    // Copies are held between 1 and 9, and a half goes to the even neighbour: 2.5 gives 2, but 3.5
    // gives 4.
    for (const auto& [text, copies] : {std::pair{L"0", 1}, {L"15", 9}, {L"2.5", 2}, {L"3.5", 4}}) {
        view.Type(Field::Copies, text);
        view.Press(Field::Accept);
        EXPECT_EQ(dialog.COPIAS, copies);
    }
    // Reading stops where the number ends, and 40000 must survive although it exceeds a signed
    // 16-bit integer. The first page, left untouched, gives 0.
    view.Type(Field::LastPage, L"40000 x");
    view.Press(Field::Accept);
    EXPECT_EQ(std::pair(dialog.HOJAINI, dialog.HOJAFIN), std::pair(0, 40000));
    view.Tick(Field::AllPages);
    view.Press(Field::Accept);
    EXPECT_EQ(std::pair(dialog.HOJAINI, dialog.HOJAFIN), std::pair(1, 99999));
}

TEST_F(PrintDialog, StaysOpenForBadCopiesAndForDuplexOnThePrinterChosen) {
    FakeFieldDialog view(dialog);
    view.Type(Field::Copies, L"");
    view.Press(Field::Accept);
    // The printer is stored before the copies are converted, so it is saved even though the empty
    // box then fails with error 13.
    EXPECT_EQ(settings.values[L"Impresora"], L"Laser");

    view.Type(Field::Copies, L"1");
    view.Tick(Field::Duplex);
    view.Choose(Field::Printer, 0);
    view.Press(Field::Accept);
    EXPECT_THAT(messages.Take(),
                ElementsAre(L"Command2_Click 13", L"La impresora no soporta impresión dúplex."));
    EXPECT_TRUE(!view.closed && dialog.Reporte_Cancelado);

    view.Type(Field::Printer, L"Otra");  // The run will fall back on the system's.
    view.Press(Field::Accept);
    EXPECT_TRUE(view.closed && dialog.Duplex && !dialog.Reporte_Cancelado);
}

TEST_F(PrintDialog, EscapeCancelsOnlyOnItsTwoButtons) {
    FakeFieldDialog view(dialog);
    // On Properties, Escape does nothing; in the copies box it sends keys through the shell and
    // the dialog stays open; on Accept it cancels.
    view.Key(Field::Properties, kEscapeKey);
    EXPECT_THAT(shell.keys, IsEmpty());
    view.Key(Field::Copies, kEscapeKey);
    EXPECT_TRUE(!shell.keys.empty() && !view.closed);
    view.Key(Field::Accept, kEscapeKey);
    EXPECT_TRUE(view.closed && dialog.Reporte_Cancelado);
}

TEST(CodeText, IsReadAndWritten) {
    // Blanks and leading zeros are dropped, and an empty or non-numeric part counts as 0 unless it
    // is a blank last one. A value over 255 ends the reading: 27.300.-1 stops at 300 and gives 27,
    // so it does not reach the -1 for which 27.-1 is refused. Ten values fit; an eleventh is
    // refused.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"27.77", L"27.77"},  {L" 27 . 077. ", L"27.77"},
        {L"27.300.-1", L"27"}, {L".27..x", L"0.27.0.0"},
        {L"  ", L""},          {L"1.2.3.4.5.6.7.8.9.255", L"1.2.3.4.5.6.7.8.9.255"},
        {L"27.-1", nullptr},   {L"1.2.3.4.5.6.7.8.9.10.11", nullptr},
    };
    for (const auto& [text, shown] : cases) {
        CodeField field;
        // The field starts as A, code 65, so a refused text can be seen to leave it untouched.
        field.Assign("A");
        EXPECT_EQ(Printer_byte(text, field), shown != nullptr) << text;
        EXPECT_EQ(Printer_str(field), shown ? shown : L"65");
    }
}

struct CodeEditor : WithDefaultModels {
    // Makes the editor open on the second model, whose record starts at byte 174.
    CodeEditor() { settings.values[L"Impresora solo texto"] = kEpson; }

    // Leaving the model box with an unknown name raises the question, so the answer is queued
    // first. Yes starts a new model that is not yet in the file.
    void NameNewModel(FakeFieldDialog& view, const std::wstring& name, Answer answer) {
        view.Type(Field::Model, name);
        messages.answers = {answer};
        editor.LostFocus(Field::Model);
        EXPECT_THAT(messages.Take(), ElementsAre(L"¿Configurar nueva impresora?"));
    }

    Impresoras editor{state.models};
};

TEST_F(CodeEditor, ChangesAModelOrGoesBack) {
    std::string file = ReadWholeFile("PRINTER.CFG");
    FakeFieldDialog view(editor);
    EXPECT_FALSE(view.enabled.at(Field::Save));
    view.Type(Field::Cpi12, L"1");
    view.Press(Field::Cancel);
    EXPECT_EQ(view.Text(Field::Cpi12), L"27.77");
    EXPECT_TRUE(view.enabled.at(Field::Save));

    view.Type(Field::Cpi12, L"65.300");
    view.Type(Field::Name, L"Ignorado");
    view.Press(Field::Save);
    // Byte 174 + 31 is the length of Cpi12 in the second record, after 20 bytes of name and 11 of
    // Cpi10. The code shrinks from 27.77 to 65, so the length and first value change while the old
    // 77 stays behind them. The name typed for an existing model is not written.
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file.replace(174 + 31, 2, "\1A"));
    EXPECT_EQ(view.Text(Field::Cpi12), L"65");
    EXPECT_FALSE(view.enabled.at(Field::Save));
}

TEST_F(CodeEditor, AddsAModelWithEachBoxInItsField) {
    FakeFieldDialog view(editor);
    NameNewModel(view, L"Otra", Answer::No);
    // No selects the first model, not the second one on which the editor opened.
    EXPECT_EQ(view.Selection(Field::Model), 0);
    EXPECT_EQ(view.focus, Field::Model);

    view.Type(Field::BoldOn, L"1");
    NameNewModel(view, L"  Un nombre de más de veinte", Answer::Yes);
    EXPECT_EQ(view.Text(Field::Notice), L"NUEVA IMPRESORA");
    EXPECT_EQ(view.Text(Field::WideOn) + L"|" + view.Text(Field::BoldOn), L"|1");
    // Relies on the twelve code boxes being consecutive in the enum from Cpi10 on. They get codes
    // 97 to 108, a to l, so a letter in the file tells which box it came from.
    for (int box = 0; box < 12; ++box) {
        view.Type(static_cast<Field>(static_cast<int>(Field::Cpi10) + box), std::to_wstring('a' + box));
    }
    view.Press(Field::Save);

    // Leading blanks are gone and the name is cut at 20 bytes, with the accented letter as one
    // byte.
    std::string record = "Un nombre de m\xE1s de ";
    // This is the order of the file, not of the boxes: g and h come last, and the two dashes are
    // fields without a box, filled with zeros.
    for (const char code : std::string("ab-cdef-ijklgh")) {
        record += code == '-' ? std::string(11, '\0') : std::string{'\1', code} + std::string(9, '\0');
    }
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG").substr(348), record);
    EXPECT_EQ(view.Selection(Field::Model), 2);
}

TEST_F(CodeEditor, ADiskThatFillsAtAnyByteLeavesTheFileAndTheEditUnsaved) {
    std::string file = ReadWholeFile("PRINTER.CFG");
    FakeFieldDialog view(editor);
    view.Type(Field::Cpi10, L"65");
    for (size_t room = 0; room < file.size(); ++room) {
        {
            const FullDisk disk(room);
            view.Press(Field::Save);
        }
        // The box names the file that the user knows, not the one written beside it.
        ASSERT_THAT(messages.boxes,
                    ElementsAre(::testing::Field(&FakeMessages::Box::text,
                                                 EndsWith(L"\r\nDisco lleno: ./PRINTER.CFG"))))
            << room;
        ASSERT_THAT(messages.Take(), ElementsAre(L"Grabar_Click 61")) << room;
        ASSERT_EQ(ReadWholeFile("PRINTER.CFG"), file) << room;
        ASSERT_TRUE(view.enabled.at(Field::Save));
    }
    // The failed saves may leave no second file behind.
    EXPECT_EQ(OutputOf("echo PRINTER*"), "PRINTER.CFG\n");

    // 200 bytes are too few for the 348 of the file. The disk is freed while the box is up, so
    // Retry writes everything and no second box appears.
    std::optional<FullDisk> disk(200);
    messages.whileOpen = [&] { disk.reset(); };
    messages.answers = {Answer::Retry};
    view.Press(Field::Save);
    EXPECT_EQ(messages.Take().size(), 1u);
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file.replace(174 + 21, 1, "A"));
}

TEST_F(CodeEditor, ARefusedOrFailedSaveChangesNothing) {
    std::string file;
    for (int i = 0; i < 29; ++i) file += ReadWholeFile("PRINTER.CFG").substr(0, 174);
    WriteWholeFile("PRINTER.CFG", file);
    FakeFieldDialog view(editor);
    // Expects the save to end in a box with this text, and compares file and loaded table with
    // copies taken just before, so that neither may keep half a change.
    const auto save = [&](const wchar_t* message) {
        const PrinterTable before = state.models;
        file = ReadWholeFile("PRINTER.CFG");
        view.Press(Field::Save);
        EXPECT_THAT(messages.Take(), ElementsAre(::testing::HasSubstr(std::wstring(message))));
        EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file);
        EXPECT_TRUE(before == state.models);
    };

    NameNewModel(view, L" ", Answer::Yes);
    save(L"Falta el NOMBRE de la impresora.");
    view.Type(Field::Name, L"Treinta");
    view.Type(Field::Lpi8, L"-1");
    save(L"diez valores");
    EXPECT_EQ(view.focus, Field::Lpi8);
    view.Type(Field::Lpi8, L"1");
    {
        const FullDisk disk(1000);
        save(L"Grabar_Click 61");
    }
    // The same edit goes through once the disk has room and makes the thirtieth model. One more
    // can still be named; it is the save that refuses it.
    view.Press(Field::Save);
    EXPECT_EQ(state.models.g_byNumImpresorasTexto, 30);
    NameNewModel(view, L"Treinta y una", Answer::Yes);
    save(L"más de 30");
}

TEST_F(CodeEditor, KeepsTheModelsAfterTheThirtiethAndAShortRecordAfterThem) {
    std::string file;
    for (int model = 1; model <= 32; ++model) {
        file += ReadWholeFile("PRINTER.CFG").substr(0, 174).replace(0, 2, std::to_string(model + 10));
    }
    // The last 100 bytes are a record cut short, after 32 whole ones.
    file += file.substr(174, 100);
    WriteWholeFile("PRINTER.CFG", file);
    settings.values[L"Impresora solo texto"] = L"";
    FakeFieldDialog view(editor);
    ASSERT_EQ(state.models.g_byNumImpresorasTexto, 30);

    view.Type(Field::Cpi17, L"15.1");
    view.Press(Field::Save);
    // Byte 53, that is 20 + 3 * 11, is the length of the fourth code in the first record. Models
    // 31 and 32 and the short record must survive although the table holds 30. Since replace
    // alters file itself, the last check compares with this saved state.
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file.replace(53, 3, "\2\x0F\1"));
    NameNewModel(view, L"Treinta y una", Answer::Yes);
    view.Press(Field::Save);
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr(L"más de 30")));
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file);
}

TEST_F(CodeEditor, WritesNothingOverAnotherProgramsChanges) {
    const std::wstring refusal =
        L"Otro programa modificó PRINTER.CFG desde que se abrió esta ventana. No se grabaron los cambios; "
        L"cierre y vuelva a abrir para verlos.";
    const std::string loaded = ReadWholeFile("PRINTER.CFG");
    const struct {
        const char* change;
        std::optional<std::string> file;  // Nothing: the other program deleted it.
    } cases[] = {
        {"a model added", loaded + loaded.substr(0, 174)},
        {"one code byte", std::string(loaded).replace(21, 1, "\x13")},
        {"emptied", ""},
        {"deleted", std::nullopt},
    };
    // Opening the view loads the models, and the other program's change comes between that and
    // Save. Size alone would not reveal it: the changed code byte leaves the length equal.
    for (const auto& [change, file] : cases) {
        WriteWholeFile("PRINTER.CFG", loaded);
        FakeFieldDialog view(editor);
        const PrinterTable before = state.models;
        NameNewModel(view, L"Nueva", Answer::Yes);
        view.Type(Field::Cpi10, L"65");
        if (file) WriteWholeFile("PRINTER.CFG", *file);
        if (!file) std::filesystem::remove("PRINTER.CFG");

        view.Press(Field::Save);
        ASSERT_EQ(messages.boxes.size(), 1u) << change;
        EXPECT_EQ(messages.boxes[0].style, BoxStyle::Critical) << change;
        EXPECT_EQ(messages.boxes[0].title, L"Control de impresión.") << change;
        EXPECT_THAT(messages.Take(), ElementsAre(refusal)) << change;
        EXPECT_EQ(FileExists(L"PRINTER.CFG"), file.has_value()) << change;
        if (file) {
            EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), *file) << change;
        }
        // The refusal costs the user nothing typed: the boxes keep the edit, and the table keeps
        // what was loaded.
        EXPECT_TRUE(before == state.models) << change;
        EXPECT_EQ(view.Text(Field::Name) + L"|" + view.Text(Field::Cpi10), L"Nueva|65") << change;
        EXPECT_TRUE(view.enabled.at(Field::Save)) << change;
        EXPECT_FALSE(view.closed) << change;
    }

    // What the editor wrote itself is no other program's change.
    WriteWholeFile("PRINTER.CFG", loaded);
    FakeFieldDialog view(editor);
    // The second save must be checked against what the first one wrote, not against the file as
    // loaded, or it would be refused.
    for (const wchar_t* code : {L"65", L"66"}) {
        view.Type(Field::Cpi10, code);
        view.Press(Field::Save);
    }
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), std::string(loaded).replace(174 + 21, 1, "B"));
}

TEST_F(CodeEditor, SavesNothingAfterALoadThatFailed) {
    // Another program adds a model after the print dialog's load, and holds the file while the editor loads.
    const std::string file = ReadWholeFile("PRINTER.CFG") + ReadWholeFile("PRINTER.CFG").substr(0, 174);
    WriteWholeFile("PRINTER.CFG", file);
    // Files can be opened again once the error box is up, so the later refusals rest on the failed
    // load and not on a file still held. The table has the two older models, and writing it out
    // would lose the third.
    std::optional<NoFreeFiles> held(std::in_place);
    messages.whileOpen = [&] { held.reset(); };
    FakeFieldDialog view(editor);
    EXPECT_THAT(messages.Take(), ElementsAre(L"GetPrinters 75"));
    messages.whileOpen = nullptr;

    const PrinterTable before = state.models;
    const std::wstring refusal =
        L"No se pudo leer PRINTER.CFG y no se grabó ningún cambio. Salga y vuelva a abrir esta ventana.";
    view.Type(Field::Cpi10, L"65");
    view.Press(Field::Save);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].title, L"Control de impresión.");
    EXPECT_THAT(messages.Take(), ElementsAre(refusal));
    // Adding a model must be refused just like changing one.
    NameNewModel(view, L"Nueva", Answer::Yes);
    view.Press(Field::Save);
    EXPECT_THAT(messages.Take(), ElementsAre(refusal));
    EXPECT_EQ(ReadWholeFile("PRINTER.CFG"), file);
    EXPECT_TRUE(before == state.models);
}

}  // namespace
}  // namespace velmora
