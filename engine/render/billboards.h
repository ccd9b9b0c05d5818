#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

/// Turns particles, lamp glows and rain into quads that face the eye.
class Billboards {
public:
    Billboards();

    void AddAll(const View& view, DrawList& list) const;

private:
    void AddParticles(const View& view, DrawList& list) const;
    void AddGlows(const View& view, DrawList& list) const;
    static void AddRain(const View& view, DrawList& list);

    std::shared_ptr<Texture> puff_;
    std::shared_ptr<Texture> halo_;
};
