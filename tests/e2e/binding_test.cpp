// Calling the control: from a script, through IDispatch as other hosts do, and through the virtual table.
#include <xmmintrin.h>

#include <cfenv>
#include <cstring>

#include "common/code_page.h"
#include "common/text.h"
#include "e2e/support/e2e_test.h"
#include "velmora_printer.h"

namespace velmora::e2e {
namespace {

// The report's lines, with one blank between words.
std::string LinesOf(const std::string& pdf) {
    // -nopgbrk keeps form feeds out of the text, and sed's last command deletes empty lines. Lines
    // that stand apart on the page therefore follow each other directly here, and a test may
    // expect "A 1.5 6\nB 2.5 7\n" whatever blank lines lie between.
    return OutputOf("pdftotext -layout -nopgbrk " + pdf + " - | sed -E 's/ +/ /g; s/^ //; s/ $//; /^$/d'");
}

// Sets up a report without a header before each test body, so that a test needs only to write and
// then call Printed().
class Binding : public ControlTest {
protected:
    Binding() {
        control.Call("ConfigurarEmpresa", L"Acme", L"");
        control.Call("Inicializa", false, false);
        control.Call("ConfigurarDirectoArchivo");
        control.Call("ConfigurarEncabezado", vbEncabezadoNinguno);
    }

    // Ends the report, so a test calls it after its last writing call. A failed save is recorded
    // by EXPECT and does not stop the reading.
    std::string Printed() {
        control.Call("EndDoc");
        EXPECT_TRUE(control.Call("SAVE_PDF", FullPath(L"report.pdf")).Bool());
        return LinesOf("report.pdf");
    }

    // The first name is the member, the others are names of its parameters. The result goes into
    // `found` instead of being asserted, so that a test can also ask for names that do not exist.
    std::vector<DISPID> Ids(std::vector<const wchar_t*> names) {
        std::vector<DISPID> ids(names.size());
        found = control.Dispatch()->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names.data()), names.size(),
                                                  0, ids.data());
        return ids;
    }

    // The arguments in IDispatch's own order: the named ones, then the others from the last to the first.
    HRESULT Invoke(const wchar_t* member, WORD flags, std::vector<VARIANT> arguments,
                   std::vector<DISPID> names = {}) {
        // DISPPARAMS only points into the two vectors, which live until Invoke returns. The
        // VARIANTs are shallow copies: a string still belongs to the caller's Value, which must
        // outlive the call.
        DISPPARAMS given{arguments.data(), names.data(), static_cast<UINT>(arguments.size()),
                         static_cast<UINT>(names.size())};
        // An unknown member gets DISPID_UNKNOWN from the lookup and is passed on all the same, so
        // that Invoke itself has to refuse it. The lookup overwrites `found`.
        return control.Dispatch()->Invoke(Ids({member})[0], IID_NULL, 0, flags, &given, nullptr, nullptr,
                                          &faulty);
    }

    // The pointer from Query is a temporary, so the returned reference relies on `control` to keep
    // the object alive.
    _Paginor& Early() { return *Query<_Paginor>(control.Dispatch(), IID__Paginor).Get(); }

    // `found` is the result of the last Ids(). `faulty` is the index that the last Invoke()
    // reported, counted in IDispatch's reversed order.
    HRESULT found = S_OK;
    UINT faulty = 0;
};

// Lends a variable to the call, as a host does for a ByRef argument. `type` must be the variable's
// real type, since a write through the pointer trusts it, and the variable must outlive the call.
VARIANT Reference(VARTYPE type, void* variable) {
    VARIANT result{};
    result.vt = VT_BYREF | type;
    result.byref = variable;
    return result;
}

// The numeric members of a VARIANT share one address, so the bytes copied to llVal fill whichever
// member `type` names. `Number` must have that member's size, at most eight bytes: int8_t for
// VT_I1, for instance.
template <typename Number>
VARIANT Plain(VARTYPE type, Number number) {
    VARIANT result{};
    result.vt = type;
    std::memcpy(&result.llVal, &number, sizeof number);
    return result;
}

