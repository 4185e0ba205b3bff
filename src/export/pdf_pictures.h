// The report's pictures in a PDF. The writer reads them from their files, so only those that came from a
// bitmap or JPEG file get there.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "document/document.h"
#include "pdf/pdf_writer.h"

namespace velmora {

class PdfPictures {
public:
    explicit PdfPictures(clsPdfWriter& writer) : m_writer(writer) {}

    // Before the first page, because the writer can load nothing while one is open.
    void Load(const Document& report);
    // A picture that was not loaded is left out.
    void Draw(int32_t number, PictureBox box) const;

private:
    void Load(int32_t number, std::shared_ptr<const REG_IMAGEN> image);

    clsPdfWriter& m_writer;
    std::map<int32_t, std::shared_ptr<const REG_IMAGEN>> m_loaded;
};

}  // namespace velmora
