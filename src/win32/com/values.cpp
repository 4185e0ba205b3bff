/*
 * Converts between automation's VARIANT, BSTR and SAFEARRAY and the core's Variant. An incoming
 * value goes through Borrow, which follows its references without taking ownership, and then
 * through a switch on its type; array elements take the same path, dressed up as references.
 * Objects are wrapped in a DispatchObject, which asks for the default property only when Value is
 * called. On the way out, ToCom lets VariantWriter fill a fresh VARIANT.
 */
#include "win32/com/values.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "common/code_page.h"
#include "common/error.h"
#include "win32/composed.h"

namespace velmora {
namespace {

using Object = std::shared_ptr<HostObject>;

// An object's default property may be another object, even the object itself.
constexpr int kLongestDefaultChain = 8;

class DispatchObject : public HostObject {
public:
    explicit DispatchObject(ComPtr<IDispatch> object) : m_object(std::move(object)) {}

    IDispatch* Get() const { return m_object.Get(); }

    // Follows default properties until one is no object. That must happen within the first eight
    // reads, so an object that returns itself ends as Unusable instead of looping for ever. A null
    // object on the way ends as Unusable too.
    Variant Value() const override {
        Variant value = DefaultProperty();
        for (int depth = 0; depth < kLongestDefaultChain; ++depth) {
            const auto* object = std::get_if<Object>(&value);
            if (!object) return value;
            if (!*object) break;
            // The cast holds because FromObject, the source of the objects that DefaultProperty
            // returns, creates no other kind of HostObject.
            value = static_cast<const DispatchObject&>(**object).DefaultProperty();
        }
        return Unusable{};
    }

private:
    Variant DefaultProperty() const {
        DISPPARAMS none{};
        UniqueVariant value;
        // Both flags are passed because some servers implement the default member as a method and
        // others as a property.
        const HRESULT result =
            m_object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT,
                             DISPATCH_PROPERTYGET | DISPATCH_METHOD, &none, &value, nullptr, nullptr);
        return SUCCEEDED(result) ? FromCom(value) : Unusable{};
    }

    ComPtr<IDispatch> m_object;
};

Variant FromObject(IUnknown* object) {
    // A null pointer is still an object, an empty one, and ToCom turns it back into a null
    // IDispatch. An object without IDispatch is Unusable.
    if (!object) return Object();
    auto dispatch = Query<IDispatch>(object, IID_IDispatch);
    if (!dispatch) return Unusable{};
    return std::make_shared<DispatchObject>(std::move(dispatch));
}

Variant FromDecimal(const DECIMAL& value) {
    constexpr BYTE kLargestScale = 28;
    // The scale is the number of decimal places, and a DECIMAL allows 0 to 28.
    if (value.scale > kLargestScale) return Unusable{};
    return Decimal{(value.sign & DECIMAL_NEG) != 0, value.Hi32, value.Lo64, value.scale};
}

VARTYPE ElementType(SAFEARRAY* array) {
    VARTYPE type = VT_EMPTY;
    if (SUCCEEDED(SafeArrayGetVartype(array, &type))) return type;
    // An array whose descriptor a compiler laid out itself says no more than this.
    if (array->fFeatures & FADF_BSTR) return VT_BSTR;
    // VT_EMPTY has size 0 in SizeOfValue, so FromCom answers such an array with a type mismatch.
    return array->fFeatures & FADF_VARIANT ? VT_VARIANT : VT_EMPTY;
}

struct VariantWriter {
    VARIANT& out;

    template <typename Field, typename Value>
    void Put(VARTYPE type, Field& field, Value value) const {
        // The type is written after the field because decVal covers the whole VARIANT, with vt in
        // its first two bytes.
        field = value;
        out.vt = type;
    }

    void operator()(Empty) const {}
    void operator()(Null) const { out.vt = VT_NULL; }
    // FromCom reads VT_ERROR as Unusable again, so the value survives a round trip.
    void operator()(Unusable) const { Put(VT_ERROR, out.scode, DISP_E_TYPEMISMATCH); }
    void operator()(bool value) const { Put(VT_BOOL, out.boolVal, value ? VARIANT_TRUE : VARIANT_FALSE); }
    void operator()(uint8_t value) const { Put(VT_UI1, out.bVal, value); }
    void operator()(int16_t value) const { Put(VT_I2, out.iVal, value); }
    void operator()(int32_t value) const { Put(VT_I4, out.lVal, value); }
    void operator()(int64_t value) const { Put(VT_I8, out.llVal, value); }
    void operator()(float value) const { Put(VT_R4, out.fltVal, value); }
    void operator()(double value) const { Put(VT_R8, out.dblVal, value); }
    void operator()(Currency value) const { Put(VT_CY, out.cyVal.int64, value.tenThousandths); }
    void operator()(Date value) const { Put(VT_DATE, out.date, value.days); }

    void operator()(const Decimal& value) const {
        out.decVal.sign = value.negative ? DECIMAL_NEG : 0;
        out.decVal.scale = value.scale;
        out.decVal.Hi32 = value.high;
        Put(VT_DECIMAL, out.decVal.Lo64, value.low);
    }

    void operator()(const std::string& value) const {
        // The text is allocated before Put runs, so a failed allocation leaves the variant
        // untouched. Detach then hands the string over to the variant.
        Put(VT_BSTR, out.bstrVal, MakeBstr(ToWide(value)).Detach());
    }