TEST_F(Binding, ServesAScript) {
    const Outcome outcome = RunScript(
        LR"(
        Set p = CreateObject("VelmoraPrinter.Paginor")
        company = "Acme" : rfc = 123
        p.CONFIGURAREMPRESA company, rfc
        WScript.Echo company, TypeName(rfc)
        p.inicializa False, "False"
        p.ConfigurarDirectoArchivo
        p.ConfigurarEncabezado 3
        p.Emails = "a@b" : p.FechaHora = 1 : p.Reporte_PaginaNo = "7" : p.Zoom = 300
        WScript.Echo p.Emails, CInt(p.FechaHora), p.Reporte_PaginaNo, p.Zoom

        width = CLng(0) : count = Empty : day1 = Null
        p.Prn "uno ", width, , 0
        p.PrnNum 1234.5, 12, 2, True
        p.LF count
        p.PrnDate day1
        p.LF
        WScript.Echo width, TypeName(width), count, TypeName(count), day1

        title = "  Mayor "
        centred = p.Texto_Alinear(title, 2, 10)
        WScript.Echo "<" & title & ">", Trim(centred)

        Dim fixed(1) : fixed(0) = 2.5 : fixed(1) = CCur(7)
        held = Array(3.5, 8)
        p.PrintUSING "A ##.# ##", Array(1.5, 6)
        p.PrintUSING "B ##.# ##", fixed
        p.PrintUSING "C ##.# ##", held
        p.PrnLf 42
        p.EndDoc
        WScript.Echo p.Pagina_Contador, CInt(p.SAVE_PDF(CreateObject("WScript.Shell").CurrentDirectory & "\script.pdf"))

        On Error Resume Next
        p.Imprimir : WScript.Echo Err.Number : Err.Clear
        p.Tabs : WScript.Echo Err.Number : Err.Clear
        p.Tabs "x" : WScript.Echo Err.Number
    )");
    // A Zoom of 300 reads back as 250, and True shows as -1. `width` goes in as a Long 0 and comes
    // back as 4, the length of "uno " with its blank, still a Long. The Empty `count` becomes an
    // Integer 1 and the Null `day1` becomes 0. Texto_Alinear also trims `title` itself. The last
    // three numbers are the script's errors for an unsupported member, a wrong number of arguments
    // and a type mismatch. The output's final line break leaves the empty piece at the end.
    EXPECT_THAT(Split(outcome.output, kCrLf),
                ElementsAre("Acme Integer", "a@b -1 7 250", "4 Long 1 Integer 0", "<Mayor> Mayor", "1 -1",
                            "438", "450", "13", ""));
    const std::string lines = LinesOf("script.pdf");
    EXPECT_THAT(lines, HasSubstr("uno 1,234.50\n"));
    // The three lines take their values from a temporary array, a fixed array and a variable that
    // holds an array. CCur(7) fills ## as a plain 7.
    EXPECT_THAT(lines, HasSubstr("A 1.5 6\nB 2.5 7\nC 3.5 8\n42\n"));
}

TEST_F(Binding, TakesNamedArguments) {
    // Names match without regard to case, Ñ included. A parameter's id is its position counted
    // from zero, so p_Alineacion is 3.
    const auto ids = Ids({L"prn", L"p_Alineacion", L"P_ITAMAÑO"});
    ASSERT_THAT(ids, ElementsAre(0x60030045, 3, 1));
    // The ids {3, 1} belong to the first two values: vbLeft goes to parameter 3 and the width 3 to
    // parameter 1. The unnamed "abcdef" takes position 0 and is cut to "abc", so the X follows it
    // directly.
    EXPECT_EQ(Invoke(L"Prn", DISPATCH_METHOD, {Value(vbLeft), Value(3), Value(L"abcdef")}, {3, 1}), S_OK);
    control.Call("PrnLf", L"X");
    EXPECT_THAT(Printed(), HasSubstr("abcX"));

    // One unknown name fails the lookup as a whole, yet the names around it still get their ids.
    EXPECT_THAT(Ids({L"Prn", L"p_iNumero", L"p_sStr"}), ElementsAre(0x60030045, DISPID_UNKNOWN, 0));
    EXPECT_EQ(found, DISP_E_UNKNOWNNAME);
}

