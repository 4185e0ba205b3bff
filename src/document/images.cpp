/*
 * Turns loaded pictures into numbered entries and writes and reads the text references that place
 * them on a page. MakeImage measures a picture, WriteReference puts its number and box in the
 * text, and ReadReference and FitPicture bring the box back for drawing. The logo takes the same
 * path but lives outside the table, under a number that the table skips.
 */
#include "document/images.h"

#include <algorithm>
#include <utility>

#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/variant.h"
#include "platform/platform.h"

namespace velmora {
namespace {

constexpr size_t kReferenceFields = 5;
constexpr size_t kLogoFields = 6;

float Centimetres(int32_t pixels, int perInch) {
    return ToSingle(pixels * kCentimetresPerInch / perInch);
}

}  // namespace

std::optional<REG_IMAGEN> MakeImage(std::shared_ptr<Picture> picture, std::wstring file, bool stretch) {
    // FitPicture divides by both sizes, so a picture without pixels is turned away here.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return std::nullopt;
    const Resolution screen = g_platform.pictures->ScreenResolution();
    const float width = Centimetres(picture->Width(), screen.x);
    const float height = Centimetres(picture->Height(), screen.y);
    return REG_IMAGEN{std::move(file), std::move(picture), width, height, stretch};
}

std::string WriteReference(int32_t number, PictureBox box, const REG_IMAGEN& image) {
    // Each side is filled in on its own, so giving only a width keeps the picture's own height and
    // may change its proportions.
    if (box.width == 0) box.width = image.fAncho;
    if (box.height == 0) box.height = image.fAlto;
    std::string reference = "^90" + std::to_string(number);
    for (const float value : {box.x, box.y, box.width, box.height}) reference += "," + PointText(value);
    return reference + "^91";
}

PictureReference ReadReference(std::string_view text) {
    const auto fields = Split(text, ",");
    // Fields after the fifth are ignored.
    if (fields.size() < kReferenceFields) throw Error(ErrorCode::Subscript);
    const auto single = [&](size_t i) { return ToSingle(Val(fields[i])); };
    return {ToLong(Val(fields[0])), {single(1), single(2), single(3), single(4)}};
}

PictureBox FitPicture(PictureBox box, const REG_IMAGEN& image) {
    if (image.bStretch) return box;
    const auto width = static_cast<float>(image.oImagen->Width());
    const auto height = static_cast<float>(image.oImagen->Height());
    // The tighter side decides: 200 by 100 pixels in a 4 by 4 box gives 0.02, so the picture is 4
    // by 2 and starts 1 below the top of the box.
    const float ratio = std::min(box.width / width, box.height / height);
    return {box.x + (box.width - ratio * width) / 2, box.y + (box.height - ratio * height) / 2, ratio * width,
            ratio * height};
}

void ImageTable::Add(REG_IMAGEN image) {
    const int16_t number = ToInteger(NextNumber());
    auto entry = std::make_shared<const REG_IMAGEN>(std::move(image));
    // After number 98 comes 100, and this resize leaves the logo's slot, 99, null.
    m_aImagenes.resize(static_cast<size_t>(number));
    m_aImagenes.back() = std::move(entry);
    m_iImagenes = number;
}

std::shared_ptr<const REG_IMAGEN> ImageTable::Find(int32_t number) const {
    return number >= 1 && number <= m_iImagenes ? m_aImagenes[static_cast<size_t>(number - 1)] : nullptr;
}

int32_t ImageTable::NumberOf(const std::wstring& file) const {
    // The null test is for that skipped slot.
    const auto found = std::ranges::find_if(
        m_aImagenes, [&](const auto& image) { return image && EqualIgnoringCase(image->sArchivo, file); });
    return found == m_aImagenes.end() ? 0 : static_cast<int32_t>(found - m_aImagenes.begin()) + 1;
}

bool Logo::Prepare(const NumberSymbols& symbols) {
    const std::wstring description(Trim(m_sLogotipo));
    if (description.empty()) return false;
    // A new description drops the old reference, which is what marks the logo as loaded. After a
    // failed load it stays empty, so the next call tries again.
    if (description != m_sLogotipoAnterior) m_asLogotipoCodigo.clear();
    m_sLogotipoAnterior = description;
    if (!m_asLogotipoCodigo.empty()) return true;

    const auto fields = Split(description, L"|");
    if (fields.size() != kLogoFields) {
        m_bLogotipoImprime = false;
        return false;
    }
    // These numbers are read with the user's symbols, while those of a page reference go through
    // Val.
    const auto single = [&](size_t i) { return ToSingle(ToDouble(ToAnsi(fields[i]), symbols)); };
    const PictureBox box{single(1), single(2), single(3), single(4)};
    const std::wstring file(fields[0]);

    m_aLogotipos.reset();
    const auto image = MakeImage(g_platform.pictures->FromFile(file), file, fields[5] == L"1");
    if (!image) return false;
    m_aLogotipos = std::make_shared<const REG_IMAGEN>(*image);
    m_asLogotipoCodigo = WriteReference(kLogoNumber, box, *image);
    return true;
}

}  // namespace velmora
