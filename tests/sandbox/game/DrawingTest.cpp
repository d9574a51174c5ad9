#include "sandbox/game/GameRenderer.h"
#include "sandbox/world/Camera.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

/// What the client draws with, as it sees it.
class Drawing : public testing::Test {
protected:
    void text(const char* words, float alpha = 1) {
        ui.drawText(renderer.fonts.find("SmoothFontLatin"), {4, 0, 5, 0}, words, {1, 1, 1, 1}, alpha,
                    velmor::TextAlignment::Left, {2, 0, true}, {});
    }
    void batch() {
        tessellator.begin(velmor::Primitive::Triangles, 0, 0);
        tessellator.color(1, 0.5F, 0.25F, 1);
        tessellator.vertex(1, 2, 0);
        tessellator.flush(&renderer.screen, nullptr);
    }
    const BatchOp& batchAt(std::size_t place) { return std::get<BatchOp>(renderer.list.ops.at(place).what); }

    GameRenderer renderer{FontMode::Fixed};
    velmor::UiRenderContext& ui = renderer.ui;
    velmor::Tessellator& tessellator = renderer.vertices;
};

TEST_F(Drawing, TextsWaitForTheirFlushAndBatchesDoNot) {
    text("first", 0.5F);
    batch();
    text("second");
    EXPECT_EQ(renderer.list.ops.size(), 1U);
    ui.flushText(0.5F);
    batch();
    ui.flushText(1);
    ASSERT_EQ(renderer.list.ops.size(), 4U);
    const auto& first = std::get<TextOp>(renderer.list.ops[1].what);
    EXPECT_EQ(first.text, "first");
    EXPECT_EQ(first.position, (Vec2{4, 5}));
    EXPECT_EQ(first.alpha, 0.25F);
    EXPECT_EQ(first.scale, 2);
    EXPECT_EQ(first.font, 3);
    EXPECT_TRUE(first.shadow);
    EXPECT_EQ(std::get<TextOp>(renderer.list.ops[2].what).text, "second");
    for (const DrawOp& op : renderer.list.ops) {
        EXPECT_EQ(op.by, DrawnBy::Client);
    }
}

TEST_F(Drawing, ImagesTakeTheTintOfTheirFlush) {
    const auto texture = ui.getTexture({"/nowhere/at/all.png", 2, 0, 0}, false);
    const auto own = ui.getTexture({"textures/ui/heart", 0, 0, 0}, false);
    EXPECT_NE(texture->path, "/nowhere/at/all.png") << "a file that is missing shows as a placeholder";
    EXPECT_EQ(own, ui.getTexture({"textures/ui/heart", 0, 0, 0}, false));
    EXPECT_NE(own, ui.getTexture({"textures/ui/heart", 0, 0, 0}, true));
    ui.drawImage(own, {1, 2}, {3, 4}, {0, 0.5F}, {1, 0.5F}, 0);
    EXPECT_TRUE(renderer.list.ops.empty());
    ui.flushImages({1, 0, 0, 1}, 0.5F, "ui_flush");
    ui.flushImages({0, 1, 0, 1}, 1, "ui_flush");
    ASSERT_EQ(renderer.list.ops.size(), 1U);
    const auto& image = std::get<ImageOp>(renderer.list.ops[0].what);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.alpha, 0.5F);
    EXPECT_EQ(image.uvPosition, (Vec2{0, 0.5F}));
}

TEST_F(Drawing, ShaderColorCountsFromTheFlushThatFindsItDirty) {
    renderer.shaderColor.color = {0.5F, 0.5F, 0.5F, 1};
    batch();
    renderer.shaderColor.dirty = 1;
    batch();
    EXPECT_EQ(renderer.shaderColor.dirty, 0);
    batch();
    EXPECT_EQ(batchAt(0).vertices[0].color, (Color{1, 0.5F, 0.25F, 1}));
    EXPECT_EQ(batchAt(1).vertices[0].color, (Color{0.5F, 0.25F, 0.125F, 1}));
    EXPECT_EQ(batchAt(2).vertices[0].color, (Color{0.5F, 0.25F, 0.125F, 1}));
}

TEST_F(Drawing, TheMatrixOnTopGoesWithTheOperation) {
    batch();
    {
        const GameRenderer::Pushed outer(renderer, translation({10, 0, 0}));
        renderer.matrices.matrices.push_back(renderer.matrices.top());
        renderer.matrices.top().m[13] += 5;
        batch();
    }
    batch();
    EXPECT_FALSE(renderer.list.ops[0].matrix);
    ASSERT_TRUE(renderer.list.ops[1].matrix);
    EXPECT_EQ(renderer.list.ops[1].matrix->m[12], 10);
    EXPECT_EQ(renderer.list.ops[1].matrix->m[13], 5);
    EXPECT_FALSE(renderer.list.ops[2].matrix) << "the stack is as it was, whatever was left on it";
}

TEST_F(Drawing, WhatIsDrawnWithTheLevelIsOfTheWorld) {
    renderer.inLevelPass = true;
    batch();
    renderer.inLevelPass = false;
    batch();
    EXPECT_EQ(renderer.list.world.size(), 1U);
    EXPECT_EQ(renderer.list.ops.size(), 1U);
}

} // namespace
} // namespace sandbox