TEST_F(Binding, RefusesMalformedCalls) {
    // The arguments stand in reversed order and the index counts the same way. In {1, Null{}} the
    // Null is the text, at index 1. In {40000, L"a"} the width is at index 0 and exceeds a short's
    // 32767. In {L"a", L"b"} with {0}, both values claim parameter 0. An expected 9 means that the
    // call must leave the index alone.
    const struct {
        const wchar_t* member;
        WORD flags;
        std::vector<Value> arguments;
        std::vector<DISPID> names;
        HRESULT error;
        UINT faulty = 9;
    } cases[] = {
        {L"Nada", DISPATCH_METHOD, {}, {}, DISP_E_MEMBERNOTFOUND},
        {L"VerificarCadaPagina", DISPATCH_PROPERTYGET, {}, {}, DISP_E_MEMBERNOTFOUND},
        {L"EndDoc", DISPATCH_PROPERTYGET, {}, {}, DISP_E_MEMBERNOTFOUND},
        {L"LF", DISPATCH_METHOD, {1, 2}, {}, DISP_E_BADPARAMCOUNT},
        {L"PrnNum", DISPATCH_METHOD, {1}, {}, DISP_E_BADPARAMCOUNT},
        {L"PrnNum", DISPATCH_METHOD, {kOmitted, 1}, {}, DISP_E_PARAMNOTOPTIONAL, 0},
        {L"Prn", DISPATCH_METHOD, {5}, {1}, DISP_E_PARAMNOTOPTIONAL},
        {L"Prn", DISPATCH_METHOD, {L"a", L"b"}, {0}, DISP_E_PARAMNOTFOUND, 0},
        {L"Prn", DISPATCH_METHOD, {1, L"a"}, {5}, DISP_E_PARAMNOTFOUND, 0},
        {L"Prn", DISPATCH_METHOD, {1, Null{}}, {}, DISP_E_TYPEMISMATCH, 1},
        {L"Prn", DISPATCH_METHOD, {40000, L"a"}, {}, DISP_E_OVERFLOW, 0},
        {L"PrintUSING", DISPATCH_METHOD, {1, L"#"}, {}, DISP_E_TYPEMISMATCH, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(ToUtf8(test.member));
        // Invoke reports an index only for some errors, so the marker is set again for each case.
        // Otherwise an index left by the case before could pass for this one's.
        faulty = 9;
        EXPECT_EQ(Invoke(test.member, test.flags, {test.arguments.begin(), test.arguments.end()}, test.names),
                  test.error);
        EXPECT_EQ(faulty, test.faulty);
    }
    EXPECT_EQ(control.Call("Pagina_LineaActual").Int(), 0);
}

// A variable keeps its own type when it is written, and is left alone when the call did not change
// the value. That is why `position` must still be 2.5 and not a converted form of it.
TEST_F(Binding, WritesBackIntoTypedVariablesOnlyWhatChanged) {
    double width = 0, position = 2.5;
    LONG count = -70;
    // `outer` refers to `inner`, and &outer adds a second level. LF has to follow both to put its
    // 1 into `inner`.
    Value text = L" Ω ", inner = 0, outer = &inner;
    control.Call("Prn", L"hola", Reference(VT_R8, &width), Reference(VT_R8, &position), vbLeft);
    control.Call("LF", Reference(VT_I4, &count));
    control.Call("LF", &outer);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(position, 2.5);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(inner.Int(), 1);

    // Passed by value, then by reference with vbright, then to ConfigurarSistema: none of the
    // three may touch the variable. Only the centring by reference further down takes its blanks
    // away.
    EXPECT_EQ(Invoke(L"Texto_Alinear", DISPATCH_METHOD, {Value(vbCenter), text}), S_OK);
    control.Call("Texto_Alinear", &text, vbright);
    control.Call("ConfigurarSistema", &text);
    EXPECT_EQ(text.Text(), L" Ω ");
    control.Call("Texto_Alinear", Reference(VT_BSTR, &text.bstrVal), vbCenter);
    EXPECT_EQ(text.Text(), L"Ω");
    // Only the blanks go; the host's letters keep the form that it gave them, however the report holds them.
    Value composed = L"  Jose\u0301 \U0001F600 ";
    control.Call("Texto_Alinear", &composed, vbCenter);
    EXPECT_EQ(composed.Text(), L"Jose\u0301 \U0001F600");
}

TEST_F(Binding, PrintsEveryKindOfNumberExactly) {
    // Negative, high part 1, low part 5, two decimals: -(2^64 + 5) / 100 = -184467440737095516.21.
    Value decimal = Decimal{true, 1, 5, 2};
    // Several values expose a detour through double. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold. 1.005 is stored slightly below its decimal form, so 1.01 needs rounding on the
    // decimal digits. Currency counts ten-thousandths, so 9223372036854775749 is
    // 922337203685477.5749 and prints as .57.
    const std::pair<Value, std::string> cases[] = {
        {Plain(VT_I1, int8_t{-5}), "-5.00"},
        {Plain(VT_UI1, uint8_t{200}), "200.00"},
        {Plain(VT_UI2, uint16_t{65535}), "65535.00"},
        {Plain(VT_INT, -70000), "-70000.00"},
        {Plain(VT_UI4, UINT32_MAX), "4294967295.00"},
        {int64_t{9007199254740993}, "9007199254740993.00"},
        {Plain(VT_UI8, UINT64_MAX), "18446744073709551615.00"},
        {Currency{9223372036854775749}, "922337203685477.57"},
        {Reference(VT_DECIMAL, &decimal.decVal), "-184467440737095516.21"},
        {0.1f, "0.10"},
        {1.005, "1.01"},
        {L"12.5", "12.50"},
    };
    std::string expected;
    for (const auto& [value, text] : cases) {
        // The field is wide enough for the twenty digits of UINT64_MAX. LinesOf strips the blanks
        // on the left, so the expected text holds the bare numbers.
        control.Call("PrintUSING", L"########################.##", Array(value));
        expected += text + "\n";
    }
    EXPECT_THAT(Printed(), HasSubstr(expected));
}

TEST_F(Binding, ReadsObjectsThroughTheirDefaultProperty) {
    Field amount(Currency{125000}), name(L"Caja"), none(Null{});
    {
        // The wrapper's value is itself an object, so PrnNum must read default properties twice to
        // reach 12.5. The wrapper and `variable` go out of scope with this block and give up their
        // references before the count at the end.
        Field wrapper(amount.AsValue());
        control.Call("Prn", name.AsValue());
        control.Call("PrnNum", wrapper.AsValue(), 8, 2);
        control.Call("LF");
        Value variable = none.AsValue();
        control.Call("PrnDate", &variable);
        // Null was read through the object, but the variable must still hold the object. PrnDate's
        // 0 for a missing date may not replace it.
        EXPECT_EQ(variable.vt, VT_DISPATCH);
        EXPECT_THAT(Printed(), HasSubstr("Caja 12.50\n"));
    }
    // A host may set both flags when it assigns a value that might be an object, so the control
    // has to accept the pair.
    const WORD either = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
    EXPECT_EQ(Invoke(L"Zoom", either, {amount.AsValue()}, {DISPID_PROPERTYPUT}), S_OK);
    // The object itself is stored, not the number read from it. Assigning 20 then has to release
    // it, and 20 reads back as 50, the lower end of Zoom's range.
    EXPECT_EQ(control.Get("Zoom").pdispVal, &amount);
    EXPECT_EQ(Invoke(L"Zoom", either, {Value(20)}, {DISPID_PROPERTYPUT}), S_OK);
    EXPECT_EQ(control.Get("Zoom").Int(), 50);
    // Each reference that the control took must be released by now, including the one that Zoom
    // held.
    EXPECT_EQ(amount.references + name.references + none.references, 0u);
}

TEST_F(Binding, TakesArraysOfAnyTypeAndShowsBadOnesToTheUser) {
    Value numbers;
    numbers.vt = VT_ARRAY | VT_I2;
    numbers.parray = SafeArrayCreateVector(VT_I2, 0, 2);
    static_cast<short*>(numbers.parray->pvData)[1] = 77;
    control.Call("PrintUSING", L"## y ##", Reference(numbers.vt, &numbers.parray));

    SAFEARRAYBOUND square[] = {{2, 0}, {2, 0}};
    // No array at all, one whose indexes start at 1, and one with two dimensions. Each has to end
    // in error 9 in the box's title, not in a read outside the array.
    for (SAFEARRAY* array : {static_cast<SAFEARRAY*>(nullptr), SafeArrayCreateVector(VT_VARIANT, 1, 2),
                             SafeArrayCreate(VT_VARIANT, 2, square)}) {
        // The answer is registered first, because the box opens while the call is still running.
        boxes.Expect(L"PAGINOR.PrintUSING.10", IDCANCEL);
        control.Call("PrintUSING", L"##", Reference(VT_ARRAY | VT_VARIANT, &array));
        EXPECT_EQ(boxes.Seen().back().title, L"VelmoraPrinter  9");
        SafeArrayDestroy(array);
    }
    boxes.Expect(L"PAGINOR.Espacios", IDCANCEL);
    control.Call("Espacios", numbers);
    EXPECT_THAT(Printed(), HasSubstr("y 77\n"));
}

TEST_F(Binding, WorksThroughTheVirtualTable) {
    _Paginor& paginor = Early();
    Value text = L"Total ", amount = Currency{10050};
    short width = 0, digits = 6, decimals = 2, lines = 0;
    ::EnumAlignTypes left = ::vbLeft;
    // A null pointer stands for an omitted optional argument. The width of 0 comes back as 6, the
    // length of "Total ".
    EXPECT_EQ(paginor.Prn(text.bstrVal, &width, nullptr, &left, nullptr), S_OK);
    // A null BSTR is an empty string, so this call succeeds and prints nothing.
    EXPECT_EQ(paginor.Prn(nullptr, nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(paginor.PrnNum(&amount, &digits, &decimals, nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(paginor.LF(&lines), S_OK);
    EXPECT_EQ(width, 6);
    EXPECT_EQ(lines, 1);
    // The amount is required, as is the place for a getter's result. A null there is an error,
    // unlike a null optional.
    EXPECT_EQ(paginor.PrnNum(nullptr, &digits, nullptr, nullptr, nullptr, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(paginor.get_Cancelar(nullptr), E_POINTER);

    // Three characters with a null in the middle. A BSTR carries its length, so the whole text
    // must survive, and SysStringLen is used because a search for the terminator would stop after
    // the Ω.
    const Value address = std::wstring(L"Ω\0b", 3);
    UniqueBstr read;
    EXPECT_EQ(paginor.put_Emails(address.bstrVal), S_OK);
    EXPECT_EQ(paginor.get_Emails(read.Put()), S_OK);
    EXPECT_EQ(std::wstring(read.Get(), SysStringLen(read.Get())), address.Text());

    auto unload = static_cast<::EnumCommand_Types>(vbCommand_Unload);
    EXPECT_EQ(paginor.OnCommand(&unload), S_OK);
    EXPECT_EQ(control.unloads, 1);

    EXPECT_THAT(Printed(), HasSubstr("Total 1.01\n"));
    VARIANT_BOOL cancelled = VARIANT_FALSE;
    EXPECT_EQ(paginor.get_Cancelar(&cancelled), S_OK);
    EXPECT_EQ(cancelled, VARIANT_TRUE);
}

TEST_F(Binding, IgnoresAndKeepsTheHostsFloatingPointMode) {
    // Only the inexact and denormal exceptions are masked. An invalid operation or an overflow
    // computed in this mode would therefore trap in the host instead of yielding a value.
    constexpr unsigned kUpwardAndUnmasked = _MM_ROUND_UP | _MM_MASK_INEXACT | _MM_MASK_DENORM;
    const Value half = 2.5;
    std::fenv_t usual;
    std::fegetenv(&usual);
    std::fesetround(FE_UPWARD);
    // This replaces the whole SSE control register, rounding included, so kUpwardAndUnmasked
    // repeats the upward rounding. fesetround is still needed for the x87 unit, which has its own
    // setting.
    _mm_setcsr(kUpwardAndUnmasked);
    control.Put("Reporte_PaginaNo", half);
    // Too large for a single.
    const HRESULT refused = Invoke(L"InsertaImagenHdc", DISPATCH_METHOD, {Value(1e300), Value(1), Value(0)});
    // The sticky status flags are dropped, since arithmetic may set them. Only the rounding and
    // the masks must be as before.
    const unsigned afterwards = _mm_getcsr() & ~_MM_EXCEPT_MASK;
    const int rounding = std::fegetround();
    // The usual mode returns before the first EXPECT, so that the test library does not run with
    // unmasked exceptions.
    std::fesetenv(&usual);

    EXPECT_EQ(afterwards, kUpwardAndUnmasked);
    EXPECT_EQ(rounding, FE_UPWARD);
    EXPECT_EQ(refused, DISP_E_OVERFLOW);
    // 2.5 goes to the even neighbour 2. With the host's upward rounding it would be 3.
    EXPECT_EQ(control.Get("Reporte_PaginaNo").Int(), 2);
}

}  // namespace
}  // namespace velmora::e2e
