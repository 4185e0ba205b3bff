#include "export/word_export.h"

#include <algorithm>

#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/geometry.h"
#include "document/page_header.h"
#include "document/page_text.h"
#include "platform/automation.h"
#include "platform/export_progress.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "preview/screen_units.h"

namespace velmora {
namespace {

constexpr Routine kRoutine{kPaginor, "EXPORT_DOC"};

// The logger's line numbers.
enum Line {
    kWindow = 10,
    kStart = 20,
    kSetUp = 30,
    kPage = 40,
    kFormat = 50,
    kPicture = 60,
    kText = 70,
    kEnd = 80
};

constexpr int16_t kMarginPoints = 20;
constexpr int16_t kAlignLeft = 0;
constexpr int16_t kAlignCentre = 1;
constexpr int32_t kWholePage = 100;

constexpr const wchar_t* kMargins[] = {L"LeftMargin", L"RightMargin", L"TopMargin", L"BottomMargin"};

// Proofing a ledger as it is typed would only slow Word down.
constexpr std::pair<const wchar_t*, bool> kOptions[] = {
    {L"CheckSpellingAsYouType", false},
    {L"CheckGrammarAsYouType", false},
    {L"SuggestSpellingCorrections", false},
    {L"SuggestFromMainDictionaryOnly", false},
    {L"CheckGrammarWithSpelling", false},
    {L"ShowReadabilityStatistics", false},
    {L"IgnoreUppercase", true},
    {L"IgnoreMixedDigits", true},
    {L"IgnoreInternetAndFileAddresses", true},
};

// The user answered an error with Cancel.
struct Abandoned {};

// A step makes one change in Word at most, so Retry never types anything twice.
template <typename Action>
void Try(Line line, Action&& action) {
    if (!kRoutine.Step(line, action)) throw Abandoned{};
}

class WordExport {
public:
    WordExport(Document& report, const std::function<double()>& zoom)
        : m_report(report), m_settings(report.settings), m_zoom(zoom), m_pageCount(report.LastPage()) {}

    void Run();
    void CleanUp() noexcept;

private:
    void StartWord();
    // Both give false when the user cancelled.
    bool TypePage(int32_t number);
    bool TypeBody(std::string_view page, PageScanner scanner);
    bool EndLine(int32_t percent);
    void TypeHeader(const FirstLine& firstLine);
    void TypeCentred(std::string_view text);
    void AddPicture(const PlacedPicture& picture);
    PictureBox SizeOf(const PlacedPicture& picture) const;

    void SetPitch(int32_t pitch);
    void Format(const wchar_t* part, const wchar_t* property, const AutomationValue& value);
    void TypeText(std::string_view text);
    void TypeParagraph();

