/*
 * Registers a class factory under the program's name, so that code which creates Word or Excel
 * through COM gets an OfficeObject from this process. Each object looks its members up in one
 * table, by the type it plays, and hands out further objects with a longer path. Calls, refusals
 * and the count of live objects all go through the RecordingOffice, which the objects hold by
 * reference, so it must outlive them.
 */
#include "e2e/support/office.h"

#include <stdexcept>

#include "common/code_page.h"
#include "common/numbers.h"

namespace velmora::e2e {
namespace {

constexpr CLSID kClassId{0x5d1f7a42, 0x90c3, 0x4b6e, {0x8a, 0x11, 0x3c, 0x52, 0x7e, 0x09, 0xd4, 0x6b}};
// The same id as above, in the form the registry holds. The two must change together, or the name
// would lead to a class that nobody registered.
constexpr std::wstring_view kClassIdText = L"{5D1F7A42-90C3-4B6E-8A11-3C527E09D46B}";
constexpr int kRefused = 5152;

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;
constexpr WORD kMethod = DISPATCH_METHOD;

// The defaults cover the common rows: a put takes one argument, and a get takes none and gives an
// object of the type it is named after, as Selection does. A method states both itself: Open takes
// 1 and gives a Workbook. One that names no type gives nothing back.
struct Member {
    const wchar_t* owner;
    const wchar_t* name;
    WORD kind;
    UINT arguments = kind == kPut;
    const wchar_t* gives = kind == kGet ? name : nullptr;
};

// A member's index here is its DISPID. An object's type is the owner it is looked up by, so each
// type in the last column needs the same spelling as in the first.
constexpr Member kMembers[] = {
    {L"Excel.Application", L"Workbooks", kGet},
    {L"Excel.Application", L"Visible", kPut},
    {L"Workbooks", L"Open", kMethod, 1, L"Workbook"},
    {L"Word.Application", L"Documents", kGet},
    {L"Word.Application", L"Selection", kGet},
    {L"Word.Application", L"Options", kGet},
    {L"Word.Application", L"Visible", kPut},
    {L"Word.Application", L"ShowMe", kMethod},
    {L"Documents", L"Add", kMethod, 0, L"Document"},
    {L"Selection", L"PageSetup", kGet},
    {L"Selection", L"Font", kGet},
    {L"Selection", L"ParagraphFormat", kGet},
    {L"Selection", L"InlineShapes", kGet},
    {L"Selection", L"InsertBreak", kMethod},
    {L"Selection", L"TypeText", kMethod, 1},
    {L"Selection", L"TypeParagraph", kMethod},
    {L"PageSetup", L"LeftMargin", kPut},
    {L"PageSetup", L"RightMargin", kPut},
    {L"PageSetup", L"TopMargin", kPut},
    {L"PageSetup", L"BottomMargin", kPut},
    {L"Font", L"Name", kPut},
    {L"Font", L"Size", kPut},
    {L"Font", L"Bold", kPut},
    {L"ParagraphFormat", L"Alignment", kPut},
    {L"InlineShapes", L"AddPicture", kMethod, 1, L"InlineShape"},
    {L"InlineShape", L"Height", kPut},
    {L"InlineShape", L"Width", kPut},
    {L"Options", L"CheckSpellingAsYouType", kPut},
    {L"Options", L"CheckGrammarAsYouType", kPut},
    {L"Options", L"SuggestSpellingCorrections", kPut},
    {L"Options", L"SuggestFromMainDictionaryOnly", kPut},
    {L"Options", L"CheckGrammarWithSpelling", kPut},
    {L"Options", L"ShowReadabilityStatistics", kPut},
    {L"Options", L"IgnoreUppercase", kPut},
    {L"Options", L"IgnoreMixedDigits", kPut},
    {L"Options", L"IgnoreInternetAndFileAddresses", kPut},
};

// The suffix shows which type the caller really passed: a 16-bit 3 becomes 3%, and a 32-bit one,
// which has no case here, becomes "type 3". SysStringLen is 0 for a null BSTR, which is therefore
// written as "".
std::string Written(const VARIANT& value) {
    switch (value.vt) {
        case VT_BOOL: return value.boolVal == VARIANT_TRUE ? "true" : "false";
        case VT_I2: return std::to_string(value.iVal) + "%";
        case VT_R4: return PointText(value.fltVal) + "!";
        case VT_R8: return PointText(value.dblVal) + "#";
        case VT_BSTR: return '"' + ToUtf8({value.bstrVal, SysStringLen(value.bstrVal)}) + '"';
        default: return "type " + std::to_string(value.vt);
    }
}

// The reference count of a COM object, which starts at 1 for whoever creates it. The count is a
// plain integer, so an object has to stay on one thread. The destructor is virtual because Release
// deletes through this base.
template <typename Interface>
class Counted : public Interface {
public:
    virtual ~Counted() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        *result =
            iid == IID_IUnknown || iid == __uuidof(Interface) ? Share<Interface>(this).Detach() : nullptr;
        return *result ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override {
        if (--m_references) return m_references;
        delete this;
        // A constant, since the member went with the object.
        return 0;
    }

private:
    ULONG m_references = 1;
};

class OfficeObject : public Counted<IDispatch> {
public:
    OfficeObject(RecordingOffice& office, std::wstring type, std::string path)
        : m_office(office), m_type(std::move(type)), m_path(std::move(path)) {
        // Counted here and in the destructor, so objectsHeld is back at 0 once the caller has
        // released all it was given.
        ++m_office.objectsHeld;
    }
    ~OfficeObject() override { --m_office.objectsHeld; }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    // Looks up the first name only, without regard to case, among the members of this object's
    // type. "Visible" thus finds a different row for Excel than for Word, and a name that belongs
    // to another type is unknown.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
        for (*id = 0; *id < std::ssize(kMembers); ++*id) {
            if (kMembers[*id].owner == m_type && EqualIgnoringCase(kMembers[*id].name, *names)) return S_OK;
        }
        return DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* given, VARIANT* result,
                        EXCEPINFO* raised, UINT*) override {
        const Member& member = kMembers[id];
        // A test of bits, not equality: callers such as VBScript may ask for a method and a
        // property get at once. The id must be one that GetIDsOfNames gave, as it indexes the
        // table.
        if (member.owner != m_type || !(kind & member.kind)) return DISP_E_MEMBERNOTFOUND;
        if (given->cArgs != member.arguments) return DISP_E_BADPARAMCOUNT;
        // Automation passes the new value of a property as a named argument with this id; a put
        // without it is refused.
        if (member.kind == kPut &&
            (given->cNamedArgs != 1 || *given->rgdispidNamedArgs != DISPID_PROPERTYPUT))
            return DISP_E_PARAMNOTOPTIONAL;

        const std::string name = ToUtf8(member.name);
        // No member takes more than one argument, so the first is all there is.
        const std::string argument = member.arguments ? Written(*given->rgvarg) : "";
        if (member.kind != kGet) {
            const std::string call =
                m_path + name + (member.kind == kPut ? "=" + argument : "(" + argument + ")");
            // A refused call returns before it is recorded, so `calls` holds only what succeeded.
            if (m_office.onCall && !m_office.onCall(call)) return Refuse(*raised);
            m_office.calls.push_back(call);
        }
        // A property extends the path and a method starts it afresh: Selection, then Font, then
        // Bold gives "Selection.Font.Bold=true", but a picture from AddPicture has the path
        // "AddPicture()." without what came before. The caller owns the new object's first
        // reference.
        if (member.gives && result) {
            result->vt = VT_DISPATCH;
            result->pdispVal = new OfficeObject(m_office, member.gives,
                                                member.kind == kGet ? m_path + name + "." : name + "().");
        }
        return S_OK;
    }

private:
    static HRESULT Refuse(EXCEPINFO& raised) {
        raised = {};
        // Makes 0x800A1420, the form in which Automation carries a program's own error number:
        // 5152 is 0x1420. Whoever receives the exception frees both strings.
        raised.scode = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, kRefused);
        raised.bstrSource = SysAllocString(L"Oficina");
        raised.bstrDescription = SysAllocString(L"Rechazado");
        return DISP_E_EXCEPTION;
    }

