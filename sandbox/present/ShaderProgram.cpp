#include "sandbox/present/ShaderProgram.h"

#include <epoxy/gl.h>

#include <initializer_list>

namespace sandbox {

namespace {

constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
uniform mat4 projection;
uniform vec3 origin;
out vec3 position;
out vec4 color;
out vec2 uv;
void main() {
    position = vertexPosition + origin;
    color = vertexColor;
    uv = vertexUv;
    gl_Position = projection * vec4(position, 1.0);
})";

constexpr const char* fragmentSource = R"(#version 330 core
in vec3 position;
in vec4 color;
in vec2 uv;
uniform sampler2D picture;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform float light;
uniform float cutoff;
out vec4 result;
void main() {
    vec4 seen = texture(picture, uv) * color;
    if (seen.a < cutoff) {
        discard;
    }
    float fog = clamp((length(position) - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    result = vec4(mix(min(seen.rgb * light, 1.0), fogColor, fog), seen.a);
})";

unsigned compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram() : program_(glCreateProgram()) {
    for (const unsigned shader :
         {compile(GL_VERTEX_SHADER, vertexSource), compile(GL_FRAGMENT_SHADER, fragmentSource)}) {
        glAttachShader(program_, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program_);
    const auto place = [&](const char* name) { return glGetUniformLocation(program_, name); };
    projection_ = place("projection");
    origin_ = place("origin");
    fogColor_ = place("fogColor");
    fogRange_ = place("fogRange");
    light_ = place("light");
    cutoff_ = place("cutoff");
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

void ShaderProgram::setProjection(const velmor::Matrix4& matrix) const {
    glUniformMatrix4fv(projection_, 1, GL_FALSE, matrix.m);
}

void ShaderProgram::setOrigin(const velmor::Vec3& origin) const {
    glUniform3f(origin_, origin.x, origin.y, origin.z);
}

void ShaderProgram::setFog(const velmor::Color& color, float start, float end) const {
    glUniform3f(fogColor_, color.r, color.g, color.b);
    // A fog that ends where it begins must not divide by zero.
    glUniform2f(fogRange_, start, end > start ? end : start + 0.01F);
}

void ShaderProgram::setNoFog() const {
    setFog({}, 1e9F, 2e9F);
}

void ShaderProgram::setLight(float light) const {
    glUniform1f(light_, light);
}

void ShaderProgram::setCutoff(float alpha) const {
    glUniform1f(cutoff_, alpha);
}

} // namespace sandbox
