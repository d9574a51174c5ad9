#pragma once

#include "modules/Module.h"

#include <mutex>
#include <string>
#include <string_view>

namespace velmor {

/// Another name in place of the user's, wherever this game draws it. Nobody else sees it.
class Nick final : public Module {
public:
    static constexpr std::string_view className = "Nick";

    Nick();

    [[nodiscard]] std::string_view getName() const override { return "Nick"; }
    void onEnable() override;

    /// Any thread, as setNickname().
    [[nodiscard]] std::string nickname() const;
    void setNickname(std::string newName);

    /// Puts the nickname in place of the user's name in a text that is about to be drawn. Leaves it alone while nobody
    /// is signed in. On the thread that draws.
    void rewriteText(std::string& text) const;

protected:
    void readOwn(const nlohmann::json& stored) override;
    void writeOwn(nlohmann::json& stored) const override;
    void resetOwn() override;

private:
    [[nodiscard]] bool replaceCutName(std::string& text, const std::string& userName) const;

    mutable std::mutex lock_;
    std::string nickname_;

    const std::string cutNameScreen_;
    const std::string previousCutNameScreen_;
    const std::string nickStart_;
    const std::string nickEnd_;
};

} // namespace velmor
