// Saves with every stored key set to values of the wrong type, extreme numbers and mangled text, and save files cut
// short or with bytes flipped: the game starts each time, and the player can walk and get into the starter car.

#include <climits>
#include <fstream>

#include "app/game_registry.h"
#include "engine/core/random.h"
#include "engine/storage/base64.h"
#include "engine/storage/database.h"
#include "game/property/purchasable_item.h"
#include "tests/runner/script.h"
#include "tests/support/engine_test.h"
#include "tests/support/save_pages.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// Each message that reports a damaged value, as the game means to.
constexpr std::string_view kReportsOfDamage[] = {"Corrupt preference file", "is not a Float array",
                                                 "saved car collection is damaged", "cannot be read:"};

/// Keys that a short game may not have written yet.
constexpr const char* kKnownKeys[] = {
    "money_amount",         "bank_money_amount",
    "bank_money_amount_2",  "yacht_rent_amount",
    "yacht_rent_amount_2",  "player_last_position",
    "player_last_rotation", "player_in_vehicle",
    "car_collection",       "car_collection_damaged",
    "WeatherType",          "NimbrelHour",
    "NimbrelMinute",        "gearbox",
    "mobile_controller",    "quality",
    "ad_consent_status",
};

std::string Block(uint8_t type, std::span<const float> values) {
    std::vector<std::byte> bytes{static_cast<std::byte>(type)};
    std::ranges::copy(std::as_bytes(values), std::back_inserter(bytes));
    return Base64::Encode(bytes);
}

