#include "sandbox/script/ReadJson.h"

#include "sandbox/script/ScriptError.h"

#include <algorithm>

namespace sandbox {

using Value = nlohmann::json;

bool readBool(const Value& value) {
    if (!value.is_boolean()) {
        throw ScriptError("expected true or false: " + print(value));
    }
    return value.get<bool>();
}

std::string readText(const Value& value) {
    if (!value.is_string()) {
        throw ScriptError("expected a text: " + print(value));
    }
    return value.get<std::string>();
}

float readNumber(const Value& value, float minimum, float maximum) {
    if (!value.is_number()) {
        throw ScriptError("expected a number: " + print(value));
    }
    const auto number = value.get<double>();
    if (!(number >= minimum && number <= maximum)) {
        throw ScriptError("number out of range: " + print(value));
    }
    return static_cast<float>(number);
}

std::vector<float> readNumbers(const Value& value, std::size_t count, float minimum, float maximum) {
    if (!value.is_array() || value.size() != count) {
        throw ScriptError("expected " + std::to_string(count) + " numbers: " + print(value));
    }
    std::vector<float> numbers;
    for (const Value& entry : value) {
        numbers.push_back(readNumber(entry, minimum, maximum));
    }
    return numbers;
}

std::int32_t readInteger(const Value& value, std::int32_t minimum, std::int32_t maximum) {
    if (!value.is_number_integer() || value < minimum || value > maximum) {
        throw ScriptError("expected a whole number in range: " + print(value));
    }
    return value.get<std::int32_t>();
}

std::vector<std::int32_t> readIntegers(const Value& value, std::int32_t minimum, std::int32_t maximum) {
    if (!value.is_array()) {
        throw ScriptError("expected a list of whole numbers: " + print(value));
    }
    std::vector<std::int32_t> numbers;
    for (const Value& entry : value) {
        numbers.push_back(readInteger(entry, minimum, maximum));
    }
    return numbers;
}

const Value& readObjects(const Value& value, std::initializer_list<std::string_view> names) {
    const auto isKnown = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (!value.is_array()) {
        throw ScriptError("expected a list of objects: " + print(value));
    }
    for (const Value& entry : value) {
        if (!entry.is_object()) {
            throw ScriptError("expected an object: " + print(entry));
        }
        for (const auto& [name, member] : entry.items()) {
            if (!isKnown(name)) {
                throw ScriptError("unknown field: " + name);
            }
        }
    }
    return value;
}

EffectSlots readEffects(const Value& value) {
    EffectSlots effects{};
    for (const std::int32_t id : readIntegers(value, 1, velmor::EffectsComponent::lastId)) {
        effects[static_cast<std::size_t>(id)] = {id, 600, 0};
    }
    return effects;
}

} // namespace sandbox
