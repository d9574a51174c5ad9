#include "modules/Setting.h"

#include "core/Log.h"
#include "core/base/Scrambled.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velmor {
namespace {

using Json = nlohmann::json;

template <SettingKind kind>
using FieldOf = std::variant_alternative_t<static_cast<std::size_t>(kind), Setting::Field>;
static_assert(std::is_same_v<FieldOf<SettingKind::Float>, FloatField> &&
              std::is_same_v<FieldOf<SettingKind::Double>, DoubleField> &&
              std::is_same_v<FieldOf<SettingKind::Int64>, Int64Field> &&
              std::is_same_v<FieldOf<SettingKind::Int>, IntField> &&
              std::is_same_v<FieldOf<SettingKind::Color>, ColorField> &&
              std::is_same_v<FieldOf<SettingKind::Bool>, BoolField> &&
              std::is_same_v<FieldOf<SettingKind::String>, StringField> &&
              std::is_same_v<FieldOf<SettingKind::Enum>, EnumField> &&
              std::is_same_v<FieldOf<SettingKind::Key>, KeyField>);

std::string_view jsonKey(const Setting& setting) {
    return setting.name == "Key" ? std::string_view("keybind") : std::string_view(setting.name);
}

/// The upper bound is applied first, so the lower one wins where a range is turned round.
template <typename Number>
Number limited(Number value, Number low, Number high) {
    return std::max(std::min(value, high), low);
}

void clampField(ColorField& field) {
    const auto unit = [](float component) { return limited(component, 0.0F, 1.0F); };
    const Color color = field.get();
    field.set({unit(color.r), unit(color.g), unit(color.b), unit(color.a)});
}

void clampField(EnumField& field) {
    const auto count = static_cast<std::int32_t>(field.choices->entries.size());
    field.set(limited(field.get(), 0, count - 1));
}

template <typename Number>
void clampField(NumberField<Number>& field) {
    field.set(limited(field.get(), field.minValue, field.maxValue));
}

void clampField(BoolField& /*field*/) {}
void clampField(KeyField& /*field*/) {}
void clampField(StringField& /*field*/) {
    logLine(scrambled<"A setting that holds a text has no range">());
}

template <typename AnyField>
void resetField(AnyField& field) {
    field.set(field.defaultValue);
}
void resetField(EnumField& field) {
    field.set(field.defaultIndex);
}
void resetField(StringField& field) {
    *field.value = field.defaultValue;
}

template <typename AnyField>
Json toJson(const AnyField& field) {
    return field.get();
}
Json toJson(const StringField& field) {
    return *field.value;
}
Json toJson(const ColorField& field) {
    const Color color = field.get();
    return {{"red", color.r}, {"green", color.g}, {"blue", color.b}, {"alpha", color.a}};
}

/// As the library converts, but for a fraction that the type can't hold: that is undefined there and gives the nearest
/// number here.
template <typename Number>
Number toNumber(const Json& value) {
    if (!value.is_number_float()) {
        return value.get<Number>();
    }
    const auto number = value.get<double>();
    if (number <= static_cast<double>(std::numeric_limits<Number>::lowest())) {
        return std::numeric_limits<Number>::lowest();
    }
    if (number >= static_cast<double>(std::numeric_limits<Number>::max())) {
        return std::numeric_limits<Number>::max();
    }
    return static_cast<Number>(number);
}

template <typename Number>
void fromJson(NumberField<Number>& field, const Json& value) {
    field.set(toNumber<Number>(value));
}
void fromJson(EnumField& field, const Json& value) {
    field.set(toNumber<std::int32_t>(value));
}
void fromJson(KeyField& field, const Json& value) {
    field.set(toNumber<std::int32_t>(value));
}
void fromJson(BoolField& field, const Json& value) {
    field.set(value.get<bool>());
}
void fromJson(StringField& field, const Json& value) {
    *field.value = value.get<std::string>();
}
void fromJson(ColorField& field, const Json& value) {
    field.set({toNumber<float>(value.at("red")), toNumber<float>(value.at("green")), toNumber<float>(value.at("blue")),
               toNumber<float>(value.at("alpha"))});
}

} // namespace

Setting::Setting(std::string name, std::string description, Field field, Condition condition, bool isNew)
    : name(std::move(name)), description(std::move(description)), field(std::move(field)),
      condition(std::move(condition)), isNew(isNew) {}

void Setting::clamp() {
    std::visit([](auto& value) { clampField(value); }, field);
}

void Setting::reset() {
    std::visit([](auto& value) { resetField(value); }, field);
    clamp();
}

void Setting::writeTo(nlohmann::json& module) const {
    std::visit([&](const auto& value) { module[std::string(jsonKey(*this))] = toJson(value); }, field);
}

void Setting::readFrom(const nlohmann::json& module) {
    const auto entry = module.find(jsonKey(*this));
    if (entry == module.end()) {
        reset();
        return;
    }
    if (entry->is_null()) {
        return;
    }
    std::visit([&](auto& value) { fromJson(value, *entry); }, field);
    clamp();
}

} // namespace velmor