std::vector<Store::StoredValue> Manglings() {
    constexpr float kHuge = 3e38f;
    const float hugeVector[] = {kHuge, -kHuge, kHuge, kHuge};
    const float vector[] = {1, 2, 3, 4};
    return {0,
            -1,
            1,
            2,
            INT_MAX,
            INT_MIN,
            kHuge,
            -kHuge,
            1e-38f,
            0.5f,
            std::numeric_limits<float>::quiet_NaN(),
            "",
            "garbage",
            "12",
            "{\"carDatas\":[{",
            "{\"carDatas\":[{\"carName\":7,\"carIdentifier\":null}]}",
            "{\"carDatas\":[{\"carName\":\"Nothing\",\"carIdentifier\":\"x\"},{\"carName\":\"Nothing\"}]}",
            "[1,2,3]",
            "AAAA",
            Block(1, vector),
            Block(0, hugeVector),
            Block(0, std::span(vector, 1)),
            std::string(100'000, 'x')};
}

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class MangledSaveTest : public EngineTest {
protected:
    ~MangledSaveTest() override { Quit(); }

    void Boot(const fs::path& save) {
        Restart(MakeGameRegistry(), [&] {
            Store::Open(save);
            Guid::Seed(++boots_);  // The same in every run, and different for each start.
        });
        RunFrames(2);
    }

    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        for (std::string line; std::getline(stream, line);) script_.Execute(line);
    }

    bool IsTrue(const std::string& condition) {
        try {
            Play("expect " + condition);
            return true;
        } catch (const ScriptError&) {
            return false;
        }
    }

    /// A short game that writes as many kinds of key as it can: it trades, and drives the starter car.
    void PlayTheBaseSave() {
        Boot(base_.Path());
        Play(
            "wander 30 trading\ngoto PlayerVehicle -2 0\nwait 0.2\nkey Return tap\nuntil car != none within 6\n"
            "key W down\nwait 2\nkey W up");
        Scenes::Walk(Include::Inactive, [this](const SceneObject& object) {
            if (const Ref<PurchasableItem> item = object.Get<PurchasableItem>()) keys_.insert(item->Identifier);
            return true;
        });
        Quit();
        keys_.insert(std::begin(kKnownKeys), std::end(kKnownKeys));
        Database(base_.Path() / "save.db", false).ReadAll([this](std::string_view key, Store::StoredValue) {
            keys_.emplace(key);
        });
        TakeLog(LogLevel::Error);
    }

    /// The player can walk, and can get into the starter car unless the save says that it is not the player's.
    void ExpectPlayable(const std::string& what) {
        SCOPED_TRACE(what);
        std::string step = "getting out";
        try {
            if (!IsTrue("car == none")) Play("key Space down\nwait 2\nkey Space up\nkey Return tap");
            Play("until car == none within 8\nuntil player.active == true within 2");
            step = "walking";
            bool walks = false;
            for (const char* key : {"W", "S", "A", "D"}) {
                const Vec3 before = paths_.Read("player.position").As<Vec3>();
                Play(fmt::format("key {} down\nwait 0.7\nkey {} up", key, key));
                if ((walks = glm::distance(paths_.Read("player.position").As<Vec3>(), before) > 0.4f)) break;
            }
            EXPECT_TRUE(walks) << "the player cannot walk";
            step = "getting into the starter car";
            if (!IsTrue("PlayerVehicle.IsPurchased == true")) {
                EXPECT_NE(Store::Find(paths_.Read("PlayerVehicle.Identifier").ToString()), Store::StoredValue(1));
                return Finish();
            }
            Play("goto PlayerVehicle -2 0\nwait 0.2\nkey Return tap\nuntil car != none within 6");
        } catch (const std::exception& error) {
            ADD_FAILURE() << step << ": " << error.what();
        }
        Finish();
    }

    /// Takes the errors that report damage, fails at any other, and quits.
    void Finish() {
        std::vector<std::string> unexpected = TakeLog(LogLevel::Error);
        std::erase_if(unexpected, [](const std::string& message) {
            return std::ranges::any_of(
                kReportsOfDamage, [&](std::string_view report) { return message.find(report) != std::string::npos; });
        });
        EXPECT_THAT(unexpected, IsEmpty());
        Quit();
    }

    fs::path CopyOfTheBase(const std::string& name) {
        const fs::path copy = copies_.Path() / name;
        fs::copy(base_.Path(), copy);
        return copy;
    }

    TemporaryDirectory base_;
    TemporaryDirectory copies_;
    std::set<std::string> keys_;
    uint64_t boots_ = 0;
    Paths paths_;
    Script script_{{.runFrame = [this] { RunFrames(); }, .print = [](const std::string&) {}}};
};

/// Every key meets every mangling once, each boot with a different one for each key.
TEST_F(MangledSaveTest, EveryKeyWithEveryWrongValue) {
    PlayTheBaseSave();
    const std::vector<Store::StoredValue> manglings = Manglings();
    for (size_t boot = 0; boot < manglings.size(); ++boot) {
        const fs::path save = CopyOfTheBase(fmt::format("mangled-{}", boot));
        {
            Database database(save / "save.db", false);
            size_t offset = boot;
            database.Transact([&] {
                for (const std::string& key : keys_) database.Put(key, manglings[offset++ % manglings.size()]);
            });
        }
        Boot(save);
        ExpectPlayable(fmt::format("boot {} of {} keys", boot, keys_.size()));
    }
}

TEST_F(MangledSaveTest, FilesCutShortOrWithBytesFlipped) {
    PlayTheBaseSave();
    RandomStream random(FromEnvironment("FORECOURT_SOAK_SEED", 1));
    const int damages = FromEnvironment("FORECOURT_SOAK_DAMAGES", 8);
    for (int damage = 0; damage < damages; ++damage) {
        const fs::path save = CopyOfTheBase(fmt::format("damaged-{}", damage));
        const bool cut = damage % 2 == 0;
        for (const char* name : {"save.db", "save.db.backup"}) {
            const fs::path file = save / name;
            // The copy is damaged too, every third time.
            if (name != std::string("save.db") && damage % 3 != 2) continue;
            const auto size = static_cast<int>(fs::file_size(file));
            if (cut) {
                fs::resize_file(file, static_cast<uintmax_t>(random.Range(0, size)));
                continue;
            }
            std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
            for (int flips = random.Range(1, 40); flips > 0; --flips) {
                stream.seekg(random.Range(0, size));
                const int byte = stream.get();
                stream.seekp(stream.tellg() - std::streamoff(1));
                stream.put(static_cast<char>(byte ^ (1 << random.Range(0, 8))));
            }
        }
        Boot(save);
        ExpectPlayable(fmt::format("damage {}, {}", damage, cut ? "cut short" : "with bytes flipped"));
        TakeLog(LogLevel::Warning);
    }
}

/// The kinds of harm that a save meets: a disk that changes bytes of the rows or of the keys' index, a file cut short
/// by a full disk or a crash, and a write-ahead log from an earlier moment, put back by a tool that copies folders.
enum class Harm { FlippedRow, FlippedIndex, CutShort, StaleLog };

/// The game is played, killed while it writes, started again and quit: the save then holds one wallet, its copy
/// another, and a log from the killed run is at hand. Each start on a harmed file must load one of the two wallets,
/// and leave a copy that passes the whole check.
TEST_F(MangledSaveTest, RandomHarmNeverLosesMoreThanTheLastStart) {
    constexpr float kBackedUp = 12'345;
    constexpr float kLastStored = 23'456;
    PlayTheBaseSave();
    const fs::path save = CopyOfTheBase("reference");
    const fs::path staleLog = copies_.Path() / "stale-wal";
    Restart({}, [&] { Store::Open(save); });
    Store::SetFloat("money_amount", kBackedUp);
    RunFrames();
    fs::copy_file(save / "save.db-wal", staleLog);
    const fs::path killed = CopyOfTheBase("killed");  // The file and its log as a kill at this moment leaves them.
    fs::copy_file(save / "save.db", killed / "save.db", fs::copy_options::overwrite_existing);
    fs::copy_file(staleLog, killed / "save.db-wal");
    Quit();
    Restart({}, [&] { Store::Open(killed); });
    ASSERT_EQ(Store::GetFloat("money_amount"), kBackedUp);
    Store::SetFloat("money_amount", kLastStored);
    Quit();
    ASSERT_FALSE(fs::exists(killed / "save.db-wal"));

    // A changed byte of a stored number cannot be told from a number that was stored: the wallet's own row is spared.
    const fs::path file = killed / "save.db";
    const SavePages pages(file);
    std::vector<std::pair<uintmax_t, uintmax_t>> spared;
    for (const uintmax_t place : FindInFile(file, "money_amount")) spared.emplace_back(place - 24, place + 12 + 9);
    const auto isSpared = [&](uintmax_t offset) {
        return std::ranges::any_of(spared, [&](auto range) { return offset >= range.first && offset < range.second; });
    };
    ASSERT_FALSE(pages.table.empty() || pages.index.empty());

    RandomStream random(FromEnvironment("FORECOURT_SOAK_SEED", 1));
    std::map<std::string, int> outcomes;
    for (int round = 0; round < 200; ++round) {
        const auto harm = static_cast<Harm>(round % 4);
        const fs::path harmed = copies_.Path() / fmt::format("harmed-{}", round);
        fs::copy(killed, harmed);
        const fs::path target = harmed / "save.db";
        if (harm == Harm::FlippedRow || harm == Harm::FlippedIndex) {
            const std::vector<uintmax_t>& kind = harm == Harm::FlippedRow ? pages.table : pages.index;
            for (int flips = random.Range(1, 6); flips > 0;) {
                const uintmax_t page = kind[random.Range(0, static_cast<int>(kind.size()))];
                const uintmax_t offset = page + random.Range(0, static_cast<int>(pages.pageSize));
                if (isSpared(offset)) continue;
                FlipBit(target, offset, random.Range(0, 8));
                --flips;
            }
        } else if (harm == Harm::CutShort) {
            fs::resize_file(target, random.Range(0, static_cast<int>(fs::file_size(target))));
        } else {
            fs::copy_file(staleLog, harmed / "save.db-wal");
        }

        Restart({}, [&] { Store::Open(harmed); });
        const float wallet = Store::GetFloat("money_amount", -1);
        ASSERT_TRUE(wallet == kLastStored || wallet == kBackedUp) << "round " << round << ": " << wallet;
        ++outcomes[fmt::format("{} {}", round % 4, wallet == kLastStored ? "last" : "copy")];
        // What is stored on a harmed file that passed for whole is what the next start reads.
        Store::SetFloat("money_amount", kLastStored + 1);
        Restart({}, [&] { Store::Open(harmed); });
        ASSERT_EQ(Store::GetFloat("money_amount", -1), kLastStored + 1) << "round " << round;
        Quit();
        ASSERT_EQ(WholeCheckOf(harmed / "save.db.backup"), "ok") << "round " << round;
        fs::remove_all(harmed);
    }
    TakeLog(LogLevel::Warning);
    for (const auto& [outcome, count] : outcomes) fmt::print("{}: {}\n", outcome, count);
}

}  // namespace
