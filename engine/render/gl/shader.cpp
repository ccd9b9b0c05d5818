/*
 * Builds programs from one source text and a set of feature bits. Shader::Use makes a variant when
 * its features are first asked for and keeps it. The Program constructor compiles both stages and
 * links them, then FindInputs looks up the uniforms and ties each sampler to its texture unit.
 */
#include "engine/render/gl/shader.h"

#include "engine/core/log.h"
#include "engine/render/gl/view_block.h"

namespace {

// In the order of `Uniform`, `TextureUnit` and `VertexAttribute`.
constexpr std::array kUniformNames{"uModel",  "uNormalScale", "uColor", "uEmission",
                                   "uFinish", "uLights",      "uDecal", "uClip"};
// `TextureUnit::Upload` has no name here, as it serves for filling textures and not for sampling.
constexpr std::array kSamplerNames{"uBaseMap", "uEmissionMap", "uShadowMap", "uPoolMap", "uNoiseMap"};
constexpr std::array kAttributeNames{"aPosition", "aNormal", "aColor", "aUv"};

std::string StageText(GLenum stage, const ShaderSource& source, uint32_t features) {
    // The version has to be the very first line of the text.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
    for (size_t bit = 0; bit < source.features.size(); ++bit) {
        // Each feature is defined as 0 or 1, so the source tests it with #if, not #ifdef. With
        // features 5, the first and third names become 1 and the second 0.
        text += fmt::format("#define {} {}\n", source.features[bit], features >> bit & 1);
    }
    return text.append(ViewBlock::kDeclaration).append(source.text);
}

/// Returns the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    // Zeroed, so it is a valid empty text if nothing is written; longer messages are cut off.
    std::array<char, 1024> messages{};
    glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    return messages.data();
}

}  // namespace

Program::Program(const ShaderSource& source, uint32_t features) {
    const GLuint program = program_.Name();
    std::string messages;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        messages += AttachStage(program, stage, StageText(stage, source, features));
    }
    // Takes effect at the next link, so it must come before it. Fixed locations let one vertex
    // array serve each variant.
    for (GLuint i = 0; i < kAttributeNames.size(); ++i) glBindAttribLocation(program, i, kAttributeNames[i]);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) {
        FindInputs();
        return;
    }
    std::array<char, 1024> linkMessages{};
    glGetProgramInfoLog(program, linkMessages.size(), nullptr, linkMessages.data());
    // The rejected program stays among the variants, so this is logged once for each set of
    // features and not at every use.
    Log::Error("The {} shader (features {:#x}) was rejected: {}{}", source.name, features, messages,
               linkMessages.data());
}

void Program::FindInputs() {
    static_assert(kUniformNames.size() == static_cast<size_t>(Uniform::Count));
    const GLuint program = program_.Name();
    // glUniform1i writes to the program in use.
    Use();
    // A uniform that this variant does not use gets -1, which glUniform calls silently ignore.
    for (size_t i = 0; i < kUniformNames.size(); ++i) locations_[i] = glGetUniformLocation(program, kUniformNames[i]);
    for (GLint unit = 0; unit < std::ssize(kSamplerNames); ++unit) {
        glUniform1i(glGetUniformLocation(program, kSamplerNames[unit]), unit);
    }
}

const Program& Shader::Use(uint32_t features) {
    // Compiles only if these features are new; otherwise the stored program is found and nothing
    // is built.
    const Program& program = variants_.try_emplace(features, source_, features).first->second;
    program.Use();
    return program;
}
