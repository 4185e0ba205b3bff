// Writes a PDF 1.3 file front to back, in one pass. It knows nothing of reports.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"
#include "common/file.h"
#include "pdf/bitmap.h"
#include "pdf/font_metrics.h"
#include "pdf/jpeg.h"
#include "pdf/pdf_syntax.h"

namespace velmora {

// In any other unit every length is 0.
enum class PdfUnit : int32_t { Points, Inches, Millimetres, Centimetres };
enum class PdfPaper : int32_t { A4, A3, Letter, Fanfold, Custom = 255 };
enum class PdfOrientation : int32_t { Portrait, Landscape };
enum class PdfAlign : int32_t { Left, Right, Centre };

// Text of any colour but red is black.
inline constexpr int32_t kPdfBlack = 0;
inline constexpr int32_t kPdfRed = 255;

enum PathFlags : int32_t { kPathOpen = 0, kPathStroke = 1, kPathClose = 2, kPathFill = 4 };

// The pages that draw a form object by themselves.
enum FormFlags : int32_t { kFormEvenPages = 2, kFormOddPages = 4, kFormAllPages = 7, kFormNotFirstPage = 8 };

// Set the title, open the file, load fonts, pictures and form objects, write the pages, close the file.
// Loading writes whole objects, so nothing may be loaded while a page or a form object is open.
//
// Lengths are in the unit chosen, and y runs upwards from the foot of the page, except in DrawImg. Text is
// Windows-1252. No operation throws: each reports its own errors, and Failed() tells when one was given up.
class clsPdfWriter {
public:
    clsPdfWriter();

    // The document: pdf_writer.cpp. Paper, margin and orientation are those in force when the file is closed.
    void SetEncodeASCII85(bool encode) { EncodeASCII85 = encode; }
    void SetMargin(float margin);
    void SetPaperWidth(float width);
    void SetPaperHeight(float height);
    void SetScaleMode(PdfUnit unit) { ScaleMode = unit; }
    void SetPaperSize(PdfPaper paper);
    void SetOrientation(PdfOrientation orientation) { Orientation = orientation; }
    void SetTitle(std::string_view title) { Title = title; }
    int32_t Pages() const { return m_document.PageCount; }
    // A blank name is replaced by a made-up one in the control's folder.
    bool InitPDFFile(std::wstring& fileName);
    // The file replaces an older one of its name only when all of it was written and it closed. Until then
    // it is written beside its target, so after a failure the older file stays as it was.
    void ClosePDFFile();
    // Ends the file without putting it in place: the older file stays.
    void DiscardPDFFile();
    // The file lacks something that the writer was asked to put in it.
    bool Failed() const { return m_document.failed; }
    // From points to the unit chosen.
    float ToUser(float points);

    // Pages and form objects: pdf_pages.cpp.
    int32_t BeginPage();
    void EndPage();
    void StartObject(std::string_view name, int32_t flags);
    void EndObject();
    void DrawObject(std::string_view name);

    // Text: pdf_text.cpp. Spacings are in points, the scaling in percent, the angle in degrees.
    void SetWordSpacing(float value);
    void SetCharSpacing(float value);
    void SetTextHorizontalScaling(float value);
    void SetTextRenderingMode(float mode);
    void DrawText(float x, float y, std::string_view text, std::string_view fontName, float fontSize,
                  PdfAlign align = PdfAlign::Left, float angle = 0, bool underline = false,
                  int32_t color = kPdfBlack);
    // 0 in a font that LoadFont did not declare.
    float length(std::string_view text, std::string_view fontName, float fontSize);

    // Fonts, which are named and never embedded: pdf_fonts.cpp.
    void LoadFontStandard(std::string_view name, std::string_view family, FontStyle style);
    void LoadFont(std::string_view name, std::string_view family, FontStyle style);

    // Graphics: pdf_paths.cpp. A colour above 0 is red + 256 × green + 65,536 × blue; 0 to -255 is a grey.
    void SetColorStroke(int32_t color);
    void SetColorFill(int32_t color);
    void SetDash(float dashOn, float dashOff);
    void SetLineWidth(float lineWidth);
    void SetLineCap(int16_t lineCap);
    void SetLineJoin(int16_t lineJoin);
    void SetMiterLimit(float miterLimit);
    void MoveTo(float x, float y);
    void LineTo(float x, float y, int32_t pathFlags);
    void Curve(float x1, float y1, float x2, float y2, float x3, float y3, int32_t pathFlags);
    // The radius comes back no larger than half of each side.
    void Rectangle(float x, float y, float width, float height, int32_t pathFlags, float& radius);
    void DrawCircle(float x, float y, float radius, int32_t pathFlags);
    // A filled arc is a pie, and says so in `pie`.
    void Arc(float x, float y, float radius, float startAngle, float endAngle, float ratio, bool& pie,
             float rotation, int16_t angleStep, int32_t pathFlags);

