// A job that is drawn on a printer's device context.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/printers.h"
#include "win32/handles.h"

namespace velmora {

// The printer's defaults as the spooler holds them, whatever an earlier job asked for, with as many of these
// as its driver accepts. The first element is the record; the others hold the driver's private part.
std::vector<DEVMODEW> DeviceMode(std::wstring printer, DeviceSettings settings);

class GdiJob : public DrawnJob, Pinned {
public:
    GdiJob(const std::wstring& printer, DeviceSettings settings);
    ~GdiJob() override;

    void StartJob(const std::wstring& name) override;
    void StartPage() override;
    void EndPage() override;
    void EndJob() override;

    bool HasFont(const std::wstring& name) override;
    std::optional<double> CharacterWidth(const PrinterFont& font) override;
    double Print(std::string_view text, PaperPoint at, const PrinterFont& font,
                 std::optional<double> cell) override;
    void Draw(const Picture& picture, PaperPoint at, PaperPoint size) override;

private:
    struct MadeFont {
        PrinterFont description;
        UniqueFont handle;
        std::optional<double> characterWidth;
    };

    // Good until the next call.
    const MadeFont& Make(const PrinterFont& font);
    void Select(HFONT font);
    // In twips, in the selected font.
    double WidthOf(const std::wstring& text) const;
    int DotsX(double twips) const;
    int DotsY(double twips) const;

    std::wstring m_name;
    UniqueDc m_dc;
    Resolution m_dotsPerInch;
    std::vector<MadeFont> m_fonts;
    std::optional<Selected> m_selected;
    bool m_inDocument = false;
};

}  // namespace velmora
