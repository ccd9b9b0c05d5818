/*
 * Creates and deletes graphics objects by kind, and sets the state that drawing passes share.
 * SetDrawState turns off the scissor test and polygon offset, so a pass that wants either must ask
 * for it afterwards.
 */
#include "engine/render/gl/gl_object.h"

GlObject::GlObject(Kind kind) : kind_(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // A later context may have given the same name to another object, which deleting here would
    // destroy.
    if (!IsAlive()) return;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
    }
}

void Scissor(const Rect& pixels) {
    constexpr float kBeyondAnyScreen = 1 << 15;
    const glm::ivec2 first(glm::clamp(glm::floor(pixels.min), 0.0f, kBeyondAnyScreen));
    // From 2.3 to 5.1 gives first 2 and size 6 - 2 = 4. A rectangle that is inverted or off the
    // screen ends up with size 0, since glScissor rejects a negative one.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::clamp(glm::ceil(pixels.max), 0.0f, kBeyondAnyScreen)) - first, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(first.x, first.y, size.x, size.y);
}

void SetDrawState(DepthUse depth, bool blend) {
    SetCapability(GL_DEPTH_TEST, depth != DepthUse::Ignore);
    // This also decides whether glClear can clear the depth.
    glDepthMask(depth == DepthUse::Write);
    glDepthFunc(GL_LEQUAL);
    SetCapability(GL_BLEND, blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLenum capability : {GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_SCISSOR_TEST}) glDisable(capability);
}
