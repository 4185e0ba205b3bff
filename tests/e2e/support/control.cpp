/*
 * Drives the registered control through IDispatch, as a script would, and listens to its event.
 * Arguments become Values, which fill in the VARIANT fields, and Control::Invoke looks up the
 * name, puts the arguments in COM's order and makes the call. Check turns a failed HRESULT into an
 * exception on that path. A Control connects an event sink when it is built and cuts it loose when
 * it is destroyed; in between, the sink counts events and runs the test's handler.
 */
#include "e2e/support/control.h"

#include <gtest/gtest.h>
#include <ocidl.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "common/code_page.h"

namespace velmora::e2e {
namespace {

constexpr IID kEventsId = {0x812F71E9, 0xBBDD, 0x45E8, {0x82, 0xEE, 0xD7, 0x67, 0x9C, 0xB5, 0x55, 0xFA}};
constexpr DISPID kUnloadImpresion = 1;

// S_FALSE passes as a success. E_NOINTERFACE becomes an exception whose text ends in "failed with
// 0x80004002".
void Check(HRESULT result, const std::string& what) {
    if (SUCCEEDED(result)) return;
    std::ostringstream text;
    text << what << " failed with 0x" << std::hex << result;
    throw std::runtime_error(text.str());
}

// COM must be initialised on the calling thread, and the registration must suit the bitness of the
// test process, because an in-process server is loaded into it.
ComPtr<IUnknown> NewInstance() {
    CLSID id;
    Check(CLSIDFromProgID(L"VelmoraPrinter.Paginor", &id), "finding the class");
    ComPtr<IUnknown> object;
    Check(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.Put())),
          "creating the control");
    return object;
}

// Null when the object offers no connection points or none for this event interface.
ComPtr<IConnectionPoint> EventSource(IUnknown* object) {
    ComPtr<IConnectionPoint> source;
    if (const auto container = Query<IConnectionPointContainer>(object, IID_IConnectionPointContainer)) {
        container->FindConnectionPoint(kEventsId, source.Put());
    }
    return source;
}

}  // namespace

// clang-format off
Value::Value(const Value& other) : Value(static_cast<const VARIANT&>(other)) {}
// VariantCopy duplicates a string or an array and adds a reference to an object, so each Value can
// be cleared by itself. A by-reference value still points to the same variable.
Value::Value(const VARIANT& other) { VariantCopy(this, const_cast<VARIANT*>(&other)); }
// The error value by which Automation marks an optional argument that was left out; an empty
// VARIANT would count as given.
Value::Value(Omitted) { vt = VT_ERROR, scode = DISP_E_PARAMNOTFOUND; }
Value::Value(Null) { vt = VT_NULL; }
Value::Value(bool value) { vt = VT_BOOL, boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }
Value::Value(int16_t value) { vt = VT_I2, iVal = value; }
Value::Value(int value) { vt = VT_I4, lVal = value; }
Value::Value(int64_t value) { vt = VT_I8, llVal = value; }
Value::Value(float value) { vt = VT_R4, fltVal = value; }
Value::Value(double value) { vt = VT_R8, dblVal = value; }
// Currency is an integer of ten-thousandths: 1.5 is 15000.
Value::Value(Currency value) { vt = VT_CY, cyVal.int64 = value.tenThousandths; }
Value::Value(Date value) { vt = VT_DATE, date = value.days; }
Value::Value(const std::wstring& text) { vt = VT_BSTR, bstrVal = SysAllocStringLen(text.data(), text.size()); }
// Only the address is kept, so the variable must outlive the call that writes to it.
Value::Value(Value* variable) { vt = VT_BYREF | VT_VARIANT, pvarVal = variable; }
Value::Value(int16_t* variable) { vt = VT_BYREF | VT_I2, piVal = variable; }
// clang-format on

Value::Value(Decimal value) {
    decVal.sign = value.negative ? DECIMAL_NEG : 0;
    decVal.scale = value.scale;
    decVal.Hi32 = value.high;
    decVal.Lo64 = value.low;
    // A DECIMAL covers the whole VARIANT, and its reserved first word is where vt lies. The type
    // therefore goes into that word, beside the number's own fields.
    vt = VT_DECIMAL;
}

