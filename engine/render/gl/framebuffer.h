#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"

/// Something to draw into other than the window, with colour and depth.
class Framebuffer {
public:
    /// The colour goes into `colorTexture`, or without one into a buffer of its own.
    Framebuffer(glm::ivec2 size, int samples, GLuint colorTexture = 0);

    GLuint Name() const { return framebuffer_.Name(); }
    bool Matches(glm::ivec2 size, int samples) const { return size == size_ && samples == samples_; }

    /// Also resolves the samples.
    void CopyTo(GLuint destination) const;
    /// Starts with the row that was drawn at the bottom.
    Image Read() const;

private:
    void Attach(const GlObject& buffer, GLenum format, GLenum attachment) const;

    glm::ivec2 size_;
    int samples_;
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    GlObject color_{GlObject::Kind::Renderbuffer};
    GlObject depth_{GlObject::Kind::Renderbuffer};
};

inline constexpr GLuint kWindowFramebuffer = 0;

/// Draws to the whole of that framebuffer from here on.
void DrawInto(GLuint framebuffer, glm::ivec2 size);
