// How the control wants containers to treat it. They read it from the registry or ask the control.
#pragma once

#include "win32/handles.h"

namespace velmora {

inline constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                                     OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_NOUIACTIVATE |
                                     OLEMISC_SETCLIENTSITEFIRST;

}  // namespace velmora
