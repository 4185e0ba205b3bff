#include "win32/com/members.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace velmora {
namespace {

template <typename Type>
Type ArgumentAt(void* address) {
    if constexpr (std::is_pointer_v<Type> && !std::is_same_v<Type, BSTR>) {
        return static_cast<Type>(address);
    } else {
        return *static_cast<Type*>(address);
    }
}

template <typename... Types>
HRESULT CallSlot(HRESULT (STDMETHODCALLTYPE _Paginor::*slot)(Types...), _Paginor& object,
                 void* const* addresses) {
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
        return (object.*slot)(ArgumentAt<Types>(addresses[kIndex])...);
    }
    (std::index_sequence_for<Types...>());
}

template <auto kSlot>
constexpr Member Describe(std::wstring_view name, DISPID id, WORD kind, VARTYPE result,
                          std::initializer_list<Parameter> parameters) {
    const auto call = [](_Paginor& object, void* const* addresses) {
        return CallSlot(kSlot, object, addresses);
    };
    Member member{name, id, kind, result, parameters.size(), {}, call};
    std::ranges::copy(parameters, member.parameters.begin());
    return member;
}

constexpr Member kMembers[] = {
#include "velmora_printer_members.inc"
};

}  // namespace

std::span<const Member> Members() {
    return kMembers;
}

}  // namespace velmora
