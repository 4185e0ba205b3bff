// An accounting program in small: a form that hosts the control, shows the ledger and exports it.
#include <filesystem>

#include "arguments.h"
#include "ledger.h"
#include "unload_listener.h"

using Microsoft::WRL::ComPtr;

namespace {

constexpr const wchar_t* kTitle = L"Contabilidad";
constexpr auto kSaveReport = static_cast<EnumCommand_Types>(99);

void ShowLedger(_Paginor& printer) {
    // The logo is looked for beside the program, whatever the current folder is.
    wchar_t program[MAX_PATH]{};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    WriteLedger(printer, std::filesystem::path(program).replace_filename(L"logo.bmp"));
}

// With a path, the control asks the user nothing.
void SavePdf(_Paginor& printer) {
    const std::wstring path = std::filesystem::absolute(L"mayor.pdf");
    // Starts as false, so a call that fails without setting it shows no message of success.
    VARIANT_BOOL saved = VARIANT_FALSE;
    printer.SAVE_PDF(Text(path), &saved);
    if (saved) printer.Msg(Text(L"Se ha guardado " + path));
}

// Turns each command into a plain function of the type that the button table holds. The value is
// copied into a temporary because a template argument has no address to pass.
template <EnumCommand_Types command>
void Command(_Paginor& printer) {
    printer.OnCommand(Ref(EnumCommand_Types{command}));
}

// An entry's index gives its button's id and its place on the form. Run triggers the first entry
// at the start, so that one must stay the ledger.
constexpr struct {
    const wchar_t* caption;
    void (*action)(_Paginor&);
} kButtons[] = {
    {L"Libro mayor", ShowLedger},
    {L"Imprimir...", Command<vbPreviewImprimir>},
    {L"PDF", SavePdf},
    {L"Guardar...", Command<kSaveReport>},
    {L"Hoja de cálculo...", Command<vbExportar_XLS>},
    {L"CSV...", Command<vbExportar_CSV>},
    {L"Texto...", Command<vbExportar_Txt>},
    {L"Texto con códigos...", Command<vbExportar_Prn>},
};
constexpr int kFirstButtonId = 100;

// Global because the window procedure is given no other way to reach it. WinMain must release it
// before COM is shut down.
ComPtr<_Paginor> g_printer;

void SetButtonsEnabled(HWND form, bool enabled) {
    for (int i = 0; i < std::ssize(kButtons); ++i)
        EnableWindow(GetDlgItem(form, kFirstButtonId + i), enabled);
}

LRESULT CALLBACK FormProcedure(HWND form, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    // An id below 100 wraps round to a huge number, so the single comparison below rejects ids on
    // both sides of the range. Id 104 gives 4, the spreadsheet button.
    const size_t button = LOWORD(wParam) - kFirstButtonId;
    if (message != WM_COMMAND || button >= std::size(kButtons))
        return DefWindowProcW(form, message, wParam, lParam);

    // The control runs the message queue while it works, so the user could click again meanwhile.
    SetButtonsEnabled(form, false);
    kButtons[button].action(*g_printer.Get());
    SetButtonsEnabled(form, true);
    return 0;
}

// The box holds corners, not sizes. For a child window the menu argument carries its id, hence the
// cast.
HWND AddChild(HWND form, const wchar_t* kind, const wchar_t* text, RECT box, INT_PTR id = 0) {
    const HWND child =
        CreateWindowW(kind, text, WS_CHILD | WS_VISIBLE, box.left, box.top, box.right - box.left,
                      box.bottom - box.top, form, reinterpret_cast<HMENU>(id), nullptr, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

HWND CreateForm(HINSTANCE instance) {
    WNDCLASSW kind{};
    kind.lpfnWndProc = FormProcedure;
    kind.hInstance = instance;
    kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    kind.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    kind.lpszClassName = kTitle;
    RegisterClassW(&kind);
    // Created without WS_VISIBLE, so the form stays hidden until the control is in place and Run
    // shows it.
    const HWND form = CreateWindowW(kTitle, kTitle, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                                    0, 350, 230, nullptr, nullptr, instance, nullptr);
    for (int i = 0; i < std::ssize(kButtons); ++i) {
        // Two columns, filled row by row: button 5 goes to left 176, top 88.
        const int left = 16 + i % 2 * 160, top = 16 + i / 2 * 36;
        AddChild(form, L"BUTTON", kButtons[i].caption, {left, top, left + 150, top + 28}, kFirstButtonId + i);
    }
    return form;
}

// Windows brings a container for controls: a window of the class AtlAxWin, whose text names the control.
ComPtr<_Paginor> PlaceControl(HWND form) {
    // The library is not freed, because its code serves the container window for as long as the
    // form exists.
    const HMODULE atl = LoadLibraryW(L"atl.dll");
    const auto find = [&](const char* name) { return reinterpret_cast<void*>(GetProcAddress(atl, name)); };
    const auto initialise = reinterpret_cast<BOOL(WINAPI*)()>(find("AtlAxWinInit"));
    const auto getControl = reinterpret_cast<HRESULT(WINAPI*)(HWND, IUnknown**)>(find("AtlAxGetControl"));
    // Both pointers are tested before the first is called. The initialising call registers the
    // window class, so it must precede the AddChild below.
    if (!initialise || !getControl || !initialise()) return {};

    ComPtr<IUnknown> control;
    ComPtr<_Paginor> printer;
    // If the control could not be created, the pointer stays empty and so does the result, which
    // WinMain answers by asking for registration.
    getControl(AddChild(form, L"AtlAxWin", L"VelmoraPrinter.Paginor", {16, 168, 32, 184}), &control);
    if (control) control->QueryInterface(IID__Paginor, &printer);
    return printer;
}

void Run(HWND form) {
    const HWND status = AddChild(form, L"STATIC", L"", {44, 169, 326, 185});
    // Declared after the status window's handle, which its handler refers to, and destroyed when
    // Run returns, while the control still exists.
    const UnloadListener listener(*g_printer.Get(),
                                  [&] { SetWindowTextW(status, L"Vista previa cerrada."); });
    ShowWindow(form, SW_SHOW);
    // Acts as a click on the first button. Being posted, it waits for the loop below, so the form
    // is already shown when the ledger starts.
    PostMessageW(form, WM_COMMAND, kFirstButtonId, 0);
    // GetMessageW gives 0 on quitting and -1 on an error; the test ends the loop for both.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    OleInitialize(nullptr);
    const HWND form = CreateForm(instance);
    g_printer = PlaceControl(form);
    if (!g_printer) {
        MessageBoxW(nullptr, L"Registre primero el control: regsvr32 VelmoraPrinter.ocx", kTitle,
                    MB_ICONERROR);
        return EXIT_FAILURE;
    }
    Run(form);
    // The last pointer to the control has to go before OleUninitialize; left to the global's
    // destructor, its release would come too late.
    g_printer.Reset();
    OleUninitialize();
    return EXIT_SUCCESS;
}
