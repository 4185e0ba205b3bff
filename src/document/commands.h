// The operations on a finished report that the preview or the host can ask the control for.
#pragma once

#include <cstdint>

namespace velmora {

enum EnumCommand_Types : int32_t {
    vbExportar_DOC = 0,
    vbExportar_XLS = 1,
    vbExportar_Txt = 2,
    vbExportar_Prn = 3,
    vbExportar_CSV = 4,
    vbPreviewImprimir = 5,
    vbCommand_Find = 6,
    vbCommand_FindNEXT = 7,
    vbCommand_Preview_FirstPage = 8,
    vbCommand_Preview_NextPage = 9,
    vbCommand_Preview_LastPage = 10,
    vbCommand_Preview_PrevPage = 11,
    vbExportar_PDF = 12,

    // The type library does not name these.
    vbCommand_Unload = 95,
    vbCommand_Email = 97,
    vbCommand_Abrir = 98,
    vbCommand_Grabar = 99,
};

}  // namespace velmora
