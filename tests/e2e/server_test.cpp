// The .ocx as a COM server: the file, its registration, its type library, and how long it and its controls
// live.
#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

#include "common/code_page.h"
#include "e2e/support/e2e_test.h"
#include "velmora_printer.h"
//
#include <olectl.h>

namespace velmora::e2e {
namespace {

using Server = WindowsTest;

const std::wstring kClassKey = L"CLSID\\{9F85314D-463E-44E8-8D98-C0251C4A92F2}";
constexpr const wchar_t* kLibraryKey = L"TypeLib\\{EA28E498-31FF-4F7F-A45E-DF870386A589}";
constexpr const wchar_t* kAbsent = L"(absent)";

// A null name reads the key's default value. A missing key, another value type or a text too long
// for the buffer all come back as kAbsent. A process sees the CLSID keys of its own bitness, so a
// class registered only for the other one is absent here.
std::wstring Registered(const std::wstring& key, const wchar_t* name = nullptr) {
    wchar_t value[MAX_PATH];
    DWORD size = sizeof value;
    const LSTATUS status =
        RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size);
    return status == ERROR_SUCCESS ? value : kAbsent;
}

int Regsvr32(const std::wstring& options, Arch arch) {
    return RunProgram(SystemProgram(L"regsvr32.exe", arch) + L" /s " + options + L" " + ControlPath(arch))
        .status;
}

// A new control has no pages, so the script echoes 0 and a line end. Any other output, as when
// CreateObject fails, means no.
bool ScriptCanCreate(Arch arch) {
    const auto script = LR"(WScript.Echo CreateObject("VelmoraPrinter.Paginor").Pagina_Contador())";
    return RunScript(script, arch).output == "0\r\n";
}

TEST_F(Server, IsOneFileThatNeedsOnlyWindows) {
    std::filesystem::copy_file(ControlPath(), "control.ocx");
    const std::string dump = "LC_ALL=C x86_64-w64-mingw32-objdump -p control.ocx | ";
    // sed keeps the names from the export table and xargs joins them with single spaces, so one
    // export more or less changes the line.
    EXPECT_EQ(OutputOf(dump + R"(sed -n '/Name Pointer. Table/,/^$/s/.*[0-9]\] //p' | xargs)"),
              "DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer\n");

    std::istringstream names(LowerAnsi(OutputOf(dump + "sed -n 's/.*DLL Name: //p'")));
    const std::vector<std::string> imports(std::istream_iterator<std::string>(names), {});
    // An empty list is a subset of anything, so this line proves that the dump yielded names at
    // all.
    EXPECT_THAT(imports, testing::Contains("oleaut32.dll"));
    EXPECT_THAT(imports, testing::IsSubsetOf({"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                                              "kernel32.dll", "msvcrt.dll", "normaliz.dll", "ole32.dll",
                                              "oleaut32.dll", "shell32.dll", "user32.dll", "winspool.drv"}));

    std::vector<char> version(GetFileVersionInfoSizeW(L"control.ocx", nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(L"control.ocx", 0, version.size(), version.data()));
    void* text = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), LR"(\StringFileInfo\040904B0\FileVersion)", &text, &length));
    EXPECT_THAT(ToUtf8(static_cast<wchar_t*>(text)), testing::MatchesRegex(R"(\d+\.\d+\.\d+)"));
}

