#pragma once

#include "core/host/Geometry.h"

namespace sandbox {

/// The one shader, for the world and the interface. Needs a current OpenGL context for as long as it lives.
class ShaderProgram {
public:
    ShaderProgram();
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    void setProjection(const velmor::Matrix4& matrix) const;
    /// Added to every vertex.
    void setOrigin(const velmor::Vec3& origin) const;
    /// By distance from the camera.
    void setFog(const velmor::Color& color, float start, float end) const;
    void setNoFog() const;
    /// A factor on the colours.
    void setLight(float light) const;
    /// Pixels whose alpha is below are left out.
    void setCutoff(float alpha) const;

private:
    unsigned program_{};
    int projection_{};
    int origin_{};
    int fogColor_{};
    int fogRange_{};
    int light_{};
    int cutoff_{};
};

} // namespace sandbox
