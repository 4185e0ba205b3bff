// What the controls of one thread share. Controls on different threads share nothing.
#pragma once

#include <vector>

#include "preview/preview_host.h"
#include "printing/printing_state.h"

namespace velmora {

class Paginor;

// It lives as long as the thread has a control: each of them holds it.
struct ThreadState {
    std::vector<Paginor*> controls;  // The oldest first.
    PreviewThreadState preview;
    PrintingState printing;
};

}  // namespace velmora
