#include "core/host/ControlTree.h"

#include <gtest/gtest.h>

namespace velmor::test {
namespace {

class Control final : public UiControl {
public:
    Control(std::string controlName, float number) {
        name = std::move(controlName);
        position.x = number;
    }
    void markDirty() override {}
};

std::shared_ptr<UiControl> make(const char* name, float number, std::vector<std::shared_ptr<UiControl>> children = {}) {
    auto control = std::make_shared<Control>(name, number);
    control->children = std::move(children);
    return control;
}

TEST(ControlTree, GoesThroughParentsBeforeChildrenInTheirOrder) {
    const auto root =
        make("root", 0, {make("a", 1, {make("twice", 2)}), nullptr, make("twice", 3), make("b", 4, {make("c", 5)})});
    EXPECT_EQ(findControl(root, "twice")->position.x, 2);
    EXPECT_EQ(findControl(root, "root"), root);
    EXPECT_EQ(findControl(root, "none"), nullptr);
    EXPECT_EQ(findControl(nullptr, "none"), nullptr);

    Descendants descendants;
    for (int round = 0; round < 2; ++round) {
        std::string names;
        for (const UiControl* const control : descendants.of(*root)) {
            names += control->name + " ";
        }
        EXPECT_EQ(names, "a twice twice b c ");
    }
}

TEST(ControlTree, IsAsDeepAsSomebodyMakesIt) {
    constexpr int depth = 100'000;
    std::vector<std::shared_ptr<UiControl>> chain{make("root", 0)};
    for (int i = 1; i < depth; ++i) {
        chain.push_back(make(i == depth - 1 ? "last" : "", static_cast<float>(i)));
        chain[chain.size() - 2]->children.push_back(chain.back());
    }
    EXPECT_EQ(findControl(chain.front(), "last"), chain.back());
    Descendants descendants;
    EXPECT_EQ(descendants.of(*chain.front()).size(), chain.size() - 1);
    // Let go of from below: a destructor recurses.
    for (const auto& control : chain) {
        control->children.clear();
    }
}

} // namespace
} // namespace velmor::test
