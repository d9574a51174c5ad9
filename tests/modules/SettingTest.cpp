#include "modules/Setting.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velmor {
namespace {

using Json = nlohmann::json;

/// A field of each kind, and a setting on each.
struct Fields {
    Fields() {
        choices.add("third", 9).add("first", 2).add("second", 4).add("renamed", 4);
        const auto declare = [this](const char* name, Setting::Field field) {
            settings.emplace_back(name, "", std::move(field), alwaysTrue, false);
        };
        declare("float", FloatField{&floating, 1.5F, 0.5F, 4.0F});
        declare("double", DoubleField{&precise, 2.5, -10.0, 1e300});
        declare("int64", Int64Field{&wide, 5, std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max()});
        declare("int", IntField{&whole, 7, -100, 100});
        declare("color", ColorField{&color, {0.1F, 0.2F, 0.3F, 0.4F}});
        declare("bool", BoolField{&flag, true});
        declare("enabled", BoolField{&enabled, true});
        declare("string", StringField{&text, "default"});
        declare("enum", EnumField{&choices, 1});
        declare("Key", KeyField{&key, 76});
        for (Setting& setting : settings) {
            setting.reset();
        }
    }

    Setting& get(const std::string& name) {
        for (Setting& setting : settings) {
            if (setting.name == name) {
                return setting;
            }
        }
        throw std::out_of_range(name);
    }
    Json write(const std::string& name) {
        Json object;
        get(name).writeTo(object);
        return object;
    }

    float floating{};
    double precise{};
    std::int64_t wide{};
    std::int32_t whole{};
    Color color;
    bool flag{};
    EnabledFlag enabled;
    std::string text;
    EnumChoices choices{nullptr};
    std::int32_t key{};
    std::vector<Setting> settings;
};

Json colorJson(Json r, Json g, Json b, Json a) {
    return {{"red", std::move(r)}, {"green", std::move(g)}, {"blue", std::move(b)}, {"alpha", std::move(a)}};
}

TEST(SettingTest, ValuesFromAFileAreConvertedAndBroughtIntoRange) {
    const struct {
        const char* what;
        const char* setting;
        Json stored;
        Json kept;
    } cases[] = {
        {"a fraction stands widened", "float", 0.8, 0.800000011920929},
        {"above the range", "float", 9, 4.0},
        {"a switch is a number", "float", true, 1.0},
        {"beyond what the type holds", "float", 1e200, 4.0},
        {"an unsigned one", "double", 18446744073709551615U, 18446744073709551615.0},
        {"cut off", "int64", -2.9, -2},
        {"a fraction beyond the type", "int64", 1e300, std::numeric_limits<std::int64_t>::max()},
        {"a negative one beyond the type", "int", -1e300, -100},
        {"components out of range", "color", colorJson(1.5, -1, true, 0.5), colorJson(1.0, 0.0, 1.0, 0.5)},
        {"more than a colour", "color", Json::parse(R"({"red":0,"green":0,"blue":0,"alpha":1,"hue":3})"),
         colorJson(0.0, 0.0, 0.0, 1.0)},
        {"behind the list", "enum", 99, 2},
        {"before the list", "enum", -1, 0},
        {"any key code", "Key", -2000000000, -2000000000},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.setting) + ": " + row.what);
        Fields fields;
        const std::string key = std::string(row.setting) == "Key" ? "keybind" : row.setting;
        fields.get(row.setting).readFrom(Json{{key, row.stored}});
        EXPECT_EQ(fields.write(row.setting), (Json{{key, row.kept}}));
    }
}

TEST(SettingTest, MissingGivesTheDefaultAndNullChangesNothing) {
    Fields changed;
    const Json other = {{"float", 2},      {"double", 3},       {"int64", 4},
                        {"int", 5},        {"bool", false},     {"color", colorJson(1.0, 1.0, 1.0, 1.0)},
                        {"string", "new"}, {"enabled", false},  {"enum", 2},
                        {"keybind", -99},  {"Key", "no matter"}};
    Fields fresh;
    for (Setting& setting : changed.settings) {
        SCOPED_TRACE(setting.name);
        const std::string key = setting.name == "Key" ? "keybind" : setting.name;
        const Json before = fresh.write(setting.name);
        setting.readFrom(other);
        const Json after = changed.write(setting.name);
        ASSERT_NE(after, before);

        setting.readFrom(Json{{key, nullptr}});
        EXPECT_EQ(changed.write(setting.name), after);
        for (const Json& without : {Json::object(), Json(5), Json::array(), Json()}) {
            setting.readFrom(other);
            setting.readFrom(without);
            EXPECT_EQ(changed.write(setting.name), before) << without;
        }
    }
}

TEST(SettingTest, AWrongTypeThrowsTheLibrarysErrorAndChangesNothing) {
    const struct {
        const char* setting;
        Json stored;
        const char* error;
    } cases[] = {
        {"float", "1", "type must be number, but is string"},
        {"int64", Json::array(), "type must be number, but is array"},
        {"enum", "first", "type must be number, but is string"},
        {"bool", 1, "type must be boolean, but is number"},
        {"string", 1, "type must be string, but is number"},
        {"color", "red", "cannot use at() with string"},
        {"color", Json{{"red", 1}, {"green", 1}, {"blue", 1}}, "key 'alpha' not found"},
        {"color", colorJson(1, 1, "1", 1), "type must be number, but is string"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.setting) + " " + row.error);
        Fields fields;
        const Json before = fields.write(row.setting);
        try {
            fields.get(row.setting).readFrom(Json{{row.setting, row.stored}});
            ADD_FAILURE() << "it was read";
        } catch (const Json::exception& error) {
            EXPECT_NE(std::string(error.what()).find(row.error), std::string::npos) << error.what();
        }
        EXPECT_EQ(fields.write(row.setting), before);
    }
}

TEST(SettingTest, ChoicesStandInTheOrderOfTheirIds) {
    Fields fields;
    EXPECT_EQ(fields.choices.entries.size(), 3U);
    EXPECT_EQ(fields.choices.current().name, "second");
    fields.get("enum").readFrom(Json{{"enum", 2}});
    EXPECT_EQ(fields.choices.current().id, 9);

    EnumChoices empty(nullptr);
    Setting setting("nothing to choose", "", EnumField{&empty, 0}, alwaysTrue, false);
    EXPECT_EQ(empty.current().name, "");
    setting.readFrom(Json{{"nothing to choose", 3}});
    EXPECT_EQ(empty.currentIndex, 0);
    EXPECT_EQ(empty.current().name, "");
}

} // namespace
} // namespace velmor