TEST_F(Server, RegistersAndUnregistersBesideTheOtherBitness) {
    // Windows keeps CLSID apart for each bitness but shares the ProgID and the type library.
    // Removing one side must therefore leave the shared entries in place, since the other side's
    // script still finds the class by its ProgID.
    ASSERT_EQ(Regsvr32(L"/u", kThisArch), 0);
    EXPECT_EQ(Registered(kClassKey), kAbsent);
    EXPECT_FALSE(ScriptCanCreate(kThisArch));
    EXPECT_TRUE(ScriptCanCreate(kOtherArch));

    ASSERT_EQ(Regsvr32(L"/u", kOtherArch), 0);
    EXPECT_EQ(Registered(L"VelmoraPrinter.Paginor\\CLSID"), kAbsent);
    EXPECT_EQ(Registered(kLibraryKey + std::wstring(L"\\1.0")), kAbsent);
    // Unregistering what is already gone has to succeed too.
    EXPECT_EQ(Regsvr32(L"/u", kThisArch), 0);

    ASSERT_EQ(Regsvr32(L"", kOtherArch), 0);
    ASSERT_EQ(Regsvr32(L"", kThisArch), 0);
    EXPECT_TRUE(ScriptCanCreate(kThisArch));
    const std::pair<std::wstring, std::wstring> entries[] = {
        {L"\\InprocServer32", ControlPath()},
        {L"\\ProgID", L"VelmoraPrinter.Paginor"},
        {L"\\Control", L""},
        {L"\\MiscStatus\\1", L"147857"},
        {L"\\ToolboxBitmap32", ControlPath() + L", 1"},
        {L"\\TypeLib", L"{EA28E498-31FF-4F7F-A45E-DF870386A589}"},
        {L"\\Version", L"1.0"},
    };
    for (const auto& [key, value] : entries) EXPECT_EQ(Registered(kClassKey + key), value);
    EXPECT_EQ(Registered(kClassKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    ComPtr<ITypeLib> library;
    EXPECT_EQ(LoadRegTypeLib(LIBID_VelmoraPrinter, 1, 0, 0x409, library.Put()), S_OK);
}

// Writes a type library out in the form of type_library.txt.
class Listing {
public:
    explicit Listing(ITypeLib& library) {
        for (UINT i = 0; i < library.GetTypeInfoCount(); ++i) {
            ComPtr<ITypeInfo> type;
            library.GetTypeInfo(i, type.Put());
            // A dual interface comes as its dispatch half. The other has the slots.
            HREFTYPE other = 0;
            // Index -1 asks for the other half and fails on types that are not dual, which are
            // then listed as they are.
            if (SUCCEEDED(type->GetRefTypeOfImplType(-1, &other))) type = Referred(*type.Get(), other);
            Type(*type.Get());
        }
    }

    std::string Text() const { return ToUtf8(m_out.str()); }

private:
    // A reference has meaning only for the type info that gave it out, so the two are passed
    // together.
    static ComPtr<ITypeInfo> Referred(ITypeInfo& type, HREFTYPE reference) {
        ComPtr<ITypeInfo> result;
        type.GetRefTypeInfo(reference, result.Put());
        return result;
    }

    static std::wstring Name(ITypeInfo& type, MEMBERID member = MEMBERID_NIL) {
        UniqueBstr name;
        type.GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr);
        return name.Get();
    }

    // Wrappers are peeled from the outside in and written from the inside out: a pointer to a safe
    // array of VT_R8 becomes "Double() byref". A type that is not in the map makes at() throw, so
    // it cannot enter the listing unnamed.
    static std::wstring TypeName(ITypeInfo& type, const TYPEDESC& description) {
        static const std::map<VARTYPE, std::wstring> kNames = {
            {VT_BSTR, L"String"}, {VT_BOOL, L"Boolean"}, {VT_UI1, L"Byte"},  {VT_I2, L"Integer"},
            {VT_I4, L"Long"},     {VT_R4, L"Single"},    {VT_R8, L"Double"}, {VT_VARIANT, L"Variant"}};
        switch (description.vt) {
            case VT_PTR: return TypeName(type, *description.lptdesc) + L" byref";
            case VT_SAFEARRAY: return TypeName(type, *description.lptdesc) + L"()";
            case VT_USERDEFINED: return Name(*Referred(type, description.hreftype).Get());
            default: return kNames.at(description.vt);
        }
    }

    static std::wstring DefaultText(const Value& value) {
        if (value.vt == VT_BOOL) return value.Bool() ? L"True" : L"False";
        return value.vt == VT_BSTR ? L'"' + value.Text() + L'"' : value.Text();
    }

    // Names come out in the order of the list and bring their own spaces. A set bit that is not in
    // the list leaves no trace.
    void Flags(int flags, std::initializer_list<std::pair<int, const wchar_t*>> names) {
        for (const auto& [flag, name] : names) m_out << (flags & flag ? name : L"");
    }

    void Type(ITypeInfo& type) {
        TYPEATTR* attributes = nullptr;
        type.GetTypeAttr(&attributes);
        wchar_t guid[39];
        StringFromGUID2(attributes->guid, guid, std::size(guid));
        m_out << Name(type) << " " << guid;
        Flags(attributes->wTypeFlags, {{TYPEFLAG_FCANCREATE, L" cancreate"},
                                       {TYPEFLAG_FCONTROL, L" control"},
                                       {TYPEFLAG_FHIDDEN, L" hidden"},
                                       {TYPEFLAG_FDUAL, L" dual"},
                                       {TYPEFLAG_FNONEXTENSIBLE, L" nonextensible"},
                                       {TYPEFLAG_FOLEAUTOMATION, L" oleautomation"}});
        m_out << "\n";
        for (UINT i = 0; i < attributes->cVars; ++i) Constant(type, i);
        for (UINT i = 0; i < attributes->cFuncs; ++i) Function(type, i);
        // An interface has implemented types as well, namely its base, but only a coclass gets
        // these lines.
        for (UINT i = 0; attributes->typekind == TKIND_COCLASS && i < attributes->cImplTypes; ++i)
            Offered(type, i);
        type.ReleaseTypeAttr(attributes);
    }

    void Constant(ITypeInfo& type, UINT index) {
        VARDESC* constant = nullptr;
        type.GetVarDesc(index, &constant);
        // The value belongs to the description, so it is read before the release below.
        m_out << "    " << Name(type, constant->memid) << " = " << Value(*constant->lpvarValue).Int() << "\n";
        type.ReleaseVarDesc(constant);
    }

    void Offered(ITypeInfo& type, UINT index) {
        int flags = 0;
        HREFTYPE reference = 0;
        type.GetImplTypeFlags(index, &flags);
        type.GetRefTypeOfImplType(index, &reference);
        m_out << "    ";
        Flags(flags, {{IMPLTYPEFLAG_FDEFAULT, L"default "}, {IMPLTYPEFLAG_FSOURCE, L"source "}});
        m_out << Name(*Referred(type, reference).Get()) << "\n";
    }

    void Function(ITypeInfo& type, UINT index) {
        FUNCDESC* function = nullptr;
        type.GetFuncDesc(index, &function);
        m_out << "    ";
        // oVft is in bytes. Divided by the pointer size it gives the same slot for both bitnesses:
        // 56 / 8 and 28 / 4 are both 7.
        if (function->funckind != FUNC_DISPATCH) m_out << "slot " << function->oVft / sizeof(void*) << " ";
        // std::hex would stay in force for later numbers, so std::dec ends it. A negative id
        // prints as its unsigned bits, -4 as fffffffc.
        m_out << "id " << std::hex << function->memid << std::dec;
        Flags(function->invkind, {{INVOKE_FUNC, L" method "},
                                  {INVOKE_PROPERTYGET, L" get "},
                                  {INVOKE_PROPERTYPUT, L" let "},
                                  {INVOKE_PROPERTYPUTREF, L" set "}});
        m_out << Name(type, function->memid) << "(";

        // names[0] is the method's own name, so parameter i has names[i + 1], and ten entries
        // suffice for nine parameters. For properties the array stays null and only types are
        // written.
        BSTR names[10]{};
        UINT count = 0;
        if (function->invkind == INVOKE_FUNC) type.GetNames(function->memid, names, std::size(names), &count);
        std::wstring result;
        for (int i = 0; i < function->cParams; ++i) {
            const ELEMDESC& parameter = function->lprgelemdescParam[i];
            // The return value is a parameter that points to the result. One pointer is taken off,
            // so a pointer to VT_I4 is written as "-> Long" after the bracket.
            if (parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
                result = L" -> " + TypeName(type, *parameter.tdesc.lptdesc);
                continue;
            }
            m_out << (i > 0 ? "; " : "");
            if (names[i + 1]) m_out << names[i + 1] << " ";
            Parameter(type, parameter);
        }
        m_out << ")" << result << "\n";
        // The caller owns these strings. SysFreeString accepts null, so unused entries need no
        // check.
        std::ranges::for_each(names, SysFreeString);
        type.ReleaseFuncDesc(function);
    }

    void Parameter(ITypeInfo& type, const ELEMDESC& parameter) {
        const int flags = parameter.paramdesc.wParamFlags;
        // Out and pointer must go together in every parameter that gets here, so "byref" in the
        // listing also means out.
        EXPECT_EQ((flags & PARAMFLAG_FOUT) != 0, parameter.tdesc.vt == VT_PTR);
        m_out << TypeName(type, parameter.tdesc) << (flags & PARAMFLAG_FOPT ? " optional" : "");
        if (flags & PARAMFLAG_FHASDEFAULT) {
            m_out << " = " << DefaultText(parameter.paramdesc.pparamdescex->varDefaultValue);
        }
    }

    std::wostringstream m_out;
};

// Compiled hosts depend on every line of that file.
TEST_F(Server, HasThePublishedTypeLibrary) {
    ComPtr<ITypeLib> library;
    ASSERT_EQ(LoadTypeLibEx(ControlPath().c_str(), REGKIND_NONE, library.Put()), S_OK);
    EXPECT_EQ(Listing(*library.Get()).Text(), ReadWholeFile(ProjectPath(L"tests/e2e/type_library.txt")));

    // The name was put into the library under the hash of its plain spelling.
    EXPECT_EQ(LHashValOfName(0x409, L"p_iTamaño"), LHashValOfName(0x409, L"p_iTamano"));
}

// The module must be loaded by now. GetModuleHandleW adds no reference, so asking does not itself
// keep it in memory.
bool CanUnload() {
    const HMODULE module = GetModuleHandleW(ControlPath().c_str());
    const auto ask = reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow"));
    return reinterpret_cast<LPFNCANUNLOADNOW>(ask)() == S_OK;
}

TEST_F(Server, StaysLoadedWhileAnythingOfItLives) {
    ComPtr<IClassFactory> factory;
    const auto getFactory = [&] {
        return CoGetClassObject(CLSID_Paginor, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(factory.Put()));
    };
    ASSERT_EQ(getFactory(), S_OK);
    // The lock alone has to hold the server once the factory is released. It counts for the server
    // and not for one factory object, so a second factory can undo it.
    factory->LockServer(TRUE);
    factory.Reset();
    EXPECT_FALSE(CanUnload());
    ASSERT_EQ(getFactory(), S_OK);
    factory->LockServer(FALSE);
    factory.Reset();
    EXPECT_TRUE(CanUnload());

    ComPtr<IEnumConnectionPoints> points;
    {
        // Its hidden preview goes with it, and the host hears nothing of that.
        Control control;
        WriteLedger(control, {.pages = 1, .logo = ""});
        Query<IConnectionPointContainer>(control.Dispatch(), IID_IConnectionPointContainer)
            ->EnumConnectionPoints(points.Put());
        // From here only the enumerator is left to keep the server, as the answers before and
        // after its Reset show.
        control.Release();
        EXPECT_FALSE(CanUnload());
        points.Reset();
        EXPECT_TRUE(CanUnload());
        EXPECT_EQ(control.unloads, 0);
    }

    // A delay of 0 asks COM to unload at once. The next control then starts from a freshly loaded
    // file, and its count of 2 owes nothing to the earlier single page.
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(GetModuleHandleW(ControlPath().c_str()), nullptr);
    Control again;
    WriteLedger(again, {.pages = 2, .logo = ""});
    EXPECT_EQ(again.Call("Pagina_Contador").Int(), 2);
}

TEST_F(Server, KeepsAControlThatTheHostReleasesInsideACall) {
    Control control;
    // The host lets go while OnCommand is still running, so the control has to outlast the
    // handler. It may go only once the call has returned.
    control.onUnload = [&] {
        control.Release();
        EXPECT_FALSE(CanUnload());
    };
    control.Call("OnCommand", vbCommand_Unload);
    EXPECT_EQ(control.unloads, 1);
    EXPECT_TRUE(CanUnload());
}

TEST_F(Server, KeepsAControlWhileItsPreviewIsOnTheScreen) {
    Control control;
    WriteLedger(control, {.pages = 2, .logo = "", .preview = true});
    const HWND preview = WaitForWindow(L"LIBRO MAYOR");
    control.Release();
    // Messages already waiting get their turn first, so a close set off by the release would show.
    Pump();
    EXPECT_TRUE(IsWindowVisible(preview));
    EXPECT_FALSE(CanUnload());

    Close(preview);
    WaitUntil("the control to go", CanUnload);
    EXPECT_EQ(control.unloads, 1);
}

TEST_F(Server, ServesSeveralThreadsAtOnce) {
    const auto report = [](int pages) {
        OleInitialize(nullptr);
        {
            // The inner block ends the control before OleUninitialize closes the apartment it
            // lives in.
            Control control;
            WriteLedger(control, {.pages = pages, .logo = ""});
            EXPECT_EQ(control.Call("Pagina_Contador").Int(), pages);
        }
        OleUninitialize();
    };
    // The page counts differ, so state mixed up between threads would show as a wrong number.
    const Meanwhile first([&] { report(5); });
    const Meanwhile second([&] { report(6); });
    report(7);
}

}  // namespace
}  // namespace velmora::e2e
