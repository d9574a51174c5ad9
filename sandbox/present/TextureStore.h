#pragma once

#include "sandbox/present/Image.h"
#include "sandbox/present/Presenter.h"

#include <filesystem>
#include <map>
#include <string>

namespace sandbox {

/// The textures of the presenter, by name. Needs a current OpenGL context for as long as it lives.
class TextureStore {
public:
    ~TextureStore();
    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    void setSource(TextureSource source) { source_ = std::move(source); }
    /// An OpenGL texture: white for the empty name, a checker for one that nobody knows. A file that has changed is
    /// read again.
    unsigned find(const std::string& name);

private:
    struct Entry {
        unsigned texture{};
        std::shared_ptr<const Image> source;
        std::filesystem::file_time_type written{};
    };

    void load(Entry& entry, const std::string& name);

    TextureSource source_;
    std::map<std::string, Entry> entries_;
};

} // namespace sandbox
