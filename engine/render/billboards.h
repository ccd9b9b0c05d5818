/*
 * The sprites are made with the object and then shared by the quads of each view, so adding to a
 * list changes nothing here.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

/// Turns contact shadows, particles, lamp glows and rain into quads.
class Billboards {
public:
    Billboards();

    void AddAll(const View& view, DrawList& list) const;

private:
    void AddContactShadows(const View& view, DrawList& list) const;
    void AddParticles(const View& view, DrawList& list) const;
    void AddGlows(const View& view, DrawList& list) const;
    // Static because rain is drawn without a sprite.
    static void AddRain(const View& view, DrawList& list);

    std::shared_ptr<Texture> patch_;
    std::shared_ptr<Texture> disc_;
    std::shared_ptr<Texture> puff_;
    std::shared_ptr<Texture> halo_;
};
