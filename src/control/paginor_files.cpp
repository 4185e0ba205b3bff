// The saved report, and the worksheet, CSV and text exports.
#include "control/not_built.h"
#include "control/paginor.h"

namespace velmora {

bool Paginor::ArchivoGrabar(std::wstring&) {
    NotBuilt("ArchivoGrabar");
    return false;
}

bool Paginor::ArchivoLeer(std::wstring&) {
    NotBuilt("ArchivoLeer");
    return false;
}

void Paginor::EXPORT_CSV() {
    NotBuilt("EXPORT_CSV");
}

void Paginor::EXPORT_XLS() {
    NotBuilt("EXPORT_XLS");
}

void Paginor::EXPORT_TXT(int16_t) {
    NotBuilt("EXPORT_TXT");
}

void Paginor::cmdGrabar() {
    NotBuilt("cmdGrabar");
}

void Paginor::cmdLeer() {
    NotBuilt("cmdLeer");
}

}  // namespace velmora
