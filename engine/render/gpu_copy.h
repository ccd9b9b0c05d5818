#pragma once

/// What the renderer keeps on the graphics card for a mesh or texture. It is made when that is first drawn.
class GpuCopy {
public:
    GpuCopy() = default;
    virtual ~GpuCopy() = default;
    GpuCopy(const GpuCopy&) = delete;
    GpuCopy& operator=(const GpuCopy&) = delete;

    /// False once the graphics context that held it has ended.
    virtual bool IsAlive() const = 0;
};
