#pragma once

#include "foundation/singletons.h"

namespace Project {

class GameSettings final : public Quillfen::Patterns::SingletonSettingsAsset<GameSettings> {
public:
    int interstitialAdInterval = 15;  ///< Seconds.
    int interstitialAdSkipLimit = 3;

    /// The wallet of a new game.
    int InitialMoney() const { return initialMoney_; }
    /// The most cars that the bazaar offers at once.
    int BazaarCarLimit() const { return bazaarCarLimit_; }

    /// The start-up hook that sets the frame rate.
    static void Init();
    static void Describe(TypeBuilder<GameSettings>& type);

private:
    int initialMoney_ = 5000;
    int bazaarCarLimit_ = 5;
};

}  // namespace Project
