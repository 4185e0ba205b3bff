#include "win32/services/gdi_job.h"

#include <algorithm>
#include <cstring>

#include "common/code_page.h"
#include "common/numbers.h"
#include "win32/services/cls_picture.h"
#include "win32/services/spooler_job.h"

namespace velmora {
namespace {

constexpr int kTwipsPerPoint = 20;
constexpr size_t kMostFontsKept = 64;
// A character's width is taken from this many, because it need not be a whole number of dots.
constexpr size_t kSampleLength = 100;

void Apply(DeviceSettings settings, DEVMODEW& mode) {
    mode.dmFields |= DM_PRINTQUALITY | DM_ORIENTATION | DM_COLOR | DM_DUPLEX | DM_COPIES;
    mode.dmFields &= ~DWORD{DM_YRESOLUTION};
    mode.dmPrintQuality = DMRES_MEDIUM;
    mode.dmOrientation = settings.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmColor = settings.colour ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    mode.dmDuplex = settings.duplex ? DMDUP_VERTICAL : DMDUP_SIMPLEX;
    mode.dmCopies = 1;
    if (settings.paper == DeviceSettings::Paper::PrintersOwn) return;

    // The other ways of naming a paper would win over its number.
    mode.dmFields &= ~DWORD{DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME};
    mode.dmFields |= DM_PAPERSIZE;
    mode.dmPaperSize = static_cast<short>(settings.paper);
}

template <typename Info>
const DEVMODEW* ModeIn(const BYTE* info) {
    return reinterpret_cast<const Info*>(info)->pDevMode;
}

// The user's own defaults first, then the printer's, then those that it was installed with.
constexpr struct {
    DWORD level;
    const DEVMODEW* (*mode)(const BYTE* info);
} kDefaultModes[] = {
    {9, ModeIn<PRINTER_INFO_9W>}, {8, ModeIn<PRINTER_INFO_8W>}, {2, ModeIn<PRINTER_INFO_2W>}};

// The printer's defaults as the spooler holds them, driver's part included; empty when it holds none. What
// the driver itself answers may carry what an earlier job of this program asked for, such as its paper.
std::vector<DEVMODEW> SpoolersDefaults(HANDLE printer) {
    for (const auto& [level, modeIn] : kDefaultModes) {
        DWORD needed = 0;
        GetPrinterW(printer, level, nullptr, 0, &needed);
        std::vector<BYTE> info(needed);
        if (needed == 0 || !GetPrinterW(printer, level, info.data(), needed, &needed)) continue;
        const DEVMODEW* mode = modeIn(info.data());
        if (!mode) continue;

        const size_t size = size_t{mode->dmSize} + mode->dmDriverExtra;
        std::vector<DEVMODEW> copy(size / sizeof(DEVMODEW) + 1);
        std::memcpy(copy.data(), mode, size);
        return copy;
    }
    return {};
}

LOGFONTW Named(const std::wstring& name) {
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    name.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

}  // namespace

std::vector<DEVMODEW> DeviceMode(std::wstring name, DeviceSettings settings) {
    const UniquePrinter printer = OpenSpooler(name);
    const auto properties = [&](DEVMODEW* out, DEVMODEW* in, DWORD what) {
        return DocumentPropertiesW(nullptr, printer.Get(), name.data(), out, in, what);
    };
    const LONG size = properties(nullptr, nullptr, 0);
    CheckPrinterCall(size > 0, name);
    std::vector<DEVMODEW> merged(static_cast<size_t>(size) / sizeof(DEVMODEW) + 1);
    std::vector<DEVMODEW> wished = SpoolersDefaults(printer.Get());
    if (wished.empty()) {
        wished.resize(merged.size());
        CheckPrinterCall(properties(wished.data(), nullptr, DM_OUT_BUFFER) == IDOK, name);
    }
    Apply(settings, wished.front());
    return properties(merged.data(), wished.data(), DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK ? merged : wished;
}

GdiJob::GdiJob(const std::wstring& printer, DeviceSettings settings) : m_name(printer) {
    const std::vector<DEVMODEW> mode = DeviceMode(printer, settings);
    m_dc.Reset(CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, mode.data()));
    CheckPrinterCall(static_cast<bool>(m_dc), m_name);
    m_dotsPerInch = {GetDeviceCaps(m_dc.Get(), LOGPIXELSX), GetDeviceCaps(m_dc.Get(), LOGPIXELSY)};
    CheckPrinterCall(m_dotsPerInch.x > 0 && m_dotsPerInch.y > 0, m_name);
}

GdiJob::~GdiJob() {
    if (m_inDocument) AbortDoc(m_dc.Get());
}

void GdiJob::StartJob(const std::wstring& name) {
    const DOCINFOW document{sizeof document, name.c_str(), nullptr, nullptr, 0};
    CheckPrinterCall(StartDocW(m_dc.Get(), &document) > 0, m_name);
    m_inDocument = true;
}

void GdiJob::StartPage() {
    CheckPrinterCall(::StartPage(m_dc.Get()) > 0, m_name);
    SetBkMode(m_dc.Get(), TRANSPARENT);
    SetStretchBltMode(m_dc.Get(), HALFTONE);
    SetBrushOrgEx(m_dc.Get(), 0, 0, nullptr);
}

void GdiJob::EndPage() {
    m_selected.reset();
    CheckPrinterCall(::EndPage(m_dc.Get()) > 0, m_name);
}

void GdiJob::EndJob() {
    CheckPrinterCall(EndDoc(m_dc.Get()) > 0, m_name);
    m_inDocument = false;
}

bool GdiJob::HasFont(const std::wstring& name) {
    if (name.empty() || name.size() >= LF_FACESIZE) return false;
    LOGFONTW font = Named(name);
    bool found = false;
    EnumFontFamiliesExW(m_dc.Get(), &font, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

const GdiJob::MadeFont& GdiJob::Make(const PrinterFont& font) {
    const auto kept = std::ranges::find(m_fonts, font, &MadeFont::description);
    if (kept != m_fonts.end()) return *kept;

    m_selected.reset();
    if (m_fonts.size() == kMostFontsKept) m_fonts.clear();
    LOGFONTW logical = Named(font.name);
    logical.lfHeight = -std::max(DotsY(font.size * kTwipsPerPoint), 1);
    logical.lfWeight = font.weight;
    logical.lfUnderline = font.underline;
    MadeFont made{font, UniqueFont(CreateFontIndirectW(&logical)), std::nullopt};

    const Selected selected(m_dc.Get(), made.handle.Get());
    TEXTMETRICW metrics;
    CheckPrinterCall(selected.Previous() && GetTextMetricsW(m_dc.Get(), &metrics), m_name);
    // Despite its name, the bit is set for a proportional font.
    if (!(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH)) {
        made.characterWidth = WidthOf(std::wstring(kSampleLength, L'0')) / kSampleLength;
    }
    return m_fonts.emplace_back(std::move(made));
}

// Selecting a font costs room in the job, so it stays selected from one run to the next.
void GdiJob::Select(HFONT font) {
    if (GetCurrentObject(m_dc.Get(), OBJ_FONT) != font) m_selected.emplace(m_dc.Get(), font);
}

std::optional<double> GdiJob::CharacterWidth(const PrinterFont& font) {
    return Make(font).characterWidth;
}

double GdiJob::Print(std::string_view text, PaperPoint at, const PrinterFont& font,
                     std::optional<double> cell) {
    const MadeFont& made = Make(font);
    Select(made.handle.Get());
    const std::wstring wide = ToWide(text);
    const auto edge = [&](size_t column) { return at.x + static_cast<double>(column) * *cell; };
    // Placing each character makes a job larger, so it is done only when the font needs it.
    std::vector<int> advances(cell && cell != made.characterWidth ? wide.size() : 0);
    for (size_t i = 0; i < advances.size(); ++i) advances[i] = DotsX(edge(i + 1)) - DotsX(edge(i));

    const double width = cell ? edge(wide.size()) - at.x : WidthOf(wide);
    CheckPrinterCall(
        ExtTextOutW(m_dc.Get(), DotsX(at.x), DotsY(at.y), 0, nullptr, wide.data(),
                    static_cast<UINT>(wide.size()), advances.empty() ? nullptr : advances.data()),
        m_name);
    return width;
}

// From the device-independent bits: many drivers refuse a blit from a bitmap made for the screen.
void GdiJob::Draw(const Picture& picture, PaperPoint at, PaperPoint size) {
    const int left = DotsX(at.x), top = DotsY(at.y), width = DotsX(size.x), height = DotsY(size.y);
    const clsPicture& source = clsPicture::Of(picture);
    const int rows =
        StretchDIBits(m_dc.Get(), left, top, width, height, 0, 0, source.Width(), source.Height(),
                      source.DibBits(), source.DibInfo(), DIB_RGB_COLORS, SRCCOPY);

    // No row is drawn either of a picture that misses the paper.
    const bool onPaper = width > 0 && height > 0 && left > -width && top > -height &&
                         left < GetDeviceCaps(m_dc.Get(), HORZRES) &&
                         top < GetDeviceCaps(m_dc.Get(), VERTRES);
    CheckPrinterCall(!onPaper || (rows != 0 && rows != static_cast<int>(GDI_ERROR)), m_name);
}

double GdiJob::WidthOf(const std::wstring& text) const {
    SIZE size;
    CheckPrinterCall(GetTextExtentPoint32W(m_dc.Get(), text.data(), static_cast<int>(text.size()), &size),
                     m_name);
    return static_cast<double>(size.cx) * kTwipsPerInch / m_dotsPerInch.x;
}

int GdiJob::DotsX(double twips) const {
    return ToLong(twips * m_dotsPerInch.x / kTwipsPerInch);
}

int GdiJob::DotsY(double twips) const {
    return ToLong(twips * m_dotsPerInch.y / kTwipsPerInch);
}

}  // namespace velmora
