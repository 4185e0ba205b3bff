// A fixture for the renderers: a closed report whose pages are given as text.
#pragma once

#include <initializer_list>
#include <string>

#include "support/core_test.h"

namespace velmora {

struct StoredPagesTest : CoreTest {
    StoredPagesTest() { report.settings.m_sEmpresaReporte = "EMPRESA"; }

    void Store(std::initializer_list<std::string> bodies, const std::string& footer = {}) {
        PageStore pages;
        for (const std::string& body : bodies) pages.Add(body, footer);
        report.AdoptPages(std::move(pages));
    }

    StandingSettings standing;
    Document report{standing};
};

}  // namespace velmora
