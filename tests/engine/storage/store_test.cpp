#include "engine/storage/store.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "engine/storage/save_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/save_pages.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class StoreTest : public EngineTest {
protected:
    ~StoreTest() override { Quit(); }

    void Reopen() {
        Restart({}, [this] { Store::Open(directory_.Path()); });
    }

    /// Leaves a save whose copy holds level 1, and whose file holds level 2.
    void SaveTwoLevels() {
        for (const int level : {1, 2}) {
            Reopen();
            Store::SetInt("level", level);
            for (int i = 0; i < 500; ++i) Store::SetString(fmt::format("padding{}", i), std::string(50, 'x'));
        }
        Quit();
    }

    fs::path File(const char* suffix = "") const { return (directory_.Path() / "save.db") += suffix; }

    /// Fails the test if that file does not pass the whole check.
    static void ExpectWhole(const fs::path& file) {
        EXPECT_NO_THROW(Database(file, false).ReadAll([](std::string_view, Store::StoredValue) {})) << file;
    }

    TemporaryDirectory directory_;
};

TEST_F(StoreTest, ValuesSurviveARestartAndWrongOnesReadAsMissing) {
    const std::string awkward("it's \0 \"text\"", 13);
    Reopen();
    Store::SetInt("int", -7);
    Store::SetFloat("float", 0.1f);
    Store::SetFloat("whole", 3);
    Store::SetString("'; DROP TABLE entries; --", awkward);
    Store::SetString("empty", "");
    Store::SetFloat("nan", NAN);
    Store::SetFloat("infinite", INFINITY);
    Store::SetInt("deleted", 1);
    RunFrames();
    Store::DeleteKey("deleted");

    for (int pass = 0; pass < 2; ++pass, Reopen()) {
        EXPECT_EQ(Store::GetInt("int"), -7);
        EXPECT_EQ(Store::GetFloat("float"), 0.1f);
        EXPECT_EQ(Store::GetFloat("whole"), 3);
        EXPECT_EQ(Store::GetString("'; DROP TABLE entries; --"), awkward);
        EXPECT_EQ(Store::GetString("empty", "missing"), "");
        EXPECT_EQ(Store::GetInt("whole", 9), 9);
        EXPECT_EQ(Store::GetFloat("int", 9), 9);
        for (const char* key : {"nan", "infinite", "deleted"}) EXPECT_FALSE(Store::HasKey(key)) << key;
    }
}

TEST_F(StoreTest, ASecondGameOnTheSameSaveIsRefused) {
    Reopen();
    SaveEntries entries;
    EXPECT_THAT([&] { SaveFile(directory_.Path(), entries); },
                testing::ThrowsMessage<FatalError>(HasSubstr("is in use")));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
    const std::function<void()> damages[] = {
        [this] { fs::resize_file(File(), fs::file_size(File()) / 2); },
        [this] { fs::resize_file(File(), 10); },
        [this] { fs::resize_file(File(), 0); },
        [this] { directory_.Write("save.db", std::string(9000, '?')); },
        [this] { std::fstream(File()).seekp(3 * 4096) << std::string(4096, '?'); },
    };
    for (int number = 1; const auto& damage : damages) {
        SCOPED_TRACE(number);
        SaveTwoLevels();
        damage();
        const auto damagedSize = fs::file_size(File());
        Reopen();
        EXPECT_EQ(Store::GetInt("level"), 1);
        EXPECT_EQ(fs::file_size(File(fmt::format(".damaged-{}", number++).c_str())), damagedSize);
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("is damaged"), HasSubstr("last good start")));
    }
}

