#include "export/pdf_pictures.h"

#include "common/code_page.h"

namespace velmora {
namespace {

constexpr size_t kKindLength = 3;

std::string ResourceName(int32_t number) {
    return number == kLogoNumber ? "Logo" : "Img" + std::to_string(number);
}

}  // namespace

void PdfPictures::Load(const Document& report) {
    if (report.m_iLogotipos >= 1) Load(kLogoNumber, report.FindImage(kLogoNumber));
    for (int32_t number = 1; number <= report.images.m_iImagenes; ++number) {
        Load(number, report.images.Find(number));
    }
}

void PdfPictures::Load(int32_t number, std::shared_ptr<const REG_IMAGEN> image) {
    if (!image || m_loaded.contains(number) || m_writer.Failed()) return;
    if (m_writer.LoadImgFromBMPFile(ResourceName(number), image->sArchivo))
        m_loaded[number] = std::move(image);
}

void PdfPictures::Draw(int32_t number, PictureBox box) const {
    const auto found = m_loaded.find(number);
    if (found == m_loaded.end()) return;
    const REG_IMAGEN& image = *found->second;
    const std::string kind = ToAnsi(image.sArchivo.substr(image.sArchivo.size() - kKindLength));
    box = FitPicture(box, image);
    m_writer.DrawImg(ResourceName(number), box.x, box.y, box.width, box.height, kind);
}

}  // namespace velmora
