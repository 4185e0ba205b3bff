/*
 * Plays raw and drawn printing by writing each job into FakePrinters. A shared base opens, starts
 * and ends jobs and counts the calls that can fail, while the two kinds of job add bytes or sheets
 * of text and pictures. StartJob has to come before any output, because it sets the record being
 * written to, and a drawn job also needs StartPage, because output goes to the last sheet.
 */
#include "support/fake_printers.h"

#include <cmath>

#include "common/error.h"

namespace velmora {
namespace {

template <typename Interface>
class FakeJob : public Interface {
public:
    FakeJob(FakePrinters& printers, const std::wstring& printer, DeviceSettings settings = {})
        : m_printers(printers), m_printer(printer), m_settings(settings) {
        // Comes before the count: when a constructor throws, the destructor does not run, and
        // openHandles would stay one too high.
        Attempt();
        ++m_printers.openHandles;
    }
    ~FakeJob() override { --m_printers.openHandles; }

    void StartJob(const std::wstring& name) override {
        Attempt();
        // The pointer stays good when other jobs are added, since a deque does not move its
        // elements when it grows at the end.
        m_job = &m_printers.jobs.emplace_back(FakePrinters::Job{m_printer, name, m_settings, {}, {}});
    }
    void StartPage() override {
        Attempt();
        m_job->sheets.emplace_back();
    }
    void EndPage() override { Attempt(); }
    void EndJob() override {
        Attempt();
        m_job->ended = true;
    }

protected:
    void Attempt() {
        // The count runs across all jobs. With failingCall at 3, a first drawn job opens and
        // starts, and its StartPage fails. Zero makes nothing fail, as the count is at least 1
        // when compared.
        if (++m_printers.calls == m_printers.failingCall) throw Error(ErrorCode::Printer);
    }

    FakePrinters::Job* m_job = nullptr;

private:
    FakePrinters& m_printers;
    std::wstring m_printer;
    DeviceSettings m_settings;
};

struct FakeRawJob : FakeJob<RawJob> {
    using FakeJob::FakeJob;

    size_t Write(std::string_view bytes) override {
        Attempt();
        m_job->bytes += bytes;
        return bytes.size();
    }
};

struct FakeDrawnJob : FakeJob<DrawnJob> {
    using FakeJob::FakeJob;

    // At 10 points a character takes 120 twips, or 121 when the weight is above 550.
    static double Natural(const PrinterFont& font) { return 12 * font.size + (font.weight > 550 ? 1 : 0); }

    bool HasFont(const std::wstring& name) override { return name == L"Arial" || name == L"COURIER NEW"; }

    std::optional<double> CharacterWidth(const PrinterFont& font) override {
        // Arial reports no single width, though Print still falls back on Natural for it.
        if (font.name == L"Arial") return std::nullopt;
        return Natural(font);
    }

    double Print(std::string_view text, PaperPoint at, const PrinterFont& font,
                 std::optional<double> cell) override {
        Attempt();
        m_job->sheets.back().runs.push_back({std::string(text), at, font});
        // Five characters at 10 points advance 600 twips, or 500 if the caller sets a cell of 100.
        return static_cast<double>(text.size()) * cell.value_or(Natural(font));
    }

    void Draw(const Picture&, PaperPoint at, PaperPoint size) override {
        Attempt();
        m_job->sheets.back().pictures.push_back(
            {std::lround(at.x), std::lround(at.y), std::lround(size.x), std::lround(size.y)});
    }
};

}  // namespace

std::unique_ptr<DrawnJob> FakePrinters::OpenDrawn(const std::wstring& printer, DeviceSettings settings) {
    return std::make_unique<FakeDrawnJob>(*this, printer, settings);
}

std::unique_ptr<RawJob> FakePrinters::OpenRaw(const std::wstring& printer) {
    return std::make_unique<FakeRawJob>(*this, printer);
}

}  // namespace velmora