TEST_F(StoreTest, AChangedByteInTheIndexOfKeysIsDamageAndNeverReachesTheCopy) {
    SaveTwoLevels();
    const SavePages pages(File());
    const std::vector<uintmax_t> places = FindInFile(File(), "level");
    const auto inIndex = std::ranges::find_if(places, [&](uintmax_t place) {
        return std::ranges::count(pages.index, place / pages.pageSize * pages.pageSize) > 0;
    });
    ASSERT_NE(inIndex, places.end());
    FlipBit(File(), *inIndex, 0);  // The row still says "level", and the index now "mevel".

    Reopen();
    EXPECT_EQ(Store::GetInt("level"), 1);
    EXPECT_EQ(Store::StartRecovery(), Store::Recovery::CopyReplacedDamaged);
    // Stored through the damaged index, this would have become a second row behind the first.
    Store::SetInt("level", 3);
    Reopen();
    EXPECT_EQ(Store::GetInt("level"), 3);
    Quit();
    ExpectWhole(File());
    ExpectWhole(File(".backup"));
    TakeLog(LogLevel::Warning);
}

TEST_F(StoreTest, AMissingFileComesBackFromTheCopy) {
    SaveTwoLevels();
    fs::remove(File());
    Reopen();
    EXPECT_EQ(Store::GetInt("level"), 1);
    EXPECT_EQ(Store::StartRecovery(), Store::Recovery::CopyReplacedMissing);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("is missing")));
    Reopen();
    EXPECT_EQ(Store::GetInt("level"), 1);
    EXPECT_EQ(Store::StartRecovery(), Store::Recovery::None);
}

/// Another program's file is kept as it was, and never given the game's table.
TEST_F(StoreTest, AFileThatIsNotTheGamesIsSetAsideUntouched) {
    const std::function<void()> strangers[] = {
        [this] {
            sqlite3* other = nullptr;
            sqlite3_open(File().c_str(), &other);
            sqlite3_exec(other, "CREATE TABLE photos(name TEXT); INSERT INTO photos VALUES('beach')", nullptr, nullptr,
                         nullptr);
            sqlite3_close(other);
        },
        [this] { directory_.Write("save.db", "x"); },
    };
    for (int number = 0; const auto& stranger : strangers) {
        SCOPED_TRACE(number++);
        fs::remove_all(directory_.Path());
        fs::create_directory(directory_.Path());
        stranger();
        const auto before = fs::file_size(File());
        Reopen();
        EXPECT_EQ(Store::StartRecovery(), Store::Recovery::DamagedNewGame);
        EXPECT_EQ(Store::KeyCount(), 0u);
        ASSERT_TRUE(fs::exists(File(".damaged-1")));
        EXPECT_EQ(fs::file_size(File(".damaged-1")), before);
        Store::SetInt("level", 1);
        Reopen();
        EXPECT_EQ(Store::GetInt("level"), 1);
        Quit();
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("is damaged"), HasSubstr("A new game")));
    }
}

TEST_F(StoreTest, WithTheCopyDamagedTooBothAreKeptAndANewGameBegins) {
    SaveTwoLevels();
    directory_.Write("save.db", "first garbage");
    directory_.Write("save.db.backup", "other garbage");
    Reopen();
    EXPECT_EQ(Store::KeyCount(), 0u);
    EXPECT_EQ(Store::StartRecovery(), Store::Recovery::DamagedNewGame);
    EXPECT_TRUE(fs::exists(File(".damaged-1")) && fs::exists(File(".damaged-2")));
}

SaveEntries ReadFile(const fs::path& file) {
    SaveEntries onDisk;
    Database(file, false).ReadAll([&](std::string_view key, Store::StoredValue value) { onDisk.emplace(key, value); });
    return onDisk;
}

TEST_F(StoreTest, AFailedWriteIsReportedOnceShownUntilAWriteSucceedsAndRetried) {
    Reopen();
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::None);
    {
        const FileSizeLimit diskFull(0);
        Store::SetInt("car", 1);
        RunFrames(3);
        EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::DiskFull);
        Store::SetInt("money", 2);
        RunFrames(3);
    }
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::DiskFull);

    RunFrames();
    EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::None);
    EXPECT_EQ(ReadFile(File()), (SaveEntries{{"car", 1}, {"money", 2}}));
}

