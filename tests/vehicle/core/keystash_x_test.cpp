/*
 * Writes vectors, colours, longs and booleans through Zolt_KeystashX and inspects what reaches
 * Store, then plants odd values in Store and reads them back. The stored form is pinned exactly,
 * since existing saves depend on it.
 */
#include "vehicle/core/keystash_x.h"

#include "engine/storage/store.h"
#include "tests/support/engine_test.h"

using namespace Zolt_KeystashX;

namespace {

using KeystashTest = EngineTest;

TEST_F(KeystashTest, VectorsAndColoursKeepTheirStoredForm) {
    EXPECT_EQ(GetVector3("vector", kUp), kUp);
    SetVector3("vector", {1, 2, 3});
    SetColor("colour", {1, 0.5f, 0, 1});
    EXPECT_EQ(Store::GetString("vector"), "AAAAgD8AAABAAABAQA==");
    EXPECT_EQ(Store::GetString("colour"), "AAAAgD8AAAA/AAAAAAAAgD8=");
    EXPECT_EQ(GetVector3("vector", kUp), Vec3(1, 2, 3));
    EXPECT_EQ(GetColor("colour", kBlack), (Color{1, 0.5f, 0, 1}));
    // A block of the wrong kind reads as zero, not as the default passed in.
    EXPECT_EQ(GetColor("vector", kWhite), kClear);
}

TEST_F(KeystashTest, LongsAreTwoBitPatternsAndOnlyOneIsTrue) {
    // 4294967295 has a low half of all ones, stored as -1. Joining the halves must not extend that
    // sign, or the value would come back as -1.
    const std::tuple<int64_t, int, int> cases[] = {{-1, -1, -1}, {4294967296, 0, 1}, {4294967295, -1, 0}};
    for (const auto& [value, low, high] : cases) {
        SetLong("k", value);
        EXPECT_EQ(Store::GetInt("k_lowBits"), low);
        EXPECT_EQ(Store::GetInt("k_highBits"), high);
        EXPECT_EQ(GetLong("k", 0), value);
    }
    Store::SetInt("half_lowBits", 5);
    // A missing half is taken from the default: high 7 from there, low 5 from the store.
    EXPECT_EQ(GetLong("half", 0x700000009), 0x700000005);

    EXPECT_TRUE(GetBool("flag", true));
    Store::SetInt("flag", 2);
    EXPECT_FALSE(GetBool("flag", true));
    SetBool("flag", true);
    EXPECT_TRUE(GetBool("flag"));
}

TEST_F(KeystashTest, ADamagedBlockIsLoggedAndReadsAsZero) {
    const std::vector<std::string> corrupt{"Corrupt preference file for k"};
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"AA==", {}},
        {"", corrupt},
        {"AAAA", corrupt},
        {"not Base64!!", corrupt},
        {"AAAAgD8AAABAAABAQA", corrupt},
        {"AAAAwH8AAABAAABAQA==", corrupt},  // Not a number.
        {"BQAAgD8AAABAAABAQA==", {"k is not a Float array"}},
    };
    for (const auto& [text, errors] : cases) {
        Store::SetString("k", text);
        EXPECT_EQ(GetVector3("k", kUp), Vec3()) << text;
        EXPECT_EQ(TakeLog(LogLevel::Error), errors) << text;
    }
}

}  // namespace
