// The books of an imaginary builders' merchant: what a real host would read from its database.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kYear = 2024;

struct Entry {
    uint16_t month;
    uint16_t day;
    std::wstring voucher;
    std::wstring description;
    int64_t cents;  // A debit is positive, a credit negative.
};

struct Account {
    std::wstring number;
    std::wstring name;
    int64_t openingCents;
    std::vector<Entry> entries;
};

// Always the same year of business, in which debits and credits balance.
std::vector<Account> LoadBooks();
