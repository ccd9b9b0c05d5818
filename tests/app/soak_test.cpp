// The playtest program as another process: killed while trading, and run twice on the same save.

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/json_record.h"
#include "engine/core/random.h"
#include "engine/storage/database.h"
#include "game/gallery/gallery_save_load.h"
#include "tests/support/temporary_directory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, Store::StoredValue>;

/// The long form, `./check soak`, sets these higher.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// Beside this program, by the name it was started with: a cross-built test is started through a script that runs
/// it under the emulator, and the playtest program has a script of the same kind beside that one.
fs::path Playtest() { return fs::path(program_invocation_name).parent_path() / "playtest"; }

/// A playtest run whose standard output is read line by line.
class Game {
public:
    Game(const fs::path& save, const fs::path& script, int64_t seed, double clockOffset) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::system_error(errno, std::generic_category());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        const std::string program = Playtest();
        std::vector<std::string> arguments{program,
                                           "--save-dir",
                                           save,
                                           "--seed",
                                           std::to_string(seed),
                                           "--clock-offset",
                                           fmt::format("{}", clockOffset),
                                           script};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        output_ = fdopen(pipeEnds[0], "r");
        if (failed != 0) throw std::system_error(failed, std::generic_category(), program);
    }

    ~Game() {
        if (pid_ > 0) Kill();
        fclose(output_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Empty at the end of the output.
    std::optional<std::string> ReadLine() {
        char* line = nullptr;
        size_t capacity = 0;
        const ssize_t length = getline(&line, &capacity, output_);
        std::optional<std::string> text;
        if (length >= 0) text.emplace(line, static_cast<size_t>(length));
        free(line);
        return text;
    }

    std::string ReadAll() {
        std::string all;
        while (const auto line = ReadLine()) all += *line;
        return all;
    }

    /// The exit status, or -1 for a death by signal.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// False once it has ended of itself.
    bool Kill() {
        const bool running = waitpid(pid_, nullptr, WNOHANG) == 0;
        if (running) kill(pid_, SIGKILL);
        Wait();
        return running;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

/// The save as it is on the disk, read as the game would read it, while the game runs or after it has died.
Entries ReadSave(const fs::path& directory) {
    Entries entries;
    Database(directory / "save.db", false).ReadAll([&](std::string_view key, Store::StoredValue value) {
        entries.emplace(key, std::move(value));
    });
    return entries;
}

template <class T>
T Get(const Entries& entries, const std::string& key, T fallback = {}) {
    const auto entry = entries.find(key);
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

/// What the player is worth in a save, and whether its cars add up. Buying turns money into a car at its price, and
/// selling turns a car back into its offer: so money held, in the banks and in the cars, less what sold cars brought
/// over their price, stays the same through any trade. Only the banks' interest adds to it.
struct Books {
    double worth = 0;
    int owned = 0;
    int sold = 0;
    std::vector<std::string> faults;
};

Books Audit(const Entries& entries) {
    Books books;
    books.worth = Get<float>(entries, "money_amount", 5000);
    for (const char* bank : {"bank_money_amount", "bank_money_amount_2", "yacht_rent_amount", "yacht_rent_amount_2"})
        books.worth += Get<int>(entries, bank);

    std::set<std::string> listed;
    std::set<std::string> slots;
    const auto collection =
        JsonRecord::Read<GallerySaveLoad::GalleryCarCollection>(Get<std::string>(entries, "car_collection", "{}"));
    for (const GallerySaveLoad::GalleryCarData& car : collection.carDatas) {
        const std::string& id = car.carIdentifier;
        if (!listed.insert(id).second) books.faults.push_back(id + " is listed twice");
        if (Get<int>(entries, id + "_purchased") != 1) books.faults.push_back(id + " is listed but not bought");
        if (Get<int>(entries, id + "_saled") == 1) books.faults.push_back(id + " is listed but sold");
        if (!slots.insert(Get<std::string>(entries, id + "_slot")).second)
            books.faults.push_back(id + " shares its slot");
    }
    for (const auto& [key, value] : entries) {
        constexpr std::string_view kSuffix = "_purchased";
        if (!key.ends_with(kSuffix) || Get<int>(entries, key) != 1) continue;
        const std::string id = key.substr(0, key.size() - kSuffix.size());
        const bool sold = Get<int>(entries, id + "_saled") == 1;
        books.worth += Get<float>(entries, id + "_price");
        if (sold) {
            books.worth -= Get<float>(entries, id + "_offer");
            ++books.sold;
        } else {
            ++books.owned;
            if (!listed.contains(id)) books.faults.push_back(id + " is bought but missing from the collection");
        }
    }
    return books;
}

class SoakTest : public testing::Test {
protected:
    fs::path WriteScript(const std::string& name, const std::string& text) {
        scripts_.Write(name, text);
        return scripts_.Path() / name;
    }

    TemporaryDirectory scripts_;
    TemporaryDirectory save_;
};

/// Each run stops the banks' interest, says so, and trades until it is killed at a random moment.
TEST_F(SoakTest, KillsWhileTradingNeitherLoseNorMakeMoneyOrCars) {
    const int kills = FromEnvironment("FORECOURT_SOAK_KILLS", 3);
    const fs::path script = WriteScript("trade.play", R"(set Bank.increaseAmount 0
set Bank[1].increaseAmount 0
set Bank[2].increaseAmount 0
set Bank[3].increaseAmount 0
wait 0.05
print scene
wander 1000000 trading
)");
    RandomStream random(FromEnvironment("FORECOURT_SOAK_SEED", 1));
    double worthBefore = 5000;
    int trades = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        Game game(save_.Path(), script, kill + 1, kill * 600.0);
        ASSERT_EQ(game.ReadLine(), "city\n");
        const Books ready = Audit(ReadSave(save_.Path()));
        EXPECT_THAT(ready.faults, testing::IsEmpty());
        EXPECT_GE(ready.worth, worthBefore) << "the start lost money";

        usleep(static_cast<useconds_t>(random.Range(0.1f, 4.0f) * 1e6f));
        ASSERT_TRUE(game.Kill()) << "the game ended before it was killed";
        const Books killed = Audit(ReadSave(save_.Path()));
        EXPECT_THAT(killed.faults, testing::IsEmpty());
        EXPECT_NEAR(killed.worth, ready.worth, 0.5);
        trades += std::abs(killed.owned - ready.owned) + (killed.sold - ready.sold);
        worthBefore = killed.worth;
        if (HasFailure()) break;
    }
    const Books last = Audit(ReadSave(save_.Path()));
    RecordProperty("books", fmt::format("{} kills, {} cars owned and {} sold in the end, worth {}", kills, last.owned,
                                        last.sold, last.worth));
    fmt::print("{} kills; cars owned {} and sold {}, {} changes of hands seen between kills; worth {:.0f}$\n", kills,
               last.owned, last.sold, trades, last.worth);
}

TEST_F(SoakTest, TheSameScriptSeedAndSaveGiveTheSameOutput) {
    const fs::path setup = WriteScript("setup.play", "wander 20 trading\n");
    ASSERT_EQ(Game(save_.Path(), setup, 5, 0).Wait(), 0);
    const fs::path script = WriteScript("play.play", R"(wander 40
print time scene Money.Amount store:car_collection count:GalleryCar count:SceneObject
print player.position PlayerVehicle.position PlayerVehicle.eulerAngles Zolt_AI.position Zolt_AI[5].position
)");
    std::vector<std::pair<std::string, Entries>> outcomes;
    for (const char* copy : {"first", "second"}) {
        const fs::path directory = scripts_.Path() / copy;
        fs::copy(save_.Path(), directory);
        Game game(directory, script, 9, 3600);
        std::string output = game.ReadAll();
        EXPECT_EQ(game.Wait(), 0) << output;
        outcomes.emplace_back(std::move(output), ReadSave(directory));
    }
    EXPECT_EQ(outcomes[0].first, outcomes[1].first);
    EXPECT_EQ(outcomes[0].second, outcomes[1].second);
    EXPECT_GT(outcomes[0].second.size(), 20u);
}

}  // namespace
