/*
 * Builds framebuffers with colour and depth, and copies or reads back their colour. The
 * constructor, CopyTo and Read each change what is bound, so DrawInto has to be called before
 * drawing; it also fits the viewport to the target.
 */
#include "engine/render/gl/framebuffer.h"

#include "engine/core/log.h"

Framebuffer::Framebuffer(glm::ivec2 size, int samples, GLuint colorTexture) : size_(size), samples_(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, Name());
    if (colorTexture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    } else {
        Attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    Attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The graphics driver cannot draw into a picture of {} x {} pixels", size.x, size.y);
    }
}

void Framebuffer::Attach(const GlObject& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // One sample is passed on as 0, because a framebuffer that mixes a plain texture with
    // renderbuffers is complete only if those have no samples.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void Framebuffer::CopyTo(GLuint destination) const {
    // A blit obeys the scissor test, which DrawListPass::DrawOnScreen leaves on.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Framebuffer::Read() const {
    Image image(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    return image;
}

void DrawInto(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}
