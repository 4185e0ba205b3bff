/*
 * Makes up a year of double-entry bookkeeping in memory. A table of operations names the two
 * accounts, the parties and the largest amount, and a seeded generator picks from it day by day.
 * Each operation kept is posted twice with opposite signs, which is what keeps the books in
 * balance.
 */
#include "books.h"

#include <array>
#include <random>

namespace {

// These are subscripts into the accounts of LoadBooks, so both lists must keep the same order.
enum AccountIndex { kBank, kCustomers, kStock, kSuppliers, kCapital, kSales, kCostOfSales, kExpenses };

using Parties = std::array<const wchar_t*, 4>;
constexpr Parties kCustomerNames = {L"Constructora Peñón", L"Obras Civiles del Bajío",
                                    L"Inmobiliaria Los Álamos", L"Arq. Begoña Ibáñez"};
constexpr Parties kSupplierNames = {L"Aceros de Querétaro", L"Cementos La Cañada", L"Maderas San José",
                                    L"Tubería Güemes"};
constexpr Parties kExpenseNames = {L"energía eléctrica", L"fletes y acarreos", L"papelería", L"teléfonos"};

struct Operation {
    const wchar_t* voucherKind;
    const wchar_t* description;
    const Parties& parties;
    AccountIndex debit;
    AccountIndex credit;
    uint32_t largestPesos;
};

constexpr Operation kOperations[] = {
    {L"Dr", L"Venta a ", kCustomerNames, kCustomers, kSales, 90'000},
    {L"Dr", L"Costo de venta a ", kCustomerNames, kCostOfSales, kStock, 55'000},
    {L"Ig", L"Cobro a ", kCustomerNames, kBank, kCustomers, 85'000},
    {L"Dr", L"Compra a ", kSupplierNames, kStock, kSuppliers, 60'000},
    {L"Eg", L"Pago a ", kSupplierNames, kSuppliers, kBank, 58'000},
    {L"Eg", L"Pago de ", kExpenseNames, kExpenses, kBank, 24'000},
};

}  // namespace

std::vector<Account> LoadBooks() {
    // Amounts are in cents: 61'250'35 is 61,250.35. The opening balances add up to zero, so the
    // closing ones do too.
    std::vector<Account> accounts = {
        {L"1102-001", L"BANCOS", 61'250'35, {}},
        {L"1105-001", L"CLIENTES", 412'780'10, {}},
        {L"1115-001", L"ALMACÉN", 865'400'00, {}},
        {L"2101-001", L"PROVEEDORES", -339'430'45, {}},
        {L"3101-001", L"CAPITAL SOCIAL", -1'000'000'00, {}},
        {L"4101-001", L"VENTAS", 0, {}},
        {L"5101-001", L"COSTO DE VENTAS", 0, {}},
        {L"6101-001", L"GASTOS DE OPERACIÓN", 0, {}},
    };
    // The seed is fixed and the standard defines this generator's sequence, so each run gives the
    // same books.
    std::minstd_rand random(kYear);
    int voucher = 1000;
    for (uint16_t month = 1; month <= 12; ++month) {
        // Every month has 28 days, so no date can be invalid.
        for (uint16_t day = 1; day <= 28; ++day) {
            for (const Operation& operation : kOperations) {
                // Skips about two in five, before a voucher number is used, so the numbers have no
                // gaps.
                if (random() % 5 < 2) continue;
                // The brackets matter: the number must become a string first, because a pointer
                // plus a character would only move the pointer. The first voucher is Dr-1001.
                Entry entry{month, day, operation.voucherKind + (L'-' + std::to_wstring(++voucher)),
                            operation.description, 0};
                entry.description += operation.parties[random() % operation.parties.size()];
                // With 90'000 pesos as the largest, this gives from 1.00 to 90,000.99.
                entry.cents = 100 + random() % (operation.largestPesos * 100);
                accounts[operation.debit].entries.push_back(entry);
                entry.cents = -entry.cents;
                accounts[operation.credit].entries.push_back(entry);
            }
        }
    }
    return accounts;
}
