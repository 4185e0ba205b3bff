// The print run and the progress window.
#include "control/not_built.h"
#include "control/paginor.h"

namespace velmora {

void Paginor::ShowComposingProgress() {}

bool Paginor::ShowProgressPage(int32_t) {
    return false;
}

void Paginor::CloseProgress() {}

void Paginor::Preview_Imprimir() {
    NotBuilt("Preview_Imprimir");
}

}  // namespace velmora
