/*
 * Writes the calls that reach Word or Excel as lines of text in the program's list. Create hands
 * out an object with an empty path, and an object fetched from another extends that path, so a
 * later Put or Call can spell out where it happened. All of them refer back to the same
 * FakeAutomation, which must outlive them.
 */
#include "support/fake_automation.h"

#include "common/code_page.h"
#include "common/error.h"
#include "common/numbers.h"

namespace velmora {
namespace {

struct Written {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int16_t value) const { return std::to_string(value) + "%"; }
    std::string operator()(float value) const { return PointText(value) + "!"; }
    std::string operator()(double value) const { return PointText(value) + "#"; }
    std::string operator()(const std::wstring& value) const { return '"' + ToUtf8(value) + '"'; }
};

void Record(FakeAutomation& program, const std::string& call) {
    // The hook is copied first, so it may replace or clear onCall while it runs. If it throws, the
    // push below is skipped.
    if (const auto action = program.onCall) action(call);
    program.calls.push_back(call);
}

class FakeObject : public AutomationObject {
public:
    FakeObject(FakeAutomation& program, std::string path) : m_program(program), m_path(std::move(path)) {
        // Paired with the destructor, so zero means that every object has been released.
        ++m_program.objectsHeld;
    }
    ~FakeObject() override { --m_program.objectsHeld; }

    Pointer Get(const std::wstring& name) override {
        return std::make_unique<FakeObject>(m_program, m_path + ToUtf8(name) + ".");
    }
    void Put(const std::wstring& name, const AutomationValue& value) override {
        Record(m_program, m_path + ToUtf8(name) + "=" + std::visit(Written{}, value));
    }
    void Call(const std::wstring& name, const std::optional<AutomationValue>& argument) override {
        Record(m_program,
               m_path + ToUtf8(name) + "(" + (argument ? std::visit(Written{}, *argument) : "") + ")");
    }
    Pointer Make(const std::wstring& name, const std::optional<AutomationValue>& argument) override {
        // A throw from the hook leaves here before an object exists. The result's path starts
        // afresh: making Open from "Workbooks." logs Workbooks.Open(...), but what comes back logs
        // under "Open().".
        Call(name, argument);
        return std::make_unique<FakeObject>(m_program, ToUtf8(name) + "().");
    }

private:
    FakeAutomation& m_program;
    std::string m_path;
};

}  // namespace

AutomationObject::Pointer FakeAutomation::Create(const std::wstring& progId) {
    if (!installed) throw Error(ErrorCode::CannotCreateObject, progId);
    Record(*this, "create " + ToUtf8(progId));
    return std::make_unique<FakeObject>(*this, "");
}

}  // namespace velmora
