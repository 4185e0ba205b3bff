/*
 * Prepares a control whose pages hold just what a test prints, then ends the document, saves it
 * and parses the saved file, so that tests compare the stored text itself.
 */
#include "e2e/support/stored_pages.h"

#include <gtest/gtest.h>

#include "common/code_page.h"
#include "e2e/support/e2e_test.h"
#include "e2e/support/programs.h"
#include "export/saved_report.h"
#include "win32/services/windows_platform.h"

namespace velmora::e2e {

void BeginWithoutHeader(Control& control) {
    control.Call("ConfigurarEmpresa", L"Empresa", L"");
    control.Call("Inicializa", false, false);
    control.Call("ConfigurarDirectoArchivo");
    control.Call("ConfigurarImpresion", /*manual*/ true);
}

std::vector<std::wstring> EndAndReadPages(Control& control) {
    control.Call("EndDoc");
    EXPECT_TRUE(control.Call("ArchivoGrabar", FullPath(L"pages.vmr")).Bool());
    InstallWindowsPlatform();
    // std::get throws when the reading gave something other than a report, which fails the test.
    const auto report = std::get<SavedReport>(ReadSavedReport(L"pages.vmr", FullPath(L".\\")));
    std::vector<std::wstring> pages;
    for (int page = 1; page <= report.pages.Count(); ++page) pages.push_back(ToWide(report.pages.Body(page)));
    return pages;
}

std::wstring Local(std::wstring text) {
    if (!DecimalComma()) return text;
    // Both symbols change in one pass, 1,234.50 into 1.234,50; two replacements in turn would make
    // them all alike.
    for (wchar_t& c : text) c = c == L'.' ? L',' : c == L',' ? L'.' : c;
    return text;
}

}  // namespace velmora::e2e
