#include "sandbox/world/Camera.h"
#include "sandbox/world/WorldOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace sandbox {

namespace {

enum class Shape { TwoLegs, FourLegs, Cube, Bird, Dart, Ball };

struct Kind {
    std::string_view type;
    Shape shape;
    Color head;
    Color body;
    Color legs;
};

constexpr Color skin{0.85F, 0.64F, 0.5F, 1};
constexpr Color shirt{0.2F, 0.45F, 0.75F, 1};
constexpr Color trousers{0.22F, 0.24F, 0.45F, 1};
constexpr Color dark{0.08F, 0.08F, 0.1F, 1};

constexpr std::array<Kind, 17> kinds{{
    {"player", Shape::TwoLegs, skin, shirt, trousers},
    {"zombie", Shape::TwoLegs, {0.42F, 0.6F, 0.36F, 1}, {0.18F, 0.5F, 0.5F, 1}, trousers},
    {"skeleton", Shape::TwoLegs, {0.8F, 0.8F, 0.78F, 1}, {0.68F, 0.68F, 0.66F, 1}, {0.74F, 0.74F, 0.72F, 1}},
    {"villager", Shape::TwoLegs, {0.78F, 0.58F, 0.46F, 1}, {0.42F, 0.3F, 0.22F, 1}, {0.36F, 0.26F, 0.2F, 1}},
    {"pig", Shape::FourLegs, {0.93F, 0.63F, 0.62F, 1}, {0.9F, 0.58F, 0.58F, 1}, {0.84F, 0.52F, 0.52F, 1}},
    {"cow", Shape::FourLegs, {0.32F, 0.22F, 0.16F, 1}, {0.36F, 0.26F, 0.19F, 1}, {0.3F, 0.21F, 0.16F, 1}},
    {"sheep", Shape::FourLegs, {0.8F, 0.7F, 0.62F, 1}, {0.93F, 0.93F, 0.9F, 1}, {0.78F, 0.68F, 0.6F, 1}},
    {"wolf", Shape::FourLegs, {0.8F, 0.78F, 0.76F, 1}, {0.76F, 0.74F, 0.72F, 1}, {0.7F, 0.68F, 0.66F, 1}},
    {"chicken", Shape::Bird, {0.95F, 0.95F, 0.93F, 1}, {0.92F, 0.92F, 0.9F, 1}, {0.9F, 0.7F, 0.2F, 1}},
    {"slime", Shape::Cube, {0.45F, 0.75F, 0.4F, 1}, {0.45F, 0.75F, 0.4F, 0.85F}, {}},
    {"arrow", Shape::Dart, {0.75F, 0.75F, 0.75F, 1}, {0.45F, 0.32F, 0.18F, 1}, {0.92F, 0.92F, 0.9F, 1}},
    {"trident", Shape::Dart, {0.4F, 0.75F, 0.7F, 1}, {0.3F, 0.6F, 0.56F, 1}, {0.3F, 0.6F, 0.56F, 1}},
    {"snowball", Shape::Ball, {}, {0.95F, 0.97F, 1, 1}, {}},
    {"egg", Shape::Ball, {}, {0.88F, 0.82F, 0.68F, 1}, {}},
    {"ender_pearl", Shape::Ball, {}, {0.1F, 0.4F, 0.36F, 1}, {}},
    {"fireball", Shape::Ball, {}, {1, 0.55F, 0.12F, 1}, {}},
    {"ender_crystal", Shape::Cube, {0.8F, 0.5F, 0.85F, 1}, {0.85F, 0.7F, 0.95F, 0.8F}, {}},
}};

/// A figure on two legs is built larger than it is shown.
constexpr float twoLegsScale = 0.9F;

const Kind& kindOf(std::string_view type) {
    const auto found = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& kind) { return kind.type == type; });
    return found != kinds.end() ? *found : kinds.front();
}

Color blend(Color base, const Color& over) {
    const auto mix = [&](float a, float b) { return a + (b - a) * std::clamp(over.a, 0.0F, 1.0F); };
    return {mix(base.r, over.r), mix(base.g, over.g), mix(base.b, over.b), base.a};
}

/// Builds a figure of boxes around its feet, looking along positive z.
class FigureBuilder {
public:
    FigureBuilder(const ActorLook& look, const Kind& kind, const Matrix4& place)
        : look_(look), kind_(kind), place_(place) {}