/// The log grows into all the room there is; emptied when it runs out, it leaves that room to the next commits.
TEST_F(StoreTest, ALittleRoomKeepsTheGameSaving) {
    Reopen();
    Store::SetString("padding", std::string(20'000, 'x'));
    RunFrames();
    const auto logSize = fs::file_size(File("-wal"));
    {
        const FileSizeLimit littleRoom(std::max(fs::file_size(File()), logSize) + 64 * 1024);
        for (int version = 1; version <= 300; ++version) {
            Store::SetInt("version", version);
            RunFrames();
            ASSERT_EQ(Store::CurrentTrouble(), Store::Trouble::None) << "version " << version;
        }
    }
    Quit();
    EXPECT_EQ(std::get<int>(ReadFile(File()).at("version")), 300);
}

TEST_F(StoreTest, AFullDiskAtTheStartIsNamedAndLeavesNoPartialCopy) {
    {
        const FileSizeLimit diskFull(0);
        SaveEntries entries;
        EXPECT_THAT([&] { SaveFile(directory_.Path(), entries); },
                    testing::ThrowsMessage<FatalError>(HasSubstr("the disk is full")));
    }
    SaveTwoLevels();
    {
        // Room for the file's log and its index, and not for a copy of the whole file.
        const FileSizeLimit noRoomForTheCopy(32 * 1024);
        Reopen();
    }
    EXPECT_EQ(Store::GetInt("level"), 2);
    EXPECT_FALSE(fs::exists(File(".backup.partial")));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("the disk is full")));
}

/// A file that the game may read but not write is played from, and the player told until it can be written again.
TEST_F(StoreTest, AFileThatCannotBeWrittenIsPlayedFromAndRetried) {
    constexpr uid_t kOtherUser = 65534;
    const bool asRoot = geteuid() == 0;
    struct Case {
        const char* name;
        std::function<void()> forbid;
        std::function<void()> allow;
    };
    const Case cases[] = {
        {"read-only",
         [this] { fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); },
         [this] { fs::permissions(File(), fs::perms::owner_write, fs::perm_options::add); }},
        {"another user's", [this] { chown(File().c_str(), 0, 0); },
         [this] { chown(File().c_str(), kOtherUser, kOtherUser); }},
        {"with another user's log",
         [this] {
             directory_.Write("save.db-wal", "");
             chown(File("-wal").c_str(), 0, 0);
         },
         [this] { chown(File("-wal").c_str(), kOtherUser, kOtherUser); }},
    };
    for (const Case& forbidden : cases) {
        SCOPED_TRACE(forbidden.name);
        if (!asRoot && std::string_view(forbidden.name).find("another user") != std::string_view::npos) continue;
        SaveTwoLevels();
        if (asRoot) {
            // As the superuser, every file is writable: the game plays as somebody else.
            for (const auto& entry : fs::recursive_directory_iterator(directory_.Path()))
                chown(entry.path().c_str(), kOtherUser, kOtherUser);
            chown(directory_.Path().c_str(), kOtherUser, kOtherUser);
        }
        forbidden.forbid();
        const ScopeExit backToRoot([asRoot] {
            if (asRoot) seteuid(0);
        });
        if (asRoot) {
            ASSERT_EQ(seteuid(kOtherUser), 0);
        }

        Reopen();
        EXPECT_EQ(Store::GetInt("level"), 2);
        Store::SetInt("level", 3);
        RunFrames(2);
        EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::NotWritable);
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("cannot be saved")));

        if (asRoot) seteuid(0);
        forbidden.allow();
        if (asRoot) seteuid(kOtherUser);
        RunFrames();
        EXPECT_EQ(Store::CurrentTrouble(), Store::Trouble::None);
        Quit();
        EXPECT_EQ(ReadFile(File()).at("level"), Store::StoredValue(3));
        TakeLog(LogLevel::Warning);
    }
}

