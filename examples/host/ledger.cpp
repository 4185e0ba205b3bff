/*
 * Writes a general ledger through the printer control, one section per account and then the sums
 * for the year. Settings come first, then the page headings, then the accounts, and EndDoc
 * finishes the report. Running totals are carried from entry to entry, returned by each account
 * and added up for the last line. The columns defined at the top place both the titles and the
 * figures, so the two stay aligned.
 */
#include "ledger.h"

#include <algorithm>

#include "arguments.h"
#include "books.h"

namespace {

// Positions count from 1, so code that indexes a string takes 1 off.
struct Column {
    short position;
    short width;
};

constexpr Column kDate{1, 10}, kVoucher{13, 9}, kDescription{24, 46}, kDebit{72, 16}, kCredit{90, 16},
    kBalance{108, 17};
// The last column sets the width: 108 + 17 - 1 = 124 characters.
constexpr size_t kLineWidth = kBalance.position + kBalance.width - 1;
// With fewer lines than this left, an account starts on a new page, so that its heading is not
// stranded at the foot.
constexpr short kLinesForAnAccountsStart = 6;

// Amounts in cents. Debits and credits are both kept positive here; the balance carries the sign.
struct Totals {
    int64_t debits = 0;
    int64_t credits = 0;
    int64_t balance = 0;
};

class Ledger {
public:
    explicit Ledger(_Paginor& printer) : m_printer(printer) {}

    // Cancelling stops the loop before the next account, but the sums so far and EndDoc still
    // follow, so the report is always brought to an end.
    void Write(const std::wstring& logoFile) {
        Begin(logoFile);
        Heading();
        Totals year;
        for (const Account& account : LoadBooks()) {
            if (Cancelled()) break;
            const Totals totals = WriteAccount(account);
            year = {year.debits + totals.debits, year.credits + totals.credits,
                    year.balance + totals.balance};
        }
        WriteTotals(L"SUMAS IGUALES", year);
        m_printer.EndDoc();
    }

private:
    // Company, system and logo come before Inicializa; it resets every other setting.
    void Begin(const std::wstring& logoFile) {
        m_printer.ConfigurarSistema(Text(L"CONTABILIDAD"));
        m_printer.ConfigurarEmpresa(Text(L"MATERIALES LA VIGA, S.A. DE C.V."), Text(L"MVI980312QX7"));
        // File, left, top, width and height in centimetres, stretch.
        m_printer.put_Logotipo(Text(logoFile + L"|15|0|2|1|0"));
        m_printer.put_LogotipoImprime(VARIANT_TRUE);
        m_printer.put_FechaHora(VARIANT_TRUE);
        m_printer.Inicializa(/*background*/ Ref(Flag(true)), /*messages*/ Ref(Flag(true)),
                             /*colour*/ Ref(Flag(true)));
    }

    void Heading() {
        m_printer.Reporte_Nombre(Text(L"LIBRO MAYOR"), Ref(vbletra12cpi));
        m_printer.Reporte_Rango(Text(L"Del 1 de enero al 31 de diciembre de " + std::to_wstring(kYear)),
                                Ref(vbletra17cpi));
        m_printer.Encabezado_RFC(Text(L"R.F.C. MVI980312QX7"));

        std::wstring titles(kLineWidth, L' ');
        const auto left = [&](Column column, std::wstring_view title) {
            titles.replace(column.position - 1, title.size(), title);
        };
        // Ends the title on the column's last character. Cargos in the debit column starts at
        // index 72 - 1 + 16 - 6 = 81 and so fills positions 82 to 87.
        const auto right = [&](Column column, std::wstring_view title) {
            titles.replace(column.position - 1 + column.width - title.size(), title.size(), title);
        };
        left(kDate, L"Fecha"), left(kVoucher, L"Póliza"), left(kDescription, L"Concepto");
        right(kDebit, L"Cargos"), right(kCredit, L"Abonos"), right(kBalance, L"Saldo");

        const std::wstring rule(kLineWidth, L'-');
        for (const std::wstring& line : {rule, titles, rule}) {
            m_printer.Encabezado(Text(line), Ref(vbNone), 0, Ref(vbletra17cpi));
        }
        m_printer.PiePagina(Text(rule), 0);
        m_printer.PiePagina(Text(L"Cifras en pesos. Los saldos acreedores aparecen con signo negativo."), 0);
    }

