// Pages and form objects. Each is a stream whose length follows it as an object of its own.
#include "pdf/pdf_writer.h"

namespace velmora {
namespace {

// The value for all pages is compared as a whole, as it may consist of several bits, and it wins
// over kFormNotFirstPage. With the odd and not-first flags alone, page 3 is chosen and page 1 is
// not.
bool SelectsPage(int32_t flags, int32_t page) {
    if ((flags & kFormAllPages) == kFormAllPages) return true;
    if (page % 2 == 0) return flags & kFormEvenPages;
    return (flags & kFormOddPages) && !(page == 1 && (flags & kFormNotFirstPage));
}

}  // namespace

// Gives the new page's number, counted from 1, or 0 when the page could not be begun.
int32_t clsPdfWriter::BeginPage() {
    const bool begun = Step("BeginPage", [&] {
        const int32_t page = InitObj();
        WriteObj("<<\r/Type /Page\r/Parent ", PagesObject, " 0 R\r/Contents ", page + 1, " 0 R\r>>");
        EndObj();
        // The stream is page + 1 and its length page + 2. EndStream writes the length as the next
        // object, so no other object may be opened until EndPage.
        InitObj(page + 1);
        WriteObj("<< /Length ", page + 2, " 0 R >>\rstream");
        // Pages and forms share this one field, so the stream of one must be ended before the
        // other's begins.
        m_document.StreamStart = Offset();
        m_document.Kids += std::to_string(page) + " 0 R ";
        ++m_document.PageCount;
    });
    if (!begun) return 0;

    // The forms are drawn first and so lie beneath whatever the page draws later.
    InsertObjectOnPage();
    // A new page's text state starts from PDF's defaults, and Width must measure with the same
    // values.
    CharSpacing = 0;
    WordSpacing = 0;
    HorizontalScaling = 100;
    return m_document.PageCount;
}

void clsPdfWriter::EndPage() {
    Step("EndPage", [&] { EndStream(); });
}

void clsPdfWriter::StartObject(std::string_view name, int32_t flags) {
    Step("StartObject", [&] {
        const std::string box = MarginBox();
        const int32_t form = InitObj();
        WriteObj("<<\r/Type /XObject\r/Subtype /Form\r/FormType 1\r/Name /", name, "\r/BBox ", box,
                 "\r/Matrix [1 0 0 1 0 0]\r/Length ", form + 1, " 0 R >>\rstream");
        m_document.StreamStart = Offset();
        AddResource(m_document.FormResources, name, form);
        // Only pages begun after this draw the form by themselves.
        m_document.FormObjects.push_back({std::string(name), flags});
    });
}

void clsPdfWriter::EndObject() {
    Step("EndObject", [&] { EndStream(); });
}

void clsPdfWriter::EndStream() {
    // Taken before "endstream" is written, so that the keyword is not counted.
    const int64_t streamLength = Offset() - m_document.StreamStart;
    WriteObj("endstream");
    EndObj();
    InitObj();
    WriteObj(streamLength);
    EndObj();
}

void clsPdfWriter::DrawObject(std::string_view name) {
    Step("DrawObject", [&] { WriteObj("/", name, " Do"); });
}

void clsPdfWriter::InsertObjectOnPage() {
    for (const FormObject& form : m_document.FormObjects) {
        if (SelectsPage(form.Flags, m_document.PageCount)) DrawObject(form.Name);
    }
}

}  // namespace velmora