    void operator()(const Object& value) const {
        // The cast gives null for an empty object and for any other kind of HostObject; both go
        // out as a null IDispatch.
        const auto* object = dynamic_cast<const DispatchObject*>(value.get());
        Put(VT_DISPATCH, out.pdispVal, Share(object ? object->Get() : nullptr).Detach());
    }
};

}  // namespace

UniqueBstr MakeBstr(std::wstring_view text) {
    // The length is passed along, so null characters inside the text are kept.
    UniqueBstr result(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    if (!result) throw std::bad_alloc();
    return result;
}

std::string ReportText(std::wstring_view text) {
    return ToAnsi(Composed(text));
}

VARIANT& Innermost(VARIANT& value) {
    // The walk stops at a null pointer and leaves the reference type in place; Borrow then turns
    // it into an error value.
    VARIANT* inner = &value;
    while (inner->vt == (VT_BYREF | VT_VARIANT) && inner->pvarVal) inner = inner->pvarVal;
    return *inner;
}

size_t SizeOfValue(VARTYPE type) {
    // The flag is tested before the element type: VT_ARRAY | VT_I2 is a pointer to an array, not a
    // value of 2 bytes.
    if (type & VT_ARRAY) return sizeof(SAFEARRAY*);
    switch (type) {
        case VT_I1:
        case VT_UI1: return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR: return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_CY:
        case VT_DATE: return 8;
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_UNKNOWN: return sizeof(void*);
        case VT_DECIMAL: return sizeof(DECIMAL);
        case VT_VARIANT: return sizeof(VARIANT);
        default: return 0;
    }
}

VARIANT Borrow(VARIANT value) {
    const VARIANT& inner = Innermost(value);
    if (!(inner.vt & VT_BYREF)) return inner;

    const VARTYPE type = inner.vt & ~VT_BYREF;
    const size_t size = SizeOfValue(type);
    VARIANT plain{};
    // A null reference or a type of unknown size becomes VT_ERROR, which FromCom reads as
    // Unusable.
    if (!inner.byref || size == 0) {
        plain.vt = VT_ERROR;
        plain.scode = DISP_E_BADVARTYPE;
        return plain;
    }
    // A Decimal fills the whole variant, with the type in its unused first field.
    std::memcpy(type == VT_DECIMAL ? static_cast<void*>(&plain.decVal) : &plain.llVal, inner.byref, size);
    // Set after the copy, since copying a DECIMAL overwrites these bytes. For a VT_BYREF | VT_I2
    // that points to 7, two bytes are copied into the zeroed variant, and it ends as VT_I2 with
    // iVal 7.
    plain.vt = type;
    return plain;
}

Variant FromCom(const VARIANT& value) {
    const VARIANT plain = Borrow(value);
    switch (plain.vt) {
        case VT_EMPTY: return Empty{};
        case VT_NULL: return Null{};
        case VT_BOOL: return plain.boolVal != VARIANT_FALSE;
        case VT_UI1: return uint8_t{plain.bVal};
        // The cast keeps the sign whatever the signedness of char: the byte 0xFF becomes -1, not
        // 255.
        case VT_I1: return int16_t{static_cast<signed char>(plain.cVal)};
        case VT_I2: return int16_t{plain.iVal};
        // Unsigned types move to a wider type, so 65535 stays 65535 rather than turning into -1.
        // VT_UI8 has no wider integer to go to and becomes a Decimal.
        case VT_UI2: return int32_t{plain.uiVal};
        case VT_I4:
        case VT_INT: return int32_t{plain.lVal};
        case VT_UI4:
        case VT_UINT: return int64_t{plain.ulVal};
        case VT_I8: return int64_t{plain.llVal};
        case VT_UI8: return Decimal{false, 0, plain.ullVal, 0};
        case VT_R4: return plain.fltVal;
        case VT_R8: return plain.dblVal;
        case VT_CY: return Currency{plain.cyVal.int64};
        case VT_DECIMAL: return FromDecimal(plain.decVal);
        case VT_DATE: return Date{plain.date};
        case VT_BSTR: return ReportText(View(plain.bstrVal));
        case VT_DISPATCH:
        case VT_UNKNOWN: return FromObject(plain.punkVal);
        default: return Unusable{};
    }
}

VariantArray FromCom(SAFEARRAY* array) {
    if (!array || array->cDims == 0 || !array->pvData) return {};
    if (array->cDims != 1) throw Error(ErrorCode::Subscript);
    const VARTYPE type = ElementType(array);
    // The loop steps by cbElements while Borrow copies SizeOfValue bytes, so the two must agree.
    // The test for 0 catches an unknown type whose size would otherwise match an element size of
    // 0.
    if (array->cbElements == 0 || array->cbElements != SizeOfValue(type))
        throw Error(ErrorCode::TypeMismatch);

    const SAFEARRAYBOUND& bounds = array->rgsabound[0];
    // The lower bound is kept: an array from 1 to 3 gives bound 1 and three elements.
    VariantArray result{bounds.lLbound, {}};
    result.elements.reserve(bounds.cElements);
    VARIANT element{};
    // Each element is read in place through a reference: with VT_I4, element 2 lies at offset 8.
    // Text is converted into strings of the result's own.
    element.vt = VT_BYREF | type;
    for (size_t i = 0; i < bounds.cElements; ++i) {
        element.byref = static_cast<char*>(array->pvData) + i * array->cbElements;
        result.elements.push_back(FromCom(element));
    }
    return result;
}

UniqueVariant ToCom(const Variant& value) {
    UniqueVariant result;
    std::visit(VariantWriter{result}, value);
    return result;
}

}  // namespace velmora
