#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/gl_object.h"

/// What a draw call sets. A shader declares those that it needs, as `uModel` and so on.
enum class Uniform { Model, NormalScale, Color, Emission, Finish, Lights, Decal, Clip, Count };

/// Two stages in one text. `VARYING` declares what passes between them, and `#ifdef VERTEX` tells them apart.
struct ShaderSource {
    std::string_view name;
    /// The macro for each bit of a feature set, which is defined as 0 or 1.
    std::span<const std::string_view> features;
    std::string_view text;
};

class Program {
public:
    /// Logs an error if the driver rejects it; it then draws nothing.
    Program(const ShaderSource& source, uint32_t features);

    void Use() const { glUseProgram(program_.Name()); }

    /// For the program in use. Those that it does not declare are ignored.
    void Set(Uniform uniform, const Mat4& value) const { glUniformMatrix4fv(Location(uniform), 1, false, &value[0].x); }
    void Set(Uniform uniform, Vec4 value) const { SetVectors(uniform, &value.x, 1); }
    void SetVectors(Uniform uniform, const float* values, int count) const {
        glUniform4fv(Location(uniform), count, values);
    }

private:
    GLint Location(Uniform uniform) const { return locations_[static_cast<size_t>(uniform)]; }
    void FindInputs();

    GlObject program_{GlObject::Kind::Program};
    std::array<GLint, static_cast<size_t>(Uniform::Count)> locations_{};
};

/// A shader that is compiled for each set of features as it is first needed, so that no pixel pays for one it lacks.
class Shader {
public:
    explicit Shader(const ShaderSource& source) : source_(source) {}

    const Program& Use(uint32_t features = 0);

private:
    const ShaderSource& source_;
    std::unordered_map<uint32_t, Program> variants_;
};