    Document& m_report;
    const ReportSettings& m_settings;
    const std::function<double()>& m_zoom;
    const int32_t m_pageCount;
    std::unique_ptr<ExportProgress> m_progress;
    AutomationObject::Pointer m_word, m_document, m_selection;
};

void WordExport::Run() {
    Try(kWindow,
        [&] { m_progress = g_platform.exportProgress->Show(ExportProgressWindows::Kind::EXPORTA_WORD); });
    m_progress->SetLabel(L"CARGANDO WORD EN MEMORIA");
    g_platform.queue->Run();
    StartWord();
    m_progress->SetMaximum(kWholePage);

    // Counted here, because the user may move Pagina_Pos in the preview during any yield.
    int32_t page = 1;
    while (page <= m_pageCount && TypePage(page)) ++page;
    m_report.Pagina_Pos = page;

    m_progress.reset();
    Try(kEnd, [&] { m_word->Put(L"Visible", true); });
    const auto word = std::move(m_word);
    Try(kEnd, [&] { word->Call(L"ShowMe"); });
}

// A Word that stayed hidden would run until the user logs off.
void WordExport::CleanUp() noexcept {
    m_progress.reset();
    try {
        if (m_word) m_word->Put(L"Visible", true);
    } catch (...) {
        // The user has just been told that Word fails.
    }
}

void WordExport::StartWord() {
    Try(kStart, [&] { m_word = g_platform.automation->Create(L"WORD.APPLICATION"); });
    Try(kSetUp, [&] { m_document = m_word->Get(L"Documents")->Make(L"Add"); });
    Try(kSetUp, [&] { m_selection = m_word->Get(L"Selection"); });
    for (const wchar_t* margin : kMargins) Format(L"PageSetup", margin, kMarginPoints);
    Format(L"Font", L"Name", std::wstring(L"COURIER NEW"));
    for (const auto& option : kOptions)
        Try(kSetUp, [&] { m_word->Get(L"Options")->Put(option.first, option.second); });
}

bool WordExport::TypePage(int32_t number) {
    m_report.Pagina_Pos = number;
    std::string page(m_report.Pages().Body(number));
    std::ranges::replace(page, '|', ' ');
    m_progress->SetLabel(L"Exportando pagina " + std::to_wstring(number) + L" de " +
                         std::to_wstring(m_pageCount));
    g_platform.queue->RunIfDue();

    Try(kPage, [&] { m_selection = m_word->Get(L"Selection"); });
    if (number > 1) Try(kPage, [&] { m_selection->Call(L"InsertBreak"); });
    SetPitch(vbletra10cpi);
    PageScanner body(page);
    if (!m_settings.m_bManual) {
        const FirstLine firstLine = ReadFirstLine(page);
        TypeHeader(firstLine);
        if (firstLine.hasMark) body = PageScanner::BelowFirstLine(page);
    }
    SetPitch(m_settings.m_lTamanoLetra);

    std::vector<PlacedPicture> pictures;
    Try(kPicture, [&] { pictures = m_report.PicturesOf(page); });
    for (const PlacedPicture& picture : pictures) AddPicture(picture);
    return TypeBody(page, body);
}

void WordExport::TypeHeader(const FirstLine& firstLine) {
    TypeCentred(Trim(m_settings.m_sEmpresaReporte));
    SetPitch(vbletra17cpi);
    if (m_settings.m_bImprimirNumHojas) {
        // A first line without the mark is an ordinary one, and is typed with the body.
        TypeText(SheetLine(firstLine.hasMark ? firstLine.text : "", firstLine.sheet, m_pageCount));
        TypeParagraph();
    }
    if (m_settings.m_bReporteNombre) {
        SetPitch(vbletra10cpi);
        TypeCentred(m_settings.m_sReporteNombre);
    }
}

void WordExport::TypeCentred(std::string_view text) {
    Format(L"ParagraphFormat", L"Alignment", kAlignCentre);
    TypeText(text);
    TypeParagraph();
    Format(L"ParagraphFormat", L"Alignment", kAlignLeft);
}

void WordExport::AddPicture(const PlacedPicture& picture) {
    // Word takes pictures from files only.
    if (picture.image->sArchivo.empty()) return;
    PictureBox size;
    AutomationObject::Pointer shape;
    Try(kPicture, [&] {
        size = SizeOf(picture);
        // Word has a current folder of its own.
        const std::wstring file = g_platform.shell->FullPath(picture.image->sArchivo);
        shape = m_selection->Get(L"InlineShapes")->Make(L"AddPicture", file);
    });
    Try(kPicture, [&] { shape->Put(L"Height", size.height); });
    Try(kPicture, [&] { shape->Put(L"Width", size.width); });
    if (picture.number != kLogoNumber) TypeParagraph();
}

// In the preview's pixels, which Word takes for points.
PictureBox WordExport::SizeOf(const PlacedPicture& picture) const {
    const PictureBox size{0, 0, picture.box.width, picture.box.height};
    return FitPicture(BoxInPixels(size, m_zoom(), g_platform.pictures->ScreenResolution()), *picture.image);
}

bool WordExport::TypeBody(std::string_view page, PageScanner scanner) {
    HeaderPitchCounter headerPitches(m_settings, m_report.standing);
    for (Token token; scanner.Next(token);) {
        if (token.kind == Token::Kind::Text) {
            SetPitch(headerPitches.NextRun());
            TypeText(token.text);
            if (scanner.AtEnd()) return EndLine(0);
        } else if (token.kind == Token::Kind::LineEnd) {
            const uint64_t position = token.offset + 1;
            if (!EndLine(static_cast<int32_t>(position * kWholePage / page.size()))) return false;
        } else if (token.Is(Codigo::Bold) || token.Is(Codigo::Bold_Cancela)) {
            Format(L"Font", L"Bold", token.Is(Codigo::Bold));
        }
    }
    return true;
}

bool WordExport::EndLine(int32_t percent) {
    TypeParagraph();
    m_progress->SetValue(percent);
    m_progress->BringToFront();
    if (m_progress->swCANCELAR) return false;
    g_platform.queue->RunIfDue();
    return true;
}

// A pitch that has no size leaves the size as it is.
void WordExport::SetPitch(int32_t pitch) {
    const double points = CalcularWordFontSize(pitch);
    if (points != 0) Format(L"Font", L"size", points);
}

void WordExport::Format(const wchar_t* part, const wchar_t* property, const AutomationValue& value) {
    Try(kFormat, [&] { m_selection->Get(part)->Put(property, value); });
}

void WordExport::TypeText(std::string_view text) {
    Try(kText, [&] { m_selection->Call(L"TypeText", ToWide(text)); });
}

void WordExport::TypeParagraph() {
    Try(kText, [&] { m_selection->Call(L"TypeParagraph"); });
}

}  // namespace

void ExportToWord(Document& report, const std::function<double()>& zoom) {
    WordExport run(report, zoom);
    try {
        run.Run();
    } catch (const Abandoned&) {
        run.CleanUp();
    } catch (...) {
        run.CleanUp();
        throw;
    }
}

}  // namespace velmora
