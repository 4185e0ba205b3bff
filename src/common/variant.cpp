#include "common/variant.h"

#include <concepts>

#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/platform.h"

namespace velmora {
namespace {

using Object = std::shared_ptr<HostObject>;

// The decimal places of a Currency: 12345 ten-thousandths are 1.2345.
constexpr int kCurrencyScale = 4;

Variant ValueOf(const Object& object) {
    // An empty pointer counts as unusable, so converting it is a type mismatch and not a crash.
    return object ? object->Value() : Unusable{};
}

struct DigitsOf {
    const NumberSymbols& symbols;

    DecimalDigits operator()(Empty) const { return {}; }
    DecimalDigits operator()(Null) const { throw Error(ErrorCode::InvalidUseOfNull); }
    DecimalDigits operator()(Unusable) const { throw Error(ErrorCode::TypeMismatch); }
    // True is -1 as a number. This plain overload wins over the integral template below, which
    // would make it 1.
    DecimalDigits operator()(bool value) const { return DecimalDigits::FromScaled(value ? -1 : 0, 0); }
    DecimalDigits operator()(std::integral auto value) const { return DecimalDigits::FromScaled(value, 0); }
    // Singles and doubles get the same 7 and 15 digits here as in PointText.
    DecimalDigits operator()(float value) const { return DecimalDigits::FromDouble(value, 7); }
    DecimalDigits operator()(double value) const { return DecimalDigits::FromDouble(value, 15); }
    DecimalDigits operator()(Date value) const { return (*this)(value.days); }
    DecimalDigits operator()(const Object& value) const { return std::visit(*this, ValueOf(value)); }

    DecimalDigits operator()(Currency value) const {
        return DecimalDigits::FromScaled(value.tenThousandths, kCurrencyScale);
    }

    DecimalDigits operator()(const Decimal& value) const {
        return DecimalDigits::FromScaled(value.negative, value.high, value.low, value.scale);
    }

    DecimalDigits operator()(const std::string& value) const {
        if (const auto digits = DecimalDigits::FromText(value, symbols)) return *digits;
        throw Error(ErrorCode::TypeMismatch);
    }
};

struct TextOf {
    const NumberSymbols& symbols;

    std::string operator()(Empty) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(Date value) const { return ToAnsi(g_platform.locale->DateText(value.days)); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const Object& value) const { return std::visit(*this, ValueOf(value)); }
    std::string operator()(float value) const { return ReplaceAll(PointText(value), ".", symbols.decimal); }
    std::string operator()(double value) const { return ReplaceAll(PointText(value), ".", symbols.decimal); }
    // Takes the types without an overload of their own: integers, Currency and Decimal become
    // digits, while Null and Unusable make DigitsOf throw.
    std::string operator()(const auto& value) const { return DigitsOf{symbols}(value).Text(symbols.decimal); }
};

}  // namespace

DecimalDigits ToDigits(const Variant& value, const NumberSymbols& symbols) {
    return std::visit(DigitsOf{symbols}, value);
}

double ToDouble(const Variant& value, const NumberSymbols& symbols) {
    // Floating values and dates are returned directly, without passing through a limited number of
    // decimal digits.
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* number = std::get_if<float>(&value)) return *number;
    if (const auto* date = std::get_if<Date>(&value)) return date->days;
    // The digits are written with a point because Val reads no other decimal symbol: where the
    // comma is the symbol, "1,5" becomes "1.5" and then 1.5. An object comes this way too,
    // whatever it holds.
    return Val(ToDigits(value, symbols).Text("."));
}

double ToDate(const Variant& value, const NumberSymbols& symbols) {
    // The object is opened first, so that a text inside it is also tried as a date.
    if (const auto* object = std::get_if<Object>(&value)) return ToDate(ValueOf(*object), symbols);
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const auto date = g_platform.locale->ReadDate(ToWide(*text))) return *date;
    }
    return ToDouble(value, symbols);
}

std::string ToText(const Variant& value, const NumberSymbols& symbols) {
    return std::visit(TextOf{symbols}, value);
}

bool IsNull(const Variant& value) {
    // Looks into an object, since one whose value is Null counts as Null itself; an empty pointer
    // does not.
    if (const auto* object = std::get_if<Object>(&value)) return IsNull(ValueOf(*object));
    return std::holds_alternative<Null>(value);
}

}  // namespace velmora
