#include "content/ui/click_sound.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

void ClickSound::OnPointerDown(const UiPointerEvent&) {
    if (!Owner().Get<Selectable>()->interactable || AudioListener::Paused()) return;
    // On the canvas, because many a button hides itself, which would cut the sound short.
    SceneObject& canvas = Owner().GetInParent<Canvas>()->Owner();
    Ref<AudioSource> speaker = canvas.Get<AudioSource>();
    if (!speaker) {
        speaker = canvas.Add<AudioSource>();
        speaker->spatialBlend = 0;
    }
    speaker->PlayOneShot(Sounds::Clip("ButtonClick"));
}
