// Every saved key the game keeps is outside input: a player (or a broken disk) can put anything
// there. Each key is walked through hostile values (integer limits, NaN and infinities, huge and
// garbage texts, the wrong kind of entry), and the game must start, play by itself and end
// normally. Under the sanitizer build any overflow or bad access aborts the run, which fails the
// test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/PrefsStore.h"
#include "template/SaveBox.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct PlayResult {
    int exitCode = -1;
    std::string err;
};

PlayResult Play(const fs::path& dataDir, int seconds) {
    const fs::path errFile = dataDir / "stderr.txt";
    std::vector<std::string> args{SCORVALE_EXECUTABLE, "--headless", "--autoplay", "--seconds", std::to_string(seconds),
                                  "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    PlayResult r;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    std::stringstream s;
    s << in.rdbuf();
    r.err = s.str();
    return r;
}

class HostileSavedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The keys the game really keeps: whatever a self-playing run leaves in its store.
        const fs::path dir = Fresh("discover");
        const PlayResult r = Play(dir, 30);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto store = Engine::PrefsStore::OpenFile(dir / "prefs.json");
        _keys = new Engine::PrefsEntries(store->Snapshot());
    }
    static void TearDownTestSuite() {
        delete _keys;
        _keys = nullptr;
    }
    static fs::path Fresh(const std::string& name) {
        const fs::path dir = fs::temp_directory_path() / ("scorvale-hostile-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

    // Plays with the given store and checks the run ended normally, with nothing but the game's
    // own warnings on the way.
    void PlayWith(const std::string& name, const Engine::PrefsEntries& entries) {
        const fs::path dir = Fresh(name);
        {
            std::ofstream(dir / "prefs.json") << Engine::PrefsStore::WriteText(entries);
        }
        const PlayResult r = Play(dir, 12);
        EXPECT_EQ(r.exitCode, 0) << name << "\n" << r.err;
        for (const char* sign : {"runtime error", "AddressSanitizer", "terminate called", "std::exception"})
            EXPECT_EQ(r.err.find(sign), std::string::npos) << name << ": " << sign << "\n" << r.err;
        // The saved record is back in range once the game has written it.
        auto after = Engine::PrefsStore::OpenFile(dir / "prefs.json");
        const auto level = after->GetInt("displayLevelIndex", 1);
        EXPECT_GE(level, 1) << name;
        EXPECT_LE(level, Kestrune::SaveBox::MAX_LEVEL + 1) << name;
        EXPECT_GE(after->GetInt("levelIndex", 0), 0) << name;
        after.reset();
        fs::remove_all(dir);
    }

    static Engine::PrefsEntries* _keys;
};

Engine::PrefsEntries* HostileSavedData::_keys = nullptr;

const std::vector<std::pair<std::string, Engine::PrefsValue>>& HostileValues() {
    static const std::vector<std::pair<std::string, Engine::PrefsValue>> values = {
        {"IntMin", std::numeric_limits<std::int32_t>::min()},
        {"IntMax", std::numeric_limits<std::int32_t>::max()},
        {"MinusOne", -1},
        {"NaN", std::numeric_limits<float>::quiet_NaN()},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"MinusInfinity", -std::numeric_limits<float>::infinity()},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"HugeString", std::string(1 << 20, '9')},
        {"EmptyString", std::string()},
        {"GarbageString", std::string("-2147483648 NaN |||\x01 1e39 ,,, \xEF\xBF\xBD")},
    };
    return values;
}

TEST_F(HostileSavedData, TheGameKeepsEnoughKeysToBeWorthTesting) {
    ASSERT_NE(_keys, nullptr);
    for (const char* key : {"levelIndex", "displayLevelIndex", "leadboardPlace", "enableSounds"})
        EXPECT_TRUE(_keys->count(key)) << key;
    EXPECT_GE(_keys->size(), 7u);
}

// Every key at once holding the same hostile value (of every kind, so also the wrong kind).
TEST_F(HostileSavedData, EveryKeyHoldingTheSameHostileValue) {
    ASSERT_NE(_keys, nullptr);
    for (const auto& [name, value] : HostileValues()) {
        Engine::PrefsEntries entries;
        for (const auto& [key, original] : *_keys) entries[key] = value;
        PlayWith("all-" + name, entries);
    }
}

// One key at a time at the integer limits, the others as the game left them, so that one key's
// fallback cannot hide another key's fault.
TEST_F(HostileSavedData, EachKeyAloneAtTheIntegerLimits) {
    ASSERT_NE(_keys, nullptr);
    for (const auto& [key, original] : *_keys) {
        for (const std::int32_t extreme : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
            Engine::PrefsEntries entries = *_keys;
            entries[key] = extreme;
            PlayWith(key + (extreme < 0 ? "-min" : "-max"), entries);
        }
    }
}

}  // namespace