    std::vector<Vertex> build() {
        switch (kind_.shape) {
        case Shape::TwoLegs:
            place_ = multiply(place_, scaling({twoLegsScale, twoLegsScale, twoLegsScale}));
            limb({-0.125F, 0.75F, 0}, 0.75F, 0.12F, kind_.legs, 1);
            limb({0.125F, 0.75F, 0}, 0.75F, 0.12F, kind_.legs, -1);
            limb({-0.375F, 1.5F, 0}, 0.72F, 0.12F, kind_.head, -1);
            limb({0.375F, 1.5F, 0}, 0.72F, 0.12F, kind_.head, 1);
            box({-0.25F, 0.75F, -0.125F}, {0.25F, 1.5F, 0.125F}, kind_.body);
            head({0, 1.5F, 0}, 0.25F);
            break;
        case Shape::FourLegs:
            for (const float x : {-0.2F, 0.2F}) {
                limb({x, 0.5F, 0.35F}, 0.5F, 0.11F, kind_.legs, x > 0 ? 1 : -1);
                limb({x, 0.5F, -0.35F}, 0.5F, 0.11F, kind_.legs, x > 0 ? -1 : 1);
            }
            box({-0.33F, 0.45F, -0.5F}, {0.33F, 1.0F, 0.5F}, kind_.body);
            head({0, 0.75F, 0.6F}, 0.25F);
            break;
        case Shape::Cube:
            box({-0.5F, 0, -0.5F}, {0.5F, 1, 0.5F}, kind_.body);
            head({0, 0.2F, 0.26F}, 0.25F);
            break;
        case Shape::Bird:
            limb({-0.1F, 0.3F, 0}, 0.3F, 0.03F, kind_.legs, 1);
            limb({0.1F, 0.3F, 0}, 0.3F, 0.03F, kind_.legs, -1);
            box({-0.2F, 0.3F, -0.28F}, {0.2F, 0.65F, 0.2F}, kind_.body);
            head({0, 0.6F, 0.2F}, 0.14F);
            box({-0.07F, 0.68F, 0.34F}, {0.07F, 0.76F, 0.46F}, kind_.legs);
            break;
        case Shape::Dart:
            box({-0.02F, 0.11F, -0.4F}, {0.02F, 0.15F, 0.4F}, kind_.body);
            box({-0.05F, 0.08F, 0.4F}, {0.05F, 0.18F, 0.5F}, kind_.head);
            box({-0.09F, 0.12F, -0.48F}, {0.09F, 0.14F, -0.3F}, kind_.legs);
            box({-0.01F, 0.04F, -0.48F}, {0.01F, 0.22F, -0.3F}, kind_.legs);
            break;
        case Shape::Ball:
            box({-0.12F, 0.01F, -0.12F}, {0.12F, 0.25F, 0.12F}, kind_.body);
            break;
        }
        return std::move(vertices_);
    }

private:
    void box(Vec3 low, Vec3 high, const Color& color) { box(low, high, color, place_); }

    void box(Vec3 low, Vec3 high, const Color& color, const Matrix4& matrix) {
        appendBox(vertices_, low, high, blend(color, look_.overlay), matrix);
    }

    /// Hangs from a joint and swings with the stride, forwards or backwards.
    void limb(Vec3 joint, float length, float half, const Color& color, float side) {
        const float swing = std::sin(look_.stride) * 40 * side;
        const Matrix4 matrix = multiply(place_, multiply(translation(joint), rotation(swing, {1, 0, 0})));
        box({-half, -length, -half}, {half, 0, half}, color, matrix);
    }

    /// A cube on the neck that nods with the pitch, with two eyes.
    void head(Vec3 neck, float half) {
        const Matrix4 matrix = multiply(place_, multiply(translation(neck), rotation(look_.pitchDegrees, {1, 0, 0})));
        box({-half, 0, -half}, {half, 2 * half, half}, kind_.head, matrix);
        if (kind_.type == "player") {
            box({-half - 0.01F, 1.5F * half, -half - 0.01F}, {half + 0.01F, 2 * half + 0.01F, half + 0.01F},
                {0.3F, 0.2F, 0.12F, 1}, matrix);
        }
        for (const float x : {-0.5F, 0.5F}) {
            box({(x - 0.18F) * half, 0.95F * half, half}, {(x + 0.18F) * half, 1.25F * half, half + 0.01F}, dark,
                matrix);
        }
    }

    const ActorLook& look_;
    const Kind& kind_;
    Matrix4 place_;
    std::vector<Vertex> vertices_;
};

} // namespace

velmor::ActorSize figureSize(std::string_view type) {
    switch (kindOf(type).shape) {
    case Shape::TwoLegs:
        return {0.6F, 1.8F, 1.62F};
    case Shape::FourLegs:
        return {0.9F, 1.25F, 1.03F};
    case Shape::Cube:
        return {1, 1, 0.48F};
    case Shape::Bird:
        return {0.4F, 0.9F, 0.75F};
    case Shape::Dart:
    case Shape::Ball:
        return {0.25F, 0.25F, 0.13F};
    }
    return {};
}

void appendActor(DrawList& list, const ActorLook& look, Vec3 camera) {
    const Kind& kind = kindOf(look.type);
    const Vec3 feet{look.feet.x - camera.x, look.feet.y - camera.y, look.feet.z - camera.z};
    const Matrix4 place = multiply(translation(feet), rotation(-look.yawDegrees, {0, 1, 0}));
    list.world.push_back({BatchOp{1, "entity", {}, FigureBuilder{look, kind, place}.build()}, {}, DrawnBy::Game});
}

} // namespace sandbox
