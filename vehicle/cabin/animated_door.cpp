/*
 * Opens and closes a door through one boolean of its animator. The animator alone holds the state,
 * so IsOpened reads it back and no second flag can disagree.
 */
#include "vehicle/cabin/animated_door.h"

#include "engine/animation/animator.h"

// Without an animator the door counts as closed.
bool Zolt_AnimatedDoor::IsOpened() const { return animator_ && animator_->GetBool(kOpenParameter); }

void Zolt_AnimatedDoor::Open() { animator_->SetBool(kOpenParameter, true); }

void Zolt_AnimatedDoor::Close() { animator_->SetBool(kOpenParameter, false); }

void Zolt_AnimatedDoor::OnCreate() { animator_ = Owner().Get<Animator>(); }

void Zolt_AnimatedDoor::Describe(TypeBuilder<Zolt_AnimatedDoor>& type) {
    type.State("animator", &Zolt_AnimatedDoor::animator_)
        .Property("IsOpened", &Zolt_AnimatedDoor::IsOpened)
        .Method("Open", &Zolt_AnimatedDoor::Open)
        .Method("Close", &Zolt_AnimatedDoor::Close)
        .Method("Toggle", &Zolt_AnimatedDoor::Toggle);
}