/// A log from an earlier moment of the same file, put back beside it by a tool that copies folders, holds old
/// versions of only the pages that it wrote then: read in, it would pair a wallet before a purchase with the car after.
TEST_F(StoreTest, ALogOlderThanItsFileIsNotReadIntoIt) {
    const auto play = [this](int money, const char* yacht) {
        Reopen();
        Store::SetInt("money", money);
        if (yacht) Store::SetString("yacht", yacht);
        RunFrames();
    };
    Reopen();
    Store::SetInt("money", 100);
    // Rows are added in the order of their keys, so the yacht's comes many rows after the wallet's, on another page.
    for (int i = 0; i < 500; ++i) Store::SetString(fmt::format("padding{}", i), std::string(50, 'x'));
    Store::SetString("yacht", "none");
    play(90, nullptr);
    fs::copy_file(File("-wal"), directory_.Path() / "stale-wal");
    play(40, "bought");
    Quit();
    ASSERT_FALSE(fs::exists(File("-wal")));

    fs::copy_file(directory_.Path() / "stale-wal", File("-wal"));
    Reopen();
    EXPECT_EQ(std::pair(Store::GetInt("money"), Store::GetString("yacht")), std::pair(40, std::string("bought")));
    Quit();
    EXPECT_EQ(ReadFile(File()).at("money"), Store::StoredValue(40));
    TakeLog(LogLevel::Warning);
}

TEST_F(StoreTest, AKilledGameLeavesOnlyWholeFrames) {
    constexpr int kGroupSize = 12;
    const auto key = [](int i) { return fmt::format("key{}", i); };
    const auto text = [](int version) { return std::to_string(version) + std::string(600, '.'); };  // Spans pages.
    RandomStream random(1);
    int version = 0;

    for (int round = 0; round < 200; ++round) {
        Quit();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (Reopen();; RunFrames()) {
                Store::SetInt("version", ++version);
                for (int i = 0; i < kGroupSize; ++i) Store::SetString(key(i), text(version));
            }
        }
        // Most kills land among the commits, and the rest while the file is being opened and copied.
        const auto logIsWritten = [&] {
            std::error_code missing;
            const auto size = fs::file_size(File("-wal"), missing);
            return !missing && size > 0;
        };
        while (round % 4 != 0 && !logIsWritten()) std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Reopen();
        ASSERT_GE(Store::GetInt("version"), version) << "round " << round;
        version = Store::GetInt("version");
        for (int i = 0; i < kGroupSize; ++i)
            ASSERT_EQ(Store::GetString(key(i), text(0)), text(version)) << "round " << round;
    }
    EXPECT_GT(version, 0);
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
}

/// A game killed while it makes its very first save must not leave a file without the table, which the next start
/// would take for another program's and set aside as damaged.
TEST_F(StoreTest, AGameKilledWhileMakingItsFirstSaveLeavesNothingDamaged) {
    RandomStream random(2);
    for (int round = 0; round < 60; ++round) {
        Quit();
        for (const auto& entry : fs::directory_iterator(directory_.Path())) fs::remove_all(entry.path());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (Reopen();; RunFrames()) Store::SetInt("round", round);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Reopen();
        ASSERT_THAT(TakeLog(LogLevel::Warning), IsEmpty()) << "round " << round;
        EXPECT_THAT(Store::GetInt("round", round), round);
    }
}

}  // namespace

/// A copy of the file made by opening it in the ordinary way takes the game's locks with it: a reader then thinks
/// itself alone, and on closing folds the log into the file and deletes it while the game still writes to it.
TEST_F(StoreTest, AnotherProgramReadingTheFileCutsNothingOff) {
    Quit();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Reopen();
        for (int version = 1;; ++version) {
            Store::SetInt("version", version);
            RunFrames();
        }
    }
    const auto stopChild = [&child] {
        if (child <= 0) return;
        kill(child, SIGKILL);
        waitpid(std::exchange(child, 0), nullptr, 0);
    };
    const ScopeExit stopChildOnFailure(stopChild);
    const auto storedVersion = [this] {
        int version = 0;
        try {
            Database(File(), false).ReadAll([&](std::string_view key, Store::StoredValue value) {
                if (key == "version") version = std::get<int>(value);
            });
        } catch (const DatabaseError&) {
            // Not made yet.
        }
        return version;
    };
    // Opening the file before the game has made it would make an empty one in its way.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(File("-wal")) || storedVersion() < 10) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game stores nothing";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const int seen = storedVersion();
    EXPECT_TRUE(fs::exists(File("-wal"))) << "the reader took the log away";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int later = storedVersion();
    EXPECT_GT(later, seen);
    stopChild();
    Reopen();
    EXPECT_GE(Store::GetInt("version"), later);
}
