#include "win32/com/late_binding.h"

#include <algorithm>

#include "common/code_page.h"
#include "win32/com/argument.h"
#include "win32/com/members.h"
#include "win32/com/values.h"

namespace velmora {
namespace {

constexpr WORD kAssignments = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

// For each parameter the caller's argument, or null.
using Sources = std::array<VARIANT*, kMostParameters>;

template <typename Named>
const Named* FindByName(std::span<const Named> candidates, const wchar_t* name) {
    if (!name) return nullptr;
    const std::wstring_view wanted = name;
    const auto found = std::ranges::find_if(candidates, [&](const Named& candidate) {
        return candidate.name.size() == wanted.size() &&
               (candidate.name == wanted || EqualIgnoringCase(candidate.name, wanted));
    });
    return found == candidates.end() ? nullptr : &*found;
}

const Member* FindMember(DISPID id, WORD kinds) {
    const auto members = Members();
    const auto found = std::ranges::find_if(
        members, [&](const Member& member) { return member.id == id && (member.kind & kinds); });
    return found == members.end() ? nullptr : &*found;
}

// A language without a Set statement asks for both kinds of assignment at once; the value then decides.
const Member* ChooseMember(DISPID id, WORD flags, const DISPPARAMS& given) {
    if ((flags & kAssignments) == kAssignments && given.cArgs > 0 &&
        Borrow(given.rgvarg[0]).vt == VT_DISPATCH) {
        if (const Member* member = FindMember(id, DISPATCH_PROPERTYPUTREF)) return member;
    }
    return FindMember(id, flags);
}

// The named arguments come first, then the others from the last to the first.
HRESULT MatchArguments(const Member& member, const DISPPARAMS& given, Sources& sources, UINT& faulty) {
    if (given.cArgs > member.parameterCount) return DISP_E_BADPARAMCOUNT;
    for (UINT i = given.cNamedArgs; i < given.cArgs; ++i) sources[given.cArgs - 1 - i] = &given.rgvarg[i];
    for (UINT i = 0; i < given.cNamedArgs; ++i) {
        const DISPID name = given.rgdispidNamedArgs[i];
        const size_t position = name == DISPID_PROPERTYPUT && (member.kind & kAssignments) ? 0 : name;
        if (position >= member.parameterCount || sources[position]) {
            faulty = i;
            return DISP_E_PARAMNOTFOUND;
        }
        sources[position] = &given.rgvarg[i];
    }
    for (size_t i = 0; i < member.parameterCount; ++i) {
        if (sources[i] || member.parameters[i].optional) continue;
        return given.cNamedArgs > 0 ? DISP_E_PARAMNOTOPTIONAL : DISP_E_BADPARAMCOUNT;
    }
    return S_OK;
}

}  // namespace

HRESULT FindDispatchIds(std::span<const LPOLESTR> names, DISPID* ids) {
    std::fill_n(ids, names.size(), DISPID_UNKNOWN);
    const Member* member = FindByName(Members(), names[0]);
    if (!member) return DISP_E_UNKNOWNNAME;
    ids[0] = member->id;

    HRESULT outcome = S_OK;
    const std::span<const Parameter> parameters(member->parameters.data(), member->parameterCount);
    for (size_t i = 1; i < names.size(); ++i) {
        if (const Parameter* parameter = FindByName(parameters, names[i])) {
            ids[i] = static_cast<DISPID>(parameter - parameters.data());
        } else {
            outcome = DISP_E_UNKNOWNNAME;
        }
    }
    return outcome;
}

HRESULT InvokeMember(_Paginor& object, DISPID id, WORD flags, const DISPPARAMS& given, VARIANT* result,
                     UINT* faultyArgument) {
    if (given.cNamedArgs > given.cArgs || (given.cArgs > 0 && !given.rgvarg) ||
        (given.cNamedArgs > 0 && !given.rgdispidNamedArgs)) {
        return E_INVALIDARG;
    }
    const Member* member = ChooseMember(id, flags, given);
    if (!member) return DISP_E_MEMBERNOTFOUND;

    UINT unwanted = 0;
    UINT& faulty = faultyArgument ? *faultyArgument : unwanted;
    Sources sources{};
    if (const HRESULT matched = MatchArguments(*member, given, sources, faulty); FAILED(matched))
        return matched;

    const size_t count = member->parameterCount;
    std::array<Argument, kMostParameters> arguments;
    std::array<void*, kMostParameters + 1> addresses{};
    for (size_t i = 0; i < count; ++i) {
        if (const HRESULT bound = arguments[i].Bind(member->parameters[i], sources[i]); FAILED(bound)) {
            faulty = static_cast<UINT>(sources[i] - given.rgvarg);
            return bound;
        }
        addresses[i] = arguments[i].Address();
    }

    UniqueVariant value;
    addresses[count] = member->result == VT_VARIANT ? static_cast<void*>(&value) : &value.llVal;
    const HRESULT outcome = member->call(object, addresses.data());
    if (member->result != VT_VARIANT) value.vt = member->result;
    for (size_t i = 0; i < count; ++i) arguments[i].WriteBack();
    if (result && !(member->kind & kAssignments)) *result = value.Detach();
    return outcome;
}

}  // namespace velmora
