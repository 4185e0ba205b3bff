// Putting pictures on the page, and finding them there again.
#include <utility>

#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "document/document.h"
#include "document/page_text.h"
#include "platform/platform.h"

namespace velmora {

bool Document::InsertaImagenArchivo(std::wstring_view name, PictureBox box, bool stretch, bool repeat) {
    constexpr Routine routine{kPaginor, "InsertaImagenArchivo"};
    const std::string reference = routine.Result([&] {
        const std::wstring file(Trim(name));
        if (file.empty()) return std::string();
        // A file already in the table is not loaded again. It keeps the stretch setting of its
        // first insertion, whatever this call asks for; only the box is new.
        if (const int32_t known = images.NumberOf(file))
            return WriteReference(known, box, *images.Find(known));

        auto image = MakeImage(g_platform.pictures->FromFile(file), file, stretch);
        if (!image) return std::string();
        // The number must be read before Add, which gives the picture that same number and moves
        // the next one on.
        std::string text = WriteReference(images.NextNumber(), box, *image);
        images.Add(std::move(*image));
        return text;
    });
    // An empty reference covers a blank name, a picture that could not be loaded and an error
    // reported by the routine.
    if (reference.empty()) return false;

    // The page is started, but a picture takes no cell: the items after it keep their columns in the CSV and
    // the worksheet.
    Prn("", false);
    if (!m_buffer.AgregaSpooler(reference)) return false;
    // The picture is on the current page by now. A twenty-first repeated one stays there but is
    // not added to the list, and the result is false.
    return !repeat || routine.Step(20, [&] {
        if (images.m_asImagenesRepetidas.size() == kMaxRepeatedImages) throw Error(ErrorCode::Subscript);
        images.m_asImagenesRepetidas.push_back(reference);
    });
}

bool Document::InsertaImagenHdc(int32_t deviceContext, PictureBox box) {
    return Routine{kPaginor, "InsertaImagenHdc"}.Result(
        [&] { return InsertCapture(g_platform.pictures->FromContext(deviceContext), box); });
}

bool Document::InsertaImagenWindow(std::string_view window, PictureBox box) {
    return Routine{kPaginor, "InsertaImagenWindow"}.Result([&] {
        return InsertCapture(g_platform.pictures->FromWindow(ToLong(ToDouble(std::string(window), symbols))),
                             box);
    });
}

bool Document::InsertCapture(std::shared_ptr<Picture> picture, PictureBox box) {
    // Captures carry no file name. Blank names are turned away before the file lookup, so a
    // capture is never taken for a known file.
    auto image = MakeImage(std::move(picture), {}, false);
    if (!image) return false;
    const std::string reference = WriteReference(images.NextNumber(), box, *image);
    images.Add(std::move(*image));
    return m_buffer.AgregaSpooler(reference);
}

void Document::InsertaLogotipo() {
    Routine{kPaginor, "InsertaLogotipo"}.Step(10, [&] {
        // The mark is only ever set here; a logo that cannot be prepared leaves it as it was.
        if (standing.logo.Prepare(symbols)) m_iLogotipos = 1;
    });
}

void Document::ImagenRepetida_Borrar() {
    images.m_asImagenesRepetidas.clear();
    CalculaLineasByPage();
}

std::shared_ptr<const REG_IMAGEN> Document::FindImage(int32_t number) const {
    // The logo belongs to the standing settings, so it is found even when the report's own table
    // is empty.
    return number == kLogoNumber ? standing.logo.m_aLogotipos : images.Find(number);
}

std::vector<PlacedPicture> Document::PicturesOf(std::string_view page) const {
    std::vector<PlacedPicture> pictures;
    // With no picture to find, the page is not scanned at all, so a malformed reference goes
    // unnoticed here.
    if (images.m_iImagenes == 0 && !standing.logo.m_aLogotipos) return pictures;

    PageScanner scanner(page);
    for (Token token; scanner.Next(token);) {
        // A code without its closing mark may have lost part of its value, so it is passed over
        // before ReadReference could throw on it.
        if (!token.Is(Codigo::Picture) || token.unclosed) continue;
        const auto [number, box] = ReadReference(token.value);
        // Each result shares ownership of its picture, which stays alive even if the logo is
        // replaced meanwhile.
        if (auto image = FindImage(number)) pictures.push_back({number, box, std::move(image)});
    }
    return pictures;
}

}  // namespace velmora
