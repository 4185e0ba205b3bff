// The per-user settings, in the registry beside those of the hosts themselves.
#pragma once

#include "platform/settings_store.h"

namespace velmora {

class RegistrySettings : public SettingsStore {
public:
    std::wstring Read(const std::wstring& key) override;
    void Write(const std::wstring& key, const std::wstring& value) override;
};

}  // namespace velmora
