// The Word export and e-mail.
#include "control/not_built.h"
#include "control/paginor.h"

namespace velmora {

bool Paginor::EmailSend(std::wstring&, std::wstring&, std::wstring&, std::wstring&, std::wstring&, bool,
                        bool) {
    NotBuilt("EmailSend");
    return false;
}

void Paginor::EXPORT_DOC() {
    NotBuilt("EXPORT_DOC");
}

void Paginor::SendEmail() {
    NotBuilt("SendEmail");
}

}  // namespace velmora
