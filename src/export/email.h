// Composes the message that carries a report, and hands it to the mail program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/error.h"

namespace velmora {

struct Email {
    struct Outcome {
        bool sent = false;
        // Nothing when the message went, and when the user chose not to send it.
        std::optional<Error> failure;
    };

    // The session is closed whatever happens. Throws only when that fails too after a failure.
    Outcome SendMsg() const;

    // A blank path is no attachment; an empty subject or text gets the usual one.
    std::wstring savedReport;
    std::wstring pdf;
    std::wstring reportName;
    std::wstring recipients;  // Separated by ";".
    std::wstring subject;
    std::wstring text;
    bool show = true;
};

// The attachments' file name, without folder or extension. A report with no name is named after the moment.
std::wstring AttachmentName(std::string_view reportName);
// Where the saved report goes when nobody says.
std::wstring DefaultSavedReportPath(const std::wstring& attachmentName);
std::wstring PdfPathBeside(const std::wstring& savedReport);

}  // namespace velmora
