// The ledger that every benchmark writes, and how the benchmarks time and report.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora::bench {

// Composing writes one row per line and then requires the exact page count, so this must match the
// lines that fit between header and footer under the page settings used.
inline constexpr int kLinesPerPage = 75;
inline constexpr int kPages = 1000;

inline constexpr int16_t kFolioWidth = 7;
inline constexpr int16_t kDateFormat = 9;
inline constexpr int16_t kAccountWidth = 22;
inline constexpr int16_t kConceptWidth = 40;
inline constexpr int16_t kAmountWidth = 16;

inline constexpr std::array<const char*, 2> kHeaderLines = {
    "  FOLIO FECHA     CUENTA                CONCEPTO                                          CARGO         "
    "  SALDO",
    "--------------------------------------------------------------------------------------------------------"
    "-------"};
inline constexpr const char* kFooterLine = "Cifras en pesos";

struct Row {
    explicit Row(int line)
        : folio(line + 1),
          date(38718 + line % 365),
          account(kAccounts[static_cast<size_t>(line) % kAccounts.size()]),
          subject(kSubjects[static_cast<size_t>(line) % kSubjects.size()]),
          charge(Amount(2 * line)),
          balance(Amount(2 * line + 1)) {}

    int32_t folio;
    double date;
    const char* account;
    const char* subject;
    double charge;
    double balance;

private:
    static constexpr std::array kAccounts = {"1102-001 Bancos", "1105-014 Clientes", "2101-007 Proveedores"};
    static constexpr std::array kSubjects = {"Pago de factura", "Cobro a cuenta de mayor cantidad",
                                             "Traspaso entre cuentas", "Compra de material (contado)"};

    // One in seven is negative.
    static double Amount(int index) {
        // The product needs 64 bits: 10,000 pages reach index 1,499,999, and times 7919 that is
        // over 11 thousand million. Adding 1 keeps the amount from being zero, so sizes run from
        // 0.01 to 999,999.89. Index 1 gives 79.20, and index 0 gives -0.01.
        const double amount = static_cast<double>(int64_t{index} * 7919 % 99999989 + 1) / 100;
        return index % 7 == 0 ? -amount : amount;
    }
};

template <typename Work>
double Seconds(Work&& work) {
    // A steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The times of one thing over several rounds.
class Rounds {
public:
    template <typename Work>
    void Time(Work&& work) {
        m_times.push_back(Seconds(work));
    }

    // Needs at least one time. It sorts a copy, and for an even number of times it takes the upper
    // of the middle two.
    double Median() const {
        std::vector<double> sorted = m_times;
        std::ranges::sort(sorted);
        return sorted[sorted.size() / 2];
    }

private:
    std::vector<double> m_times;
};

// One row of the table.
inline void Report(const std::string& measure, double value, double against, const char* unit,
                   double target) {
    // The base must not be zero. A missed target is only marked in the row; it does not change the
    // exit code.
    const double ratio = value / against;
    std::printf("%-52s %8.3f / %8.3f %-2s = %4.2f  (at most %.1f)%s\n", measure.c_str(), value, against, unit,
                ratio, target, ratio <= target ? "" : "  MISSED");
    // Finished rows thus appear at once, even when output goes to a pipe.
    std::fflush(stdout);
}

}  // namespace velmora::bench
