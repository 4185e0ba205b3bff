#include "win32/com/dual_interface.h"

#include "win32/com/boundary.h"
#include "win32/com/late_binding.h"
#include "win32/com/type_library.h"

namespace velmora {

STDMETHODIMP DualInterface::GetTypeInfoCount(UINT* count) {
    return Give(count, 1);
}

STDMETHODIMP DualInterface::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    return index == 0 ? LoadOwnTypeInfo(IID__Paginor, info) : Give(info, nullptr, DISP_E_BADINDEX);
}

STDMETHODIMP DualInterface::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids || count == 0) return E_INVALIDARG;
    return FindDispatchIds({names, count}, ids);
}

STDMETHODIMP DualInterface::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments,
                                   VARIANT* result, EXCEPINFO*, UINT* faultyArgument) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!arguments) return E_INVALIDARG;
    // Coercing an object runs the host's code, and coercing a number rounds.
    const auto alive = Share(&m_lifetime);
    const StandardFloatMode floatMode;
    return InvokeMember(*this, id, flags, *arguments, result, faultyArgument);
}

}  // namespace velmora