    Totals WriteAccount(const Account& account) {
        short linesLeft = 0;
        m_printer.Pagina_Lineas_Sobrantes(&linesLeft);
        if (linesLeft < kLinesForAnAccountsStart) m_printer.FF(Ref<short>(0));

        // Only the balance starts from the opening amount, so the debits and credits show the
        // year's movements alone.
        Totals totals{.balance = account.openingCents};
        // Bold stays on across the cells until EndBoldLine cancels it.
        m_printer.InsertaCodigo(Ref(Bold));
        Cell(kDate, account.number);
        Cell(kVoucher, L"");
        Cell(kDescription, account.name);
        EndBoldLine(totals);
        for (const Entry& entry : account.entries) {
            // Splits the signed amount into its two columns: -5000 gives debits 0, credits 5000
            // and a balance 5000 lower. The type is spelled out for max because a plain 0 is an
            // int and would not match.
            const Totals line{std::max<int64_t>(entry.cents, 0), std::max<int64_t>(-entry.cents, 0),
                              totals.balance + entry.cents};
            // No column is given. The ten characters of the date fill kDate, which starts the
            // line.
            m_printer.PrnDate(Ref(Day(kYear, entry.month, entry.day)), /*dd/mm/yyyy*/ Ref<short>(9));
            Cell(kVoucher, entry.voucher);
            Cell(kDescription, entry.description);
            Amounts(line);
            m_printer.LF(Ref<short>(1));
            totals = {totals.debits + line.debits, totals.credits + line.credits, line.balance};
        }
        WriteTotals(L"Total de " + account.name, totals);
        m_printer.LF(Ref<short>(1));
        // The balance returned is the closing one, so the year's balance is the sum of all closing
        // balances.
        return totals;
    }

    void WriteTotals(const std::wstring& title, const Totals& totals) {
        m_printer.InsertaCodigo(Ref(Bold));
        Cell(kDate, L"");
        Cell(kVoucher, L"");
        Cell(kDescription, title);
        EndBoldLine(totals);
    }

    void EndBoldLine(const Totals& totals) {
        Amounts(totals);
        m_printer.InsertaCodigo(Ref(Bold_Cancela));
        m_printer.LF(Ref<short>(1));
    }

    // Every item is a cell of the spreadsheet exports, so an empty column gets an empty item.
    void Cell(Column column, const std::wstring& text) {
        // The column is this call's own copy, so the control gets addresses of that copy and
        // cannot reach the shared constants.
        m_printer.Prn(Text(text), &column.width, &column.position, Ref(vbNone), /*cell*/ Ref(Flag(true)));
    }

    // The control writes a negative amount in red by itself.
    void Amount(Column column, int64_t cents, bool evenZero) {
        // Money turns cents into exact currency: 125000 cents become 1,250.00, with no
        // floating-point rounding.
        m_printer.PrnNum(Ref(Money(cents)), &column.width, /*decimals*/ Ref<short>(2),
                         /*grouped*/ Ref(Flag(true)), Ref(Flag(evenZero)), &column.position,
                         /*fill*/ Ref<short>(0));
    }

    // An entry fills just one of debit and credit, so a zero there is not asked for; a zero
    // balance is a result and is.
    void Amounts(const Totals& totals) {
        Amount(kDebit, totals.debits, false);
        Amount(kCredit, totals.credits, false);
        Amount(kBalance, totals.balance, true);
    }

    // The user may close the preview while the report is being written.
    bool Cancelled() {
        // Starts as false, so a call that sets nothing lets the report go on.
        VARIANT_BOOL cancelled = VARIANT_FALSE;
        m_printer.get_Cancelar(&cancelled);
        return cancelled != VARIANT_FALSE;
    }

    // Not owned: the printer must outlive this object, which WriteLedger keeps only for the length
    // of one report.
    _Paginor& m_printer;
};

}  // namespace

void WriteLedger(_Paginor& printer, const std::wstring& logoFile) {
    Ledger(printer).Write(logoFile);
}
