/*
 * Checks that a missing quality setting is stored from the current level, and that a stored one is
 * applied only if such a level exists.
 */
#include "engine/render/quality.h"
#include "engine/storage/store.h"
#include "tests/support/engine_test.h"
#include "vehicle/touch/settings_menu.h"

namespace {

using StoredQualityTest = EngineTest;

TEST_F(StoredQualityTest, IsWrittenAtFirstAndAppliedOnlyIfItExists) {
    Quality::SetLevel(1);
    Zolt_UI_SetQuality::Init();
    EXPECT_EQ(Store::GetInt("quality", -1), 1);

    // The valid level comes last, because applying it changes the level that the rejected ones
    // must leave alone.
    for (const auto& [stored, level] : {std::pair{99, 1}, {-7, 1}, {2, 2}}) {
        Store::SetInt("quality", stored);
        Zolt_UI_SetQuality::Init();
        EXPECT_EQ(Quality::Level(), level) << stored;
    }
}

}  // namespace
