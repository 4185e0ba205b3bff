// Other programs, driven by the names of their members: Word and Excel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace velmora {

// The program receives the very type that is given.
using AutomationValue = std::variant<bool, int16_t, float, double, std::wstring>;

// A call that fails throws Error with the program's own number, source and description. While a call waits
// for the other program, the thread may handle messages.
class AutomationObject {
public:
    using Pointer = std::unique_ptr<AutomationObject>;

    virtual ~AutomationObject() = default;

    // A property that holds an object. Never null.
    virtual Pointer Get(const std::wstring& name) = 0;
    virtual void Put(const std::wstring& name, const AutomationValue& value) = 0;
    // A method whose result, if it has one, is not wanted.
    virtual void Call(const std::wstring& name, const std::optional<AutomationValue>& argument = {}) = 0;
    // A method that gives an object. Never null.
    virtual Pointer Make(const std::wstring& name, const std::optional<AutomationValue>& argument = {}) = 0;
};

class Automation {
public:
    virtual ~Automation() = default;

    // Error 429 when the program is not installed or does not start.
    virtual AutomationObject::Pointer Create(const std::wstring& progId) = 0;
};

}  // namespace velmora