    // Pictures: pdf_images.cpp. The end of the file's name decides between bitmap and JPEG.
    bool LoadImgFromBMPFile(std::string_view name, const std::wstring& path, bool grey = false);
    bool LoadImgFromArray(std::string_view name, const BitmapSamples& samples, bool grey);
    // The box is measured from the top left corner of the page. The kind is "BMP", or anything else for a
    // JPEG.
    void DrawImg(std::string_view name, float x, float y, float width, float height, std::string_view kind);

private:
    struct FormObject {
        std::string Name;
        int32_t Flags;
    };

    struct MeasuredFont {
        std::string name;
        FontRecord record;
    };

    struct PathPiece {
        std::initializer_list<double> lengths;
        std::string_view name;
    };

    // What belongs to one file, and starts afresh with the next.
    struct DocumentState {
        // The file is written beside its target, which it replaces only once it is whole and closed.
        std::wstring target;
        std::unique_ptr<WorkingFile>
            working;  // Outlives the file, which must be closed before it is removed.
        std::optional<BufferedFile> file;
        bool failed = false;
        bool fileBroken = false;  // A write was given up, so the rest of the file would be of no use.

        int32_t LastObject = 0;
        std::vector<int64_t> XRef;  // The offset of each object, from number 1.
        int64_t StreamStart = 0;
        int32_t PageCount = 0;
        std::string Kids;

        std::string FontResources;
        std::string ImageResources;
        std::string FormResources;
        std::vector<MeasuredFont> Fonts;
        std::vector<FormObject> FormObjects;
    };

    static constexpr int32_t kInfoObject = 1;
    static constexpr int32_t kCatalogObject = 2;
    static constexpr int32_t PagesObject = 3;
    static constexpr int32_t ResourcesObject = 4;
    static constexpr int32_t kNewObject = 0;

    // One step of an operation. False when the user gave it up.
    template <typename Action>
    bool Step(const char* routine, Action&& action, int line = 10) {
        const auto attempt = [&] {
            const int64_t start = Offset();
            try {
                action();
            } catch (...) {
                // Only a lack of memory stops a step half written, and Retry cannot take those bytes back.
                if (Offset() > start) m_document.failed = true;
                throw;
            }
        };
        if (Routine{kPdfWriter, routine}.Step(line, attempt)) return true;
        m_document.failed = true;
        return false;
    }

    // Writes the parts as one line. Formatting may throw, before anything is written; writing does not.
    template <typename... Parts>
    void WriteObj(const Parts&... parts) {
        (m_line.Clear() << ... << parts) << "\r\n";
        Write(m_line.Text());
    }
    // Gives the object's number.
    int32_t InitObj(int32_t number = kNewObject);
    void EndObj() { WriteObj("endobj"); }
    void Write(std::string_view bytes);
    int64_t Offset() const { return m_document.file ? m_document.file->Position() : 0; }
    // These two throw the overflow error.
    float ToSpace(double value) const;
    float InUserUnit(float points) const;
    static void AddResource(std::string& resources, std::string_view name, int32_t object);

    void WriteInformation();
    void WriteCatalog();
    void WriteResources();
    void WritePageTree();
    void WriteCrossReferences();
    // "[left bottom right top]" of the page inside its margin.
    std::string MarginBox() const;

    void EndStream();
    void InsertObjectOnPage();

    float Width(std::string_view text, std::string_view fontName, float fontSize) const;
    void WriteWidths(const FontRecord& font);

    void SetColor(const char* routine, int32_t color, std::string_view rgbOperator,
                  std::string_view greyOperator);
    bool WriteOperator(const char* routine, std::initializer_list<double> lengths, std::string_view name);
    bool WritePath(const char* routine, std::initializer_list<PathPiece> pieces);
    void Path(int32_t pathFlags);

    void PDFWriteImage(const JpegImage& image, std::string_view name);
    void WriteSamples(std::string_view name, const BitmapSamples& samples, bool grey);
    void WriteStreamData(std::string_view data);

    bool EncodeASCII85 = false;
    PdfOrientation Orientation = PdfOrientation::Portrait;
    PdfUnit ScaleMode = PdfUnit::Points;
    std::string Title = "(senza titolo)";
    // In points.
    float Margin = 0;
    float PaperWidth = 0;
    float PaperHeight = 0;

    // The text state of the page being written, as far as `length` needs it.
    float CharSpacing = 0;
    float WordSpacing = 0;
    float HorizontalScaling = 100;

    DocumentState m_document;
    PdfBuffer m_line;
};

}  // namespace velmora
