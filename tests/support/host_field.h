// A field of a record set, or a text box of the host's form: an object whose value is what the host means.
#pragma once

#include <utility>

#include "common/variant.h"

namespace velmora {

class HostField : public HostObject {
public:
    explicit HostField(Variant value) : m_value(std::move(value)) {}
    Variant Value() const override { return m_value; }

private:
    Variant m_value;
};

}  // namespace velmora
