// The installed printers, and the two kinds of job that they take: drawn pages and raw bytes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_sink.h"
#include "platform/pictures.h"

namespace velmora {

struct InstalledPrinter {
    std::wstring name;
    std::wstring port;
};

// A call that fails throws Error and can be repeated. Destroying a job closes whatever is still open.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    virtual void StartJob(const std::wstring& name) = 0;
    virtual void StartPage() = 0;
    virtual void EndPage() = 0;
    virtual void EndJob() = 0;
};

class RawJob : public PrintJob, public ByteSink {};

// What the printer cannot do is left as it is.
struct DeviceSettings {
    // The values are Windows' own paper sizes.
    enum class Paper { PrintersOwn = 0, Letter = 1, Legal = 5 };

    Paper paper = Paper::PrintersOwn;
    bool landscape = false;
    bool colour = false;
    bool duplex = false;
};

struct PrinterFont {
    std::wstring name;
    double size = 0;  // In points.
    int weight = 0;
    bool underline = false;

    bool operator==(const PrinterFont&) const = default;
};

// In twips from the corner of the printable area.
struct PaperPoint {
    double x = 0, y = 0;
};

// Prints in medium quality, and text on a transparent background.
class DrawnJob : public PrintJob {
public:
    virtual bool HasFont(const std::wstring& name) = 0;
    // The twips that every character of a fixed-pitch font takes; nothing for a proportional one.
    virtual std::optional<double> CharacterWidth(const PrinterFont& font) = 0;
    // Report text, with its top left corner at the point. Given a cell, the characters are that many twips
    // apart. The result is the width taken.
    virtual double Print(std::string_view text, PaperPoint at, const PrinterFont& font,
                         std::optional<double> cell) = 0;
    virtual void Draw(const Picture& picture, PaperPoint at, PaperPoint size) = 0;
};

class Printers {
public:
    virtual ~Printers() = default;

    virtual std::vector<InstalledPrinter> Installed() = 0;
    // Empty when there is none.
    virtual std::wstring DefaultName() = 0;
    virtual bool SupportsDuplex(const InstalledPrinter& printer) = 0;

    // Both throw Error when the printer cannot be opened.
    virtual std::unique_ptr<DrawnJob> OpenDrawn(const std::wstring& printer, DeviceSettings settings) = 0;
    virtual std::unique_ptr<RawJob> OpenRaw(const std::wstring& printer) = 0;
};

}  // namespace velmora
