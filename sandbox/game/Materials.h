#pragma once

#include "core/host/Render.h"

#include <map>
#include <memory>

namespace sandbox {

/// Knows every name that comes with its right hash.
class Materials final : public velmor::MaterialRegistry {
public:
    velmor::Material* find(std::uint64_t hash, const std::string& name) override;

private:
    class Entry final : public velmor::Material {};
    std::map<std::uint64_t, std::unique_ptr<Entry>> entries_;
};

} // namespace sandbox
