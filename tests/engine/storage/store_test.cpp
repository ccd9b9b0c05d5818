#include "engine/storage/store.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "engine/storage/save_file.h"
#include "tests/support/engine_test.h"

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

TEST_F(StoreTest, WithTheCopyDamagedTooBothAreKeptAndANewGameBegins) {
    SaveTwoLevels();
    directory_.Write("save.db", "first garbage");
    directory_.Write("save.db.backup", "other garbage");
    Reopen();
    EXPECT_EQ(Store::KeyCount(), 0u);
    EXPECT_TRUE(fs::exists(File(".damaged-1")) && fs::exists(File(".damaged-2")));
}

TEST_F(StoreTest, AFailedWriteIsReportedOnceAndRetried) {
    Reopen();
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit diskFull{0, normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &diskFull);
    Store::SetInt("car", 1);
    RunFrames(3);
    Store::SetInt("money", 2);
    RunFrames(3);
    setrlimit(RLIMIT_FSIZE, &normal);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("cannot be saved")));

    RunFrames();
    SaveEntries onDisk;
    Database(File(), false).ReadAll([&](std::string_view key, Store::StoredValue value) {
        onDisk.emplace(key, value);
    });
    EXPECT_EQ(onDisk, (SaveEntries{{"car", 1}, {"money", 2}}));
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
