#pragma once

#include <GLES3/gl3.h>

#include "engine/core/math.h"

/// Owns one object of the graphics context. Meshes and textures may outlive the context, so an object knows which one
/// it came from and is simply forgotten once that has gone.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return name_; }
    bool IsAlive() const { return context_ == currentContext_; }

    /// Forgets every object that exists.
    static void EndContext() { ++currentContext_; }

private:
    static inline int currentContext_ = 0;

    Kind kind_;
    GLuint name_ = 0;
    int context_ = currentContext_;
};

inline void SetCapability(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

/// A place in the bound buffer, in the form in which the graphics interface takes it.
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(*-int-to-ptr)

/// Confines drawing to the pixels that the rectangle touches.
void Scissor(const Rect& pixels);

/// Every shader writes premultiplied colour, so one blend function serves them all.
enum class DepthUse { Write, Test, Ignore };
void SetDrawState(DepthUse depth, bool blend);
