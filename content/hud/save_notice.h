#pragma once

#include "engine/ui/localization.h"
#include "engine/ui/ui_image.h"

struct HudLayout;

/// Shows its pill while there is something to say of the save, and never stops the play.
class SaveNotice final : public Component {
public:
    Ref<SceneObject> pill;
    Ref<UiImage> icon;
    Ref<LocalizedText> message;
    /// Real seconds after the start for which the news of a save brought back stays up.
    float recoverySeconds = 15;

    /// The key of the string table on show, or empty.
    std::string shown;

    static void Describe(TypeBuilder<SaveNotice>& type) {
        type.Field("pill", &SaveNotice::pill)
            .Field("icon", &SaveNotice::icon)
            .Field("message", &SaveNotice::message)
            .Field("recoverySeconds", &SaveNotice::recoverySeconds)
            .State("shown", &SaveNotice::shown);
    }

private:
    void OnStart() override;
    void OnFrame() override;
    void Show(std::string text);

    std::string recoveryText_;
};

/// Above the instruments: that the game is not being saved and why, for as long as that lasts, and for a while after
/// a start that had to bring the save back from its copy.
void AddSaveNotice(const HudLayout& hud);
