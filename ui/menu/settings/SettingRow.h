#pragma once

#include "core/host/Geometry.h"
#include "modules/Setting.h"

#include <string_view>

namespace velmor {

/// The columns of the settings page.
struct RowColumns {
    /// Where names start, and where the column of widgets does.
    float names;
    float widgets;
    /// Where sliders, switches and swatches end.
    float right;
    /// From where to where a box with a text goes.
    float boxLeft;
    float boxRight;
};

/// A setting's row on the settings page, in the present frame: where things are in it, and what the mouse may do there.
struct SettingRow {
    /// From one row to the next.
    static constexpr float step = 10.099999F;
    /// Of the widgets in a row.
    static constexpr float innerHeight = 8.099999F;

    Setting& setting;
    RowColumns columns;
    float y;
    /// False while a list of choices lies over the rows: the mouse is the list's then.
    bool reacts;

    [[nodiscard]] RectF bounds() const { return {columns.names - 2, y, columns.boxRight, y + step}; }
    [[nodiscard]] float middle() const { return y + step * 0.5F; }

    [[nodiscard]] bool isUnderMouse(const RectF& box) const;
    /// See Widgets.h.
    [[nodiscard]] bool takeLeftClick(const RectF& box) const;
    [[nodiscard]] bool takeRightClick(const RectF& box) const;

    /// The setting's name with `suffix`, and the mark of a new one. All that ends before `end`.
    void drawName(float end, std::string_view suffix = {}) const;
};

// The widgets of a row, by what the setting holds: each takes its clicks, changes the value and draws the row. Into the
// batch of triangles that is open.

void drawRow(const SettingRow& row, FloatField& field);
void drawRow(const SettingRow& row, IntField& field);
void drawRow(const SettingRow& row, BoolField& field);
void drawRow(const SettingRow& row, ColorField& field);
void drawRow(const SettingRow& row, EnumField& field);
void drawRow(const SettingRow& row, KeyField& field);
// These say that they have no widget.
void drawRow(const SettingRow& row, DoubleField& field);
void drawRow(const SettingRow& row, Int64Field& field);
void drawRow(const SettingRow& row, StringField& field);

} // namespace velmor
