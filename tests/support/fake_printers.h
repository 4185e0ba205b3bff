// The printers of the native tests: they keep every job, and fail where the test says.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/printers.h"

namespace velmora {

struct FakePrinters : Printers {
    struct Run {
        std::string text;
        PaperPoint at;
        PrinterFont font;
    };

    struct Sheet {
        std::vector<Run> runs;
        std::vector<std::vector<long>> pictures;  // Left, top, width and height, in twips.
    };

    struct Job {
        std::wstring printer, name;
        DeviceSettings settings;
        std::vector<Sheet> sheets;
        std::string bytes;
        bool ended = false;
    };

    std::vector<InstalledPrinter> Installed() override { return installed; }
    std::wstring DefaultName() override { return defaultName; }
    bool SupportsDuplex(const InstalledPrinter& printer) override { return printer.name == L"Laser"; }
    // It has Arial and Courier New, whose characters take 12 twips a point, and a twip more in bold.
    std::unique_ptr<DrawnJob> OpenDrawn(const std::wstring& printer, DeviceSettings settings) override;
    std::unique_ptr<RawJob> OpenRaw(const std::wstring& printer) override;

    std::vector<InstalledPrinter> installed = {{L"Matriz", L"LPT1:"}, {L"Laser", L"USB001"}};
    std::wstring defaultName = L"Laser";
    // Counts the calls that open, start, write, draw or end; the one with that number fails.
    int calls = 0;
    int failingCall = 0;
    std::deque<Job> jobs;
    int openHandles = 0;
};

}  // namespace velmora
