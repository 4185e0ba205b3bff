// The report's pictures, the logo, and the references to them in the page text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale.h"
#include "platform/pictures.h"

namespace velmora {

inline constexpr int32_t kLogoNumber = 99;
inline constexpr size_t kMaxRepeatedImages = 20;

// The picture always has pixels.
struct REG_IMAGEN {
    std::wstring sArchivo;  // Empty for a picture taken from a device context or a window.
    std::shared_ptr<Picture> oImagen;
    float fAncho = 0;  // The picture's own size, in centimetres.
    float fAlto = 0;
    bool bStretch = false;
};

// In centimetres in the page text; a renderer converts it to its own unit.
struct PictureBox {
    float x = 0, y = 0, width = 0, height = 0;
};

struct PictureReference {
    int32_t number = 0;
    PictureBox box;
};

// Nothing for a picture that failed to load or has no pixels.
std::optional<REG_IMAGEN> MakeImage(std::shared_ptr<Picture> picture, std::wstring file, bool stretch);

// "^903,1.5,2,4,3^91". A width or height of 0 becomes the picture's own.
std::string WriteReference(int32_t number, PictureBox box, const REG_IMAGEN& image);
// From the value of a picture code. Fewer than five fields is the subscript error.
PictureReference ReadReference(std::string_view fields);

// Where the picture goes: the whole box when it is stretched, else centred in it with its own proportions.
PictureBox FitPicture(PictureBox box, const REG_IMAGEN& image);

// Pictures are numbered from 1, leaving out the logo's number.
class ImageTable {
public:
    // The highest number in use.
    int32_t m_iImagenes = 0;
    std::vector<std::string> m_asImagenesRepetidas;

    int32_t NextNumber() const { return m_iImagenes + (m_iImagenes + 1 == kLogoNumber ? 2 : 1); }
    void Add(REG_IMAGEN image);
    std::shared_ptr<const REG_IMAGEN> Find(int32_t number) const;
    // 0 when no picture came from that file.
    int32_t NumberOf(const std::wstring& file) const;

private:
    std::vector<std::shared_ptr<const REG_IMAGEN>> m_aImagenes;
};

// The logo is loaded once for each description and serves one report after another.
struct Logo {
    std::wstring m_sLogotipo;  // "file|x|y|width|height|stretch"
    bool m_bLogotipoImprime = false;
    std::wstring m_sLogotipoAnterior;
    std::shared_ptr<const REG_IMAGEN> m_aLogotipos;
    std::string m_asLogotipoCodigo;

    // True when the logo is loaded and its reference made.
    bool Prepare(const NumberSymbols& symbols);
};

}  // namespace velmora