Value Value::As(VARTYPE type) const {
    Value result;
    Check(VariantChangeType(&result, const_cast<Value*>(this), 0, type), "converting a value");
    return result;
}

std::wstring Value::Text() const {
    const Value text = As(VT_BSTR);
    // The length comes from the BSTR, so embedded nulls survive, and a null BSTR gives an empty
    // string.
    return {text.bstrVal, text.bstrVal + SysStringLen(text.bstrVal)};
}

Value ArrayOf(const std::vector<Value>& elements) {
    Value array;
    array.vt = VT_ARRAY | VT_VARIANT;
    array.parray = SafeArrayCreateVector(VT_VARIANT, 0, elements.size());
    for (LONG i = 0; i < std::ssize(elements); ++i) {
        // The array receives its own copy of each element, and the caller keeps the originals.
        Check(SafeArrayPutElement(array.parray, &i, const_cast<Value*>(&elements[i])), "filling an array");
    }
    return array;
}

// The instance may outlive the Control that listened to it.
class Control::Events final : public IDispatch {
public:
    explicit Events(Control* control) : listener(control) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        const bool known = iid == IID_IUnknown || iid == IID_IDispatch || iid == kEventsId;
        *object = known ? Share(this).Detach() : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        EXPECT_EQ(id, kUnloadImpresion);
        if (!listener) return S_OK;
        ++listener->unloads;
        // A C++ exception must not pass through the control's COM call, so it is recorded here as
        // a test failure and the control sees success.
        try {
            // The handler is copied first, so it may replace onUnload while it runs.
            if (const auto handler = listener->onUnload) handler();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        return S_OK;
    }

    Control* listener;

private:
    // The first reference belongs to whoever creates the sink.
    ULONG m_references = 1;
};

Control::Control() : Control(NewInstance().Get()) {}

Control::Control(IUnknown* object)
    : m_object(Query<IDispatch>(object, IID_IDispatch)), m_events(new Events(this)) {
    const auto source = EventSource(object);
    Check(source ? source->Advise(m_events.Get(), &m_cookie) : E_NOINTERFACE, "listening to the control");
}

Control::~Control() {
    // Cleared first, so an event from an instance that lives on finds no Control, even if nothing
    // was unadvised.
    m_events->listener = nullptr;
    if (const auto source = EventSource(m_object.Get())) source->Unadvise(m_cookie);
}

Value Control::Invoke(const char* name, WORD kind, std::vector<Value> arguments) {
    if (!m_object) throw std::runtime_error(std::string(name) + " was called on a released control");
    std::wstring wideName = ToWide(name);
    LPOLESTR names = wideName.data();
    DISPID id;
    Check(m_object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id),
          std::string("finding ") + name);

    // COM wants the last argument first: ("Señor", 20) is passed as {20, "Señor"}. These are
    // shallow copies that are never cleared; `arguments` owns the contents until the call is over.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    // A property put must name its new value with this id. Other calls pass a count of 0 named
    // arguments, and the pointer is then not used.
    DISPID newValue = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{reversed.data(), &newValue, static_cast<UINT>(reversed.size()),
                          kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF) ? 1u : 0u};
    Value result;
    Check(m_object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &result, nullptr, nullptr),
          name);
    return result;
}

Value Field::AsValue() {
    VARIANT value{};
    value.vt = VT_DISPATCH;
    value.pdispVal = this;
    // The local VARIANT adds no reference. Turning it into the returned Value does, through
    // VariantCopy, and clearing that Value gives it back.
    return value;
}

STDMETHODIMP Field::QueryInterface(REFIID iid, void** out) {
    *out = iid == IID_IUnknown || iid == IID_IDispatch ? Share(this).Detach() : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP Field::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) {
    // Only the default property is answered, whatever the kind of call.
    return id == DISPID_VALUE ? VariantCopy(result, &m_value) : DISP_E_MEMBERNOTFOUND;
}

}  // namespace velmora::e2e
