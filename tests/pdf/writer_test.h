// The fixture of the PDF writer's tests.
#pragma once

#include "pdf/pdf_writer.h"
#include "support/core_test.h"
#include "support/pdf_reading.h"

namespace velmora {

// A writer whose file, "out.pdf", is open.
class WriterTest : public CoreTest {
protected:
    WriterTest() { Open(); }

    void Open() {
        std::wstring name = L"out.pdf";
        EXPECT_TRUE(writer.InitPDFFile(name));
    }

    // Closes the file, has it checked and gives its bytes.
    std::string Finish() {
        writer.ClosePDFFile();
        CheckPdf("out.pdf");
        return ReadWholeFile("out.pdf");
    }

    struct Drawing {
        std::function<void()> draw;
        std::string operators;
    };

    // Each drawing gets a page.
    void ExpectOperators(const std::vector<Drawing>& drawings) {
        for (const Drawing& drawing : drawings) {
            writer.BeginPage();
            drawing.draw();
            writer.EndPage();
        }
        Finish();
        int page = 0;
        for (const Drawing& drawing : drawings) EXPECT_EQ(PageContent("out.pdf", ++page), drawing.operators);
    }

    clsPdfWriter writer;
};

}  // namespace velmora