    RecordingOffice& m_office;
    std::wstring m_type;
    std::string m_path;
};

class Factory : public Counted<IClassFactory> {
public:
    Factory(RecordingOffice& office, std::wstring progId) : m_office(office), m_progId(std::move(progId)) {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** result) override {
        // Written down for each creation, without asking `onCall`.
        m_office.calls.push_back("create");
        return ComPtr<IDispatch>(new OfficeObject(m_office, m_progId, ""))->QueryInterface(iid, result);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    RecordingOffice& m_office;
    std::wstring m_progId;
};

}  // namespace

RecordingOffice::RecordingOffice(std::wstring progId) : m_progId(std::move(progId)) {
    const ComPtr<IClassFactory> factory(new Factory(*this, m_progId));
    // The size is in bytes and includes the final null: (38 + 1) × 2 = 78. The key names no server
    // file, so the class is found only through the registration that follows.
    if (RegSetKeyValueW(HKEY_CLASSES_ROOT, (m_progId + L"\\CLSID").c_str(), nullptr, REG_SZ,
                        kClassIdText.data(), (kClassIdText.size() + 1) * sizeof(wchar_t)) != ERROR_SUCCESS ||
        FAILED(CoRegisterClassObject(kClassId, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                     &m_registration)))
        throw std::runtime_error("cannot register " + ToUtf8(m_progId));
}

RecordingOffice::~RecordingOffice() {
    // COM lets go of the factory here, which refers to this object and so must not be reachable
    // after it.
    CoRevokeClassObject(m_registration);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, m_progId.c_str());
}

}  // namespace velmora::e2e
