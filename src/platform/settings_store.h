// The per-user text settings of application "VEL-MORA", section "Config".
#pragma once

#include <string>

namespace velmora {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // A key that was never written reads as empty.
    virtual std::wstring Read(const std::wstring& key) = 0;
    // Throws Error when the value cannot be stored.
    virtual void Write(const std::wstring& key, const std::wstring& value) = 0;
};

}  // namespace velmora
