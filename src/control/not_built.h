// Reports a member that has no behaviour yet.
#pragma once

#include "common/error.h"

namespace velmora {

inline void NotBuilt(const char* routine) {
    Routine{kPaginor, routine}.Step(10, [] { throw Error(ErrorCode::Internal); });
}

}  // namespace velmora
