// A modal form whose controls are the fields of a printing dialog: it forwards their events and does as told.
#pragma once

#include "platform/print_windows.h"
#include "win32/forms/form.h"

namespace velmora {

// The id of the frames and labels that are no field.
inline constexpr int kCaptionId = 99;

// Clear of the ids that Windows gives a meaning.
constexpr int Id(Field field) {
    return kCaptionId + 1 + static_cast<int>(field);
}

void ShowFieldDialog(const FormLayout& layout, std::span<const Control> controls, FieldEvents& events);

}  // namespace velmora
