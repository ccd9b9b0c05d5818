/*
 * Each frame compares openPercent with the value last seen, and a difference moves the glass and
 * keeps the sound playing, so whoever works the window only has to write the setting.
 */
#include "vehicle/cabin/door_window.h"

#include "engine/audio/audio_source.h"

void Zolt_DoorWindow::OnCreate() {
    audioSource_ = Owner().Get<AudioSource>();
    closedPosition_ = Owner().LocalPosition();
    openedPosition_ = closedPosition_ + openOffset;
}

void Zolt_DoorWindow::OnFrame() {
    // The last value starts at 0, so a window set to 0.3 beforehand goes there in its first frame.
    const bool isMoving = std::exchange(lastPercent_, openPercent) != openPercent;
    if (isMoving) Owner().SetLocalPosition(Lerp(closedPosition_, openedPosition_, openPercent));
    if (!audioSource_) return;
    if (!isMoving) {
        audioSource_->Stop();
    } else if (!audioSource_->IsPlaying()) {
        // Started only when silent, or a long move would restart the clip every frame.
        audioSource_->Play();
    }
}

void Zolt_DoorWindow::Describe(TypeBuilder<Zolt_DoorWindow>& type) {
    type.Field("openPercent", &Zolt_DoorWindow::openPercent)
        .Field("openOffset", &Zolt_DoorWindow::openOffset)
        .State("audioSource", &Zolt_DoorWindow::audioSource_)
        .State("closedPosition", &Zolt_DoorWindow::closedPosition_)
        .State("openedPosition", &Zolt_DoorWindow::openedPosition_)
        .State("lastPercent", &Zolt_DoorWindow::lastPercent_)
        .Property("Percent", &Zolt_DoorWindow::Percent, &Zolt_DoorWindow::SetPercent);
}
