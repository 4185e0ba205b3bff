// libFuzzer's entry. TARGET names the target.
#include <cstdint>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::fuzz::Run(TARGET, {reinterpret_cast<const char*>(data), size});
    return 0;
}
