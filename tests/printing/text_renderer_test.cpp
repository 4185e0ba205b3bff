/*
 * Sends stored pages to a byte sink as raw printer text and compares the bytes. The model's codes
 * are readable tags such as <10>, so an expected string shows where each was sent. Send makes a
 * new renderer for each page and empties the sink, so no state passes from one page to the next;
 * the retry test keeps one renderer and limits what the sink takes.
 */
#include "printing/text_renderer.h"

#include "common/error.h"
#include "common/text.h"
#include "stored_pages.h"

namespace velmora {
namespace {

// Takes `room` bytes more, and then none.
struct Sink : ByteSink {
    size_t Write(std::string_view bytes) override {
        // Returning fewer bytes than were given is how the sink signals a failure.
        bytes = bytes.substr(0, room);
        room -= bytes.size();
        taken += bytes;
        return bytes.size();
    }

    std::string taken;
    size_t room = std::string::npos;
};

struct TextPrinter : StoredPagesTest {
    TextPrinter() {
        model.abyCPI10.Assign("<10>");
        model.abyCPI12.Assign("<12>");
        model.abyCPI17.Assign("<17>");
        model.abyLPI6.Assign("<L6>");
        model.abyLPI8.Assign("<L8>");
        model.abyLPI10.Assign("<L10>");
        model.abyBold.Assign("<b>");
        model.abyBold_Cancela.Assign("</b>");
        model.abyUnderline.Assign("<u>");
        model.abyUnderLine_Cancela.Assign("</u>");
        model.abyDobleAncho.Assign("<w>");
        model.abyDobleAncho_Cancela.Assign("</w>");
    }

    std::string Send(int32_t page, EscapeCodes codes = EscapeCodes::Sent) {
        EXPECT_TRUE(TextRenderer(report, model, sink, codes).ImprimePagina(page));
        return std::exchange(sink.taken, {});
    }

    REG_IMPRESORA model;
    Sink sink;
};

TEST_F(TextPrinter, APageHasItsHeaderAndOnlyTheLastOneItsFooter) {
    report.settings.m_sReporteNombre = "A\xF1o";
    report.settings.m_lTamanoLetra = vbletra12cpi;
    report.settings.m_bImprimirNumHojas = false;
    // In a stored page \xA4 parts the title from the sheet number, while in the output the same
    // byte is the converted letter \xF1.
    Store({"Se\xF1or\xA4"
           "7\r\nuno\r\n",
           "",
           "^50Arial^^5110^" + std::string(130, 'x') +
               "\xA4"
               "9\r\ndos\r\n"},
          "pie ^11\r\n\r\n");

    const std::string company = "<17><w>" + Blanks(31) + "EMPRESA</w>\r\n";
    const std::string name = "<17><w>" + Blanks(33) + "A\xA4o</w>\r\n";
    // The title is padded or cut to 118 columns, so that the 14 of the sheet text end at 132.
    EXPECT_EQ(Send(1), company + "Se\xA4or" + Blanks(113) + "HOJA    7/3   \r\n" + name + "<12>uno\r\n\f");
    EXPECT_EQ(Send(2), "");
    EXPECT_EQ(Send(3), company + std::string(118, 'x') + "HOJA    9/3   \r\n" + name +
                           "<12>dos\r\n<17>pie ^11\r\n\r\n\f");
    EXPECT_EQ(report.Pagina_Pos, 3);

    // Without a code for double width the company line is sent at ten to the inch, with 41 blanks
    // in place of 31.
    model.abyDobleAncho.Assign("");
    report.settings.m_bImprimirFecha = false;
    report.settings.m_sReporteNombre = "";
    EXPECT_EQ(Send(1), "<10>" + Blanks(41) + "EMPRESA<17>\r\n<10>\r\n<12>uno\r\n\f");
}

TEST_F(TextPrinter, CodesBecomeTheModelsOrNothing) {
    // A manual page gets neither the footer nor a closing form feed. Pictures and fonts have no
    // raw form, so their codes vanish together with their arguments.
    const struct {
        std::string page, withCodes, without;
    } cases[] = {
        {"^0 a^1 b^2 c^3 ^4 ^5 \r\n", "<10>a<12>b<17>c<L6><L8><L10>\r\n", "abc\r\n"},
        {"^6 a^7 ^8 b^9 ^11c^12", "<w>a</w><u>b</u><b>c</b>", "abc"},
        {"a^10b!|\r\nc", "a\fb!|\r\nc\r\n", "a\fb!|\r\nc\r\n"},
        {"^80-1^81^95^903,1.5,2,4,3^91x^90y\r\n", "-1xy\r\n", "-1xy\r\n"},
        {"^50Arial^^5110^Total^52 12\r\n", "Total 12\r\n", "Total 12\r\n"},
    };
    report.settings.m_bManual = true;
    for (const auto& [page, withCodes, without] : cases) {
        Store({page}, "pie\r\n");
        EXPECT_EQ(Send(1), "<17>" + withCodes);
        EXPECT_EQ(Send(1, EscapeCodes::LeftOut), without);
    }
}

TEST_F(TextPrinter, OtherHeaderKindsAreAnnouncedAndTakeTheirPitches) {
    report.settings.m_lTipoEncabezado = vbEncabezadoManual;
    report.settings.m_lTamanoLetra = vbLetra20Cpi;
    // Two header lines use the first two pitches, so the third, <12>, is never sent.
    report.settings.m_byEncabezados = 2;
    standing.m_alEncabezadoLetra = {vbletra10cpi, vbLetra15Cpi, vbletra12cpi};
    report.font.m_bFuentePropia = true;
    Store({"a\r\nb\r\nc^77d\r\n"});
    EXPECT_EQ(Send(1), "<17><17><10>a\r\nb\r\ncd\r\n<17>\f");
    EXPECT_THAT(messages.Take(), ElementsAre(L"Impresión programada.", L"NO DE CPI EQUIVOCADO.",
                                             L"NO SE HA IMPLEMENTEADO ESE CÓDIGO 77."));
}

TEST_F(TextPrinter, RetrySendsWhatAShortWriteLeftOutAndCancelSendsNothingMore) {
    report.settings.m_bManual = true;
    Store({"123456\r\n^77"});
    TextRenderer renderer(report, model, sink, EscapeCodes::Sent);
    // The line spacing needs four bytes and two fit. The retry sends the other two out of the new
    // eight, <17> takes four more, and "12" uses up the rest.
    sink.room = 2;
    messages.whileOpen = [&] { sink.room = 8; };
    messages.answers = {Answer::Retry, Answer::Cancel};
    EXPECT_TRUE(renderer.SendLineSpacing());
    // The sink has room again when Cancel is answered, so the missing text is due to the answer.
    // Code 77 is not reached either, as no message tells of it.
    EXPECT_FALSE(renderer.ImprimePagina(1));
    EXPECT_EQ(sink.taken, "<L8><17>12");
    EXPECT_THAT(messages.Take(), ElementsAre(L"Prn_txt 57", L"Prn_write 57"));
}

}  // namespace
}  // namespace velmora
