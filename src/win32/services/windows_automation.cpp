/*
 * Creates COM automation objects by program name and drives them through IDispatch. Get, Put, Call
 * and Make all go through Invoke, which looks up the member's id, packs at most one argument into
 * a VARIANT and turns a failing result into an Error. Get and Make wrap the returned object in
 * another DispatchObject, so calls can be chained. COM must already be initialised on the calling
 * thread.
 */
#include "win32/services/windows_automation.h"

#include <map>

#include "common/error.h"
#include "win32/handles.h"

namespace velmora {
namespace {

// These overloads are chosen by the type held in an AutomationValue. Automation's true is -1, not
// 1, hence the explicit constants here.
void Store(VARIANT& target, bool value) {
    target.vt = VT_BOOL;
    target.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void Store(VARIANT& target, int16_t value) {
    target.vt = VT_I2;
    target.iVal = value;
}

void Store(VARIANT& target, float value) {
    target.vt = VT_R4;
    target.fltVal = value;
}

void Store(VARIANT& target, double value) {
    target.vt = VT_R8;
    target.dblVal = value;
}

void Store(VARIANT& target, const std::wstring& value) {
    target.bstrVal = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    if (!target.bstrVal) throw Error(ErrorCode::OutOfMemory);
    // The type is set only after the allocation succeeded, so a failure never leaves a variant
    // marked as a string without one.
    target.vt = VT_BSTR;
}

// A program's own error number travels in the low half of a result of this facility.
int32_t ErrorNumber(HRESULT result) {
    // For example, 0x800A01B6 has this facility and gives 438; a result of another facility is
    // kept whole.
    return HRESULT_FACILITY(result) == FACILITY_CONTROL ? HRESULT_CODE(result) : result;
}

// An unknown member and a wrong type get error codes of their own; other failures become an
// automation error that carries the number.
Error CallError(HRESULT result, const std::wstring& member) {
    if (result == DISP_E_UNKNOWNNAME || result == DISP_E_MEMBERNOTFOUND)
        return Error(ErrorCode::NoSuchMember, member);
    if (result == DISP_E_TYPEMISMATCH) return Error(ErrorCode::TypeMismatch, member);
    Error error(ErrorCode::Automation, member);
    error.number = ErrorNumber(result);
    return error;
}

Error RaisedError(EXCEPINFO& raised, const std::wstring& member) {
    // A server may put off filling in the details until asked, so this comes before the fields are
    // read.
    if (raised.pfnDeferredFillIn) raised.pfnDeferredFillIn(&raised);
    // The receiver of an EXCEPINFO must free its three strings. The help file is held only for
    // that.
    const UniqueBstr source(raised.bstrSource);
    const UniqueBstr description(raised.bstrDescription);
    const UniqueBstr helpFile(raised.bstrHelpFile);
    Error error = CallError(raised.scode, member);
    // A server fills in either wCode or scode, so a nonzero wCode replaces the number taken from
    // scode.
    if (raised.wCode) error.number = raised.wCode;
    if (source) error.source = source.Get();
    if (description) error.description = description.Get();
    return error;
}

class DispatchObject : public AutomationObject {
public:
    explicit DispatchObject(ComPtr<IDispatch> object) : m_object(std::move(object)) {}

    Pointer Get(const std::wstring& name) override {
        return ObjectIn(Invoke(name, DISPATCH_PROPERTYGET, {}), name);
    }
    void Put(const std::wstring& name, const AutomationValue& value) override {
        Invoke(name, DISPATCH_PROPERTYPUT, value);
    }
    void Call(const std::wstring& name, const std::optional<AutomationValue>& argument) override {
        Invoke(name, DISPATCH_METHOD, argument);
    }
    Pointer Make(const std::wstring& name, const std::optional<AutomationValue>& argument) override {
        return ObjectIn(Invoke(name, DISPATCH_METHOD, argument), name);
    }

private:
    static Pointer ObjectIn(const VARIANT& result, const std::wstring& member) {
        // A member that returns a plain value, or an empty object reference, ends here as "object
        // required".
        if (result.vt != VT_DISPATCH || !result.pdispVal) throw Error(ErrorCode::ObjectRequired, member);
        return std::make_unique<DispatchObject>(Share(result.pdispVal));
    }

    // Remembered, because asking is a trip to another process.
    DISPID IdOf(const std::wstring& name) {
        if (const auto known = m_ids.find(name); known != m_ids.end()) return known->second;
        auto* text = const_cast<wchar_t*>(name.c_str());
        DISPID id = DISPID_UNKNOWN;
        const HRESULT status = m_object->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id);
        // Thrown before anything is stored, so a failed lookup is asked again next time.
        if (FAILED(status)) throw CallError(status, name);
        return m_ids[name] = id;
    }

    UniqueVariant Invoke(const std::wstring& name, WORD kind,
                         const std::optional<AutomationValue>& argument) {
        const DISPID id = IdOf(name);
        UniqueVariant value;
        // The variant stays empty when there is no argument, and the parameters below then count
        // none.
        if (argument) std::visit([&](const auto& given) { Store(value, given); }, *argument);
        const bool put = kind == DISPATCH_PROPERTYPUT;
        DISPID putId = DISPID_PROPERTYPUT;
        // Automation requires the new value of a property to be passed as a named argument with
        // this special id. A put therefore has one argument and one name, a method call one or no
        // argument and no names.
        DISPPARAMS parameters{argument ? &value : nullptr, put ? &putId : nullptr, argument.has_value(), put};

        UniqueVariant result;
        EXCEPINFO raised{};
        UINT wrongArgument = 0;
        const HRESULT status = m_object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                                put ? nullptr : &result, &raised, &wrongArgument);
        // Only this status says that the server filled in the exception record, so it is handled
        // before the general failures.
        if (status == DISP_E_EXCEPTION) throw RaisedError(raised, name);
        if (FAILED(status)) throw CallError(status, name);
        return result;
    }

    ComPtr<IDispatch> m_object;
    std::map<std::wstring, DISPID> m_ids;
};

}  // namespace

AutomationObject::Pointer WindowsAutomation::Create(const std::wstring& progId) {
    CLSID classId;
    ComPtr<IDispatch> object;
    // An unregistered name and a server that fails to start give the same error, with the
    // program's name in it.
    if (FAILED(CLSIDFromProgID(progId.c_str(), &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(object.Put()))))
        throw Error(ErrorCode::CannotCreateObject, progId);
    return std::make_unique<DispatchObject>(std::move(object));
}

}  // namespace velmora
