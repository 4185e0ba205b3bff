// The registered control, called by name as a script calls it. A dispatch error throws, which fails the test.
//
//   control.Call("Prn", L"Señor", 20, kOmitted, vbright);
//   control.Call("PrintUSING", L"###.## &", Array(1.5, L"pesos"));
//   control.Put("Zoom", 150);
//   EXPECT_EQ(control.Call("Pagina_Contador").Int(), 3);
//   Value path = L"a.rpt";
//   control.Call("ArchivoGrabar", &path);  // By reference; then path.Text().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/variant.h"
#include "win32/handles.h"

namespace velmora::e2e {

struct Omitted {};
inline constexpr Omitted kOmitted;

// A VARIANT made from a C++ value. Null, Currency, Decimal and Date are those of common/variant.h.
struct Value : UniqueVariant {
    Value() = default;
    Value(const Value& other);
    Value(Value&&) = default;
    Value& operator=(Value&&) = default;

    Value(const VARIANT& other);
    Value(Omitted);
    Value(Null);
    Value(bool value);
    Value(int16_t value);
    Value(int value);
    Value(long value) : Value(static_cast<int>(value)) {}
    Value(int64_t value);
    Value(float value);
    Value(double value);
    Value(Currency value);
    Value(Decimal value);
    Value(Date value);
    Value(const wchar_t* text) : Value(std::wstring(text)) {}
    Value(const std::wstring& text);
    Value(const char*) = delete;
    Value(Value* variable);
    Value(int16_t* variable);

    // These throw when the value cannot be converted.
    Value As(VARTYPE type) const;
    bool Bool() const { return As(VT_BOOL).boolVal != VARIANT_FALSE; }
    int Int() const { return As(VT_I4).lVal; }
    double Double() const { return As(VT_R8).dblVal; }
    std::wstring Text() const;
};

Value ArrayOf(const std::vector<Value>& elements);

template <typename... Elements>
Value Array(const Elements&... elements) {
    return ArrayOf({Value(elements)...});
}

class Control : Pinned {
public:
    // A new instance, with no container.
    Control();
    // An instance that something else made.
    explicit Control(IUnknown* object);
    ~Control();

    template <typename... Arguments>
    Value Call(const char* name, const Arguments&... arguments) {
        return Invoke(name, DISPATCH_METHOD, {Value(arguments)...});
    }
    Value Get(const char* name) { return Invoke(name, DISPATCH_PROPERTYGET, {}); }
    void Put(const char* name, const Value& value) { Invoke(name, DISPATCH_PROPERTYPUT, {value}); }
    // As a script's Set.
    void PutRef(const char* name, const Value& value) { Invoke(name, DISPATCH_PROPERTYPUTREF, {value}); }

    IDispatch* Dispatch() const { return m_object.Get(); }
    // Lets go of the instance as a host does, even inside a call to it. Events are still counted.
    void Release() { m_object.Reset(); }

    // How often UnloadImpresion has come, and what to do when it does.
    int unloads = 0;
    std::function<void()> onUnload;

private:
    class Events;

    Value Invoke(const char* name, WORD kind, std::vector<Value> arguments);

    ComPtr<IDispatch> m_object;
    ComPtr<Events> m_events;
    DWORD m_cookie = 0;
};

// A record set's field, or a form's text box: an object whose default property is its value. It counts its
// references, and lives as long as the test keeps it.
class Field final : public IDispatch {
public:
    explicit Field(Value value) : m_value(std::move(value)) {}

    Value AsValue();

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

    ULONG references = 0;

private:
    Value m_value;
};

}  // namespace velmora::e2e
