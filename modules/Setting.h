#pragma once

#include "core/base/Relaxed.h"
#include "core/host/Geometry.h"
#include "modules/Condition.h"
#include "modules/EnabledFlag.h"
#include "modules/EnumChoices.h"
#include "modules/SettingKind.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

namespace velmor {

// What a setting of each kind points at. The value is a field of the module, which owns it; the setting reads and
// writes it as a relaxed atomic, since pages, detours and config loads run on threads of their own.

template <typename Number>
struct NumberField {
    [[nodiscard]] Number get() const { return readRelaxed(*value); }
    void set(Number number) { writeRelaxed(*value, number); }

    Number* value;
    Number defaultValue;
    Number minValue;
    Number maxValue;
};
using FloatField = NumberField<float>;
using DoubleField = NumberField<double>;
using Int64Field = NumberField<std::int64_t>;
using IntField = NumberField<std::int32_t>;

struct ColorField {
    [[nodiscard]] Color get() const {
        return {readRelaxed(value->r), readRelaxed(value->g), readRelaxed(value->b), readRelaxed(value->a)};
    }
    void set(const Color& color) {
        writeRelaxed(value->r, color.r);
        writeRelaxed(value->g, color.g);
        writeRelaxed(value->b, color.b);
        writeRelaxed(value->a, color.a);
    }

    Color* value;
    Color defaultValue;
};

struct BoolField {
    [[nodiscard]] bool get() const {
        auto* const* flag = std::get_if<EnabledFlag*>(&value);
        return flag != nullptr ? (*flag)->get() : readRelaxed(*std::get<bool*>(value));
    }
    void set(bool on) {
        if (auto* const* flag = std::get_if<EnabledFlag*>(&value)) {
            (*flag)->set(on);
        } else {
            writeRelaxed(*std::get<bool*>(value), on);
        }
    }

    std::variant<bool*, EnabledFlag*> value;
    bool defaultValue;
};

/// A text can't be read while another thread writes it: the module sees to that.
struct StringField {
    std::string* value;
    std::string defaultValue;
};

/// The value is `choices->currentIndex`.
struct EnumField {
    [[nodiscard]] std::int32_t get() const { return readRelaxed(choices->currentIndex); }
    void set(std::int32_t index) { writeRelaxed(choices->currentIndex, index); }

    EnumChoices* choices;
    std::int32_t defaultIndex;
};

struct KeyField {
    [[nodiscard]] std::int32_t get() const { return readRelaxed(*value); }
    void set(std::int32_t keyCode) { writeRelaxed(*value, keyCode); }

    std::int32_t* value;
    std::int32_t defaultValue;
};

/// One named value of a module: what the settings page shows as a row and what a config file stores. The value itself
/// is a field of the module, which the module reads at no cost; the setting only points at it.
class Setting {
public:
    /// One alternative for each SettingKind, in the order of their numbers.
    using Field = std::variant<FloatField, DoubleField, Int64Field, IntField, ColorField, BoolField, StringField,
                               EnumField, KeyField>;

    Setting(std::string name, std::string description, Field field, Condition condition, bool isNew);

    [[nodiscard]] SettingKind kind() const { return static_cast<SettingKind>(field.index()); }
    [[nodiscard]] bool isShown() const { return condition(); }

    /// Brings the value into its range. Follows each change that comes from outside of the module.
    void clamp();
    void reset();

    /// Stores the value in `module`, the JSON object of the setting's module.
    void writeTo(nlohmann::json& module) const;
    /// Takes the value from `module`. One that is missing gives the default, null changes nothing. A value of the wrong
    /// type throws the JSON library's error and changes nothing.
    void readFrom(const nlohmann::json& module);

    /// The row's label and, but for "Key", the key in the file. Unique within a module.
    std::string name;
    /// The tooltip; may be empty.
    std::string description;
    Field field;
    Condition condition;
    /// Was added lately.
    bool isNew;

    // Notes of the settings page.
    /// The mouse holds the row's slider.
    bool dragging{};
    bool dropDownOpen{};
};

} // namespace velmor
