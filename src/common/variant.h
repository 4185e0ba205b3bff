// A value of any type that a host may send, and its conversions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "common/decimal_digits.h"
#include "platform/locale.h"

namespace velmora {

struct Empty {};
struct Null {};
// An array, an error value or anything else that is neither number, text nor date.
struct Unusable {};

struct Currency {
    int64_t tenThousandths;
};

struct Decimal {
    bool negative;
    uint32_t high;
    uint64_t low;
    uint8_t scale;
};

struct Date {
    double days;
};

class HostObject;

// The text is report text (Windows-1252).
using Variant = std::variant<Empty, Null, Unusable, bool, uint8_t, int16_t, int32_t, int64_t, float, double,
                             Currency, Decimal, Date, std::string, std::shared_ptr<HostObject>>;

// An object of the host's, such as a field of a record set. It converts as its default property does.
class HostObject {
public:
    virtual ~HostObject() = default;

    // Never another object.
    virtual Variant Value() const = 0;
};

struct VariantArray {
    int32_t lowerBound = 0;
    std::vector<Variant> elements;
};

// Each throws the type mismatch for a value that it cannot convert, and the invalid use of Null for Null.
DecimalDigits ToDigits(const Variant& value, const NumberSymbols& symbols);
double ToDouble(const Variant& value, const NumberSymbols& symbols);
double ToDate(const Variant& value, const NumberSymbols& symbols);
std::string ToText(const Variant& value, const NumberSymbols& symbols);

bool IsNull(const Variant& value);

}  // namespace velmora
