/*
 * Searches the pages of a report for a text, first with a Finder directly and then through the
 * find dialog and the keys of the preview window. The fake window records what is drawn, so the
 * tests read the outcome from the runs: the current hit is the one in white ink, the other hits
 * are blue. Search also leaves stayedOpen behind, which tells whether the dialog closed on its
 * answer.
 */
#include "preview_test.h"

namespace velmora {
namespace {

class Finding : public PreviewTest {
protected:
    // With no white run the count fails and an empty run comes back, so that the end of the list
    // is not dereferenced.
    FakeSurface::Run CurrentHit() {
        EXPECT_EQ(std::ranges::count(canvas().runs, kWhite, &FakeSurface::Run::ink), 1);
        const auto run = std::ranges::find(canvas().runs, kWhite, &FakeSurface::Run::ink);
        return run == canvas().runs.end() ? FakeSurface::Run{} : *run;
    }
};

TEST_F(Finding, OnlyVisibleTextMatches) {
    // Positions count from 1 in the raw page text, codes included: in the second case the 2 of ^02
    // is at 9 and is passed over, the last 2 is at 15. In the last case the B's at 10 and 13,
    // beside the line break, are no whole words.
    const struct {
        const char *page, *text;
        std::vector<int32_t> positions;
        FindOptions options = {};
    } cases[] = {{"Total ^02 x=1+2", "02", {}},
                 {"Total ^02 x=1+2", "2", {15}},
                 {"^50Arial^^5110^^901,10,2,3,4^91a10", "10", {33}},
                 {"^50Arial^ arial", "ARIAL", {11}},
                 {"ab^95cd", "b^95c", {}},
                 {"a^10a", "a", {1}},
                 {"aaaa", "aa", {1, 2, 3}},
                 {"A\xD1O a\xF1o", "a\xF1o", {1, 5}},
                 {"A\xD1O a\xF1o", "a\xF1o", {5}, {.matchCase = true}},
                 {"B A-B AB B\r\nB B", "B", {1, 5, 15}, {.wholeWord = true}}};
    for (const auto& c : cases) {
        ShowPlain({c.page});
        Finder finder;
        finder.Search(report(), c.text, c.options);
        std::vector<int32_t> positions;
        for (int32_t hit = 1; hit <= finder.m_iHallazgos(); ++hit) positions.push_back(finder.Hit(hit).iPos);
        EXPECT_EQ(positions, c.positions) << c.page;
    }

    // The two pages offer about 12,000 places, and neither reaches 10,000 alone, so the limit
    // holds for the whole report.
    ShowPlain({std::string(6000, 'a'), std::string(6000, 'a')});
    Finder finder;
    finder.Search(report(), "", {});
    EXPECT_EQ(finder.m_iHallazgos(), 10000);
}

TEST_F(Finding, OverlappingHitsShowThePagesOwnTextAndTheCurrentOneWhole) {
    ShowPlain({"-aaaa-"});
    Search(L"aa");
    // The hits start in columns 1, 2 and 3 and share letters. The joined runs must still give six
    // characters, and the fourth round shows F3 wrapping to the first hit.
    for (const int column : {1, 2, 3, 1}) {
        std::string line;
        for (const std::string& run : AllDrawn()) line += run;
        EXPECT_EQ(line, "-aaaa-");
        EXPECT_EQ(std::tuple(CurrentHit().text, CurrentHit().x), std::tuple("aa", kLeft + 6 * column));
        Key(kKeyF3);
    }
}

TEST_F(Finding, AHitChangesNeitherTheColourNorTheSizeOfWhatFollows) {
    BeginHeaded();
    control.Encabezado("1", vbNone, 0, vbletra10cpi);
    control.Encabezado("2", vbNone, 0, vbletra17cpi);
    Show(
        {"RFC 5\xA4"
         "5\r\nA5B\r\nC\r\n^80-D5E^81F^6 G5H^95I"});
    Search(L"5");
    // Column 4 at 6 pixels a column gives 24. The 5 after \xA4 is the sheet number and is no hit,
    // which leaves three blue ones.
    EXPECT_EQ(std::pair(CurrentHit().x, CurrentHit().y), std::pair(kLeft + 24.0, kTop + kRow));
    EXPECT_EQ(std::ranges::count(canvas().runs, kBlue, &FakeSurface::Run::ink), 3);
    EXPECT_EQ(std::pair(Drawn("E").ink, Drawn("F").ink), std::pair(kRed, kBlack));
    EXPECT_EQ(std::tuple(Drawn("B").points, Drawn("C").points, Drawn("H").points, Drawn("I").points),
              std::tuple(11.25f, 7.2f, 12, 7.2f));
}

TEST_F(Finding, TheSearchStartsAtTheCurrentPageScrollsJustEnoughAndWraps) {
    Texts pages(40000, "x");
    pages[1] = pages[4] = pages[39999] = std::string(120, ' ') + "saldo";
    ShowPlain(pages);
    window().ResizeCanvas({500, 700});
    control.SetPagina_Pos(4);
    control.Preview_PaginaNo(4);
    EXPECT_FALSE(display().findNextEnabled);

    Search(L"SALDO");
    EXPECT_FALSE(stayedOpen);
    EXPECT_TRUE(display().findNextEnabled);
    // The search leaves page 4 for page 5. A hit further down stops at the bottom edge, and the
    // one reached by wrapping back to page 2 stops at the top.
    for (const auto& [box, y] :
         {std::pair(L"5 de 40000", 700 - kRow), {L"40000 de 40000", 700 - kRow}, {L"2 de 40000", 0}}) {
        EXPECT_EQ(display().txtPage, box);
        EXPECT_EQ(std::pair(CurrentHit().x + CurrentHit().width, CurrentHit().y), std::pair(500.0, y));
        Key(kKeyEnter);
    }
}

TEST_F(Finding, TheDialogStaysOpenUntilThereIsAnAnswer) {
    ShowPlain({"uno dos"});
    Search(L"uno");
    // Blanks give no message: the two taken below belong to the later searches.
    Search(L"  ");
    EXPECT_TRUE(stayedOpen);
    Search(L"tres");
    EXPECT_TRUE(stayedOpen);
    EXPECT_THAT(AllDrawn(), ElementsAre("uno dos"));
    EXPECT_FALSE(display().findNextEnabled);
    messages.answers = {Answer::Ok};
    Search(L"dos tres");
    EXPECT_FALSE(stayedOpen);
    EXPECT_THAT(messages.Take(),
                ElementsAre(L"No se encontró:\r\ntres\r\nen la impresión.", HasSubstr(L"dos tres")));

    // Without hits, find next asks again; Enter cuts the text at the caret.
    previewWindows.inDialog = [](FakeDialog& dialog) {
        EXPECT_EQ(dialog.text, L"dos tres");
        dialog.caret = 3;
        dialog.user->TextKeyDown(kKeyEnter);
    };
    Key(kKeyF3);
    EXPECT_EQ(CurrentHit().text, "dos");

    // The hits go with their report, and the host can repeat the search.
    ShowPlain({"uno DOS"});
    EXPECT_THAT(AllDrawn(), ElementsAre("uno DOS"));
    control.OnCommand(vbCommand_Find);
    EXPECT_EQ(CurrentHit().text, "DOS");
}

}  // namespace
}  // namespace velmora
