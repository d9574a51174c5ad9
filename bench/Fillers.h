#pragma once

#include "modules/ModuleManager.h"

#include <string>
#include <string_view>
#include <utility>

namespace velmor {

/// A module that does nothing, where a page or a list is to be long.
template <int number>
class Filler final : public Module {
public:
    static const std::string_view className;
    Filler() : Module(0, 0, "Fills a page") {}
    [[nodiscard]] std::string_view getName() const override { return classText; }

private:
    static inline const std::string classText = "Filler " + std::to_string(number);
};
template <int number>
const std::string_view Filler<number>::className = Filler<number>::classText;

template <int... numbers>
void addFillers(ModuleManager& manager, std::integer_sequence<int, numbers...> /*all*/) {
    (manager.addModule<Filler<numbers>>(), ...);
}

template <int count>
void addFillers(ModuleManager& manager) {
    addFillers(manager, std::make_integer_sequence<int, count>());
}

} // namespace velmor
