// The scorvale executable as a user meets it: what goes to stdout and stderr, exit codes, colour,
// and the saved player record across two runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <pwd.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/PrefsStore.h"

// Environment() walks this list to build what each spawned game gets to see.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the program could not be started or did not exit by itself, so a check
// for 0, 1 or 2 fails in those cases.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The current environment without NO_COLOR, plus `extra` ("NAME=value"); an extra "NAME=" alone
// takes NAME out instead.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    // Each extra must be non-empty, because its last character decides whether it adds or removes
    // a variable.
    std::vector<std::string> env;
    const auto dropped = [&](std::string_view entry) {
        // rfind from position 0 can match only at the front, so it serves as a starts-with test
        // here and in the checks below.
        if (entry.rfind("NO_COLOR=", 0) == 0) return true;
        // An extra such as "DISPLAY=" drops "DISPLAY=:0" but leaves "WAYLAND_DISPLAY=..." alone,
        // since the name has to stand at the very start of the entry.
        for (const std::string& x : extra)
            if (x.back() == '=' && entry.rfind(x, 0) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!dropped(*e)) env.emplace_back(*e);
    // The additions come after the filter, so with "NO_COLOR=1" the child sees this one entry and
    // none inherited from the tester's shell.
    for (const std::string& x : extra)
        if (x.back() != '=') env.push_back(x);
    return env;
}

// Builds the null-terminated pointer array that posix_spawn and execve expect. The pointers lead
// into the strings of `texts`, so the vector must outlive the array and must not be changed after
// this call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> p;
    for (auto& t : texts) p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

// Blocks until the child has ended and starts the wait again when a signal interrupts it. A child
// killed by a signal gives -1, which sets it apart from every real exit code.
int ExitCodeOf(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that does not exist reads as an empty string, so a missing output shows up as a failed
// text check. Binary mode keeps the bytes as they are, which the PNG and the saved-record
// comparisons need.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test its own temporary folder for captured output, saved data and linked assets, so
// no test sees the record of another.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters in place, so the pattern must
        // be a writable string that ends in them.
        std::string pattern = (fs::temp_directory_path() / "scorvale-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    // remove_all deletes a symbolic link and not its target, so the real assets linked by
    // AssetsWithout stay.
    void TearDown() override { fs::remove_all(_dir); }

    // stdout and stderr go to separate files: neither is a terminal.
    RunResult Run(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
        // The program path becomes argv[0]. It has to go in before Pointers(args), as an insert
        // can move the strings.
        args.insert(args.begin(), SCORVALE_EXECUTABLE);
        const fs::path out = _dir / "stdout";
        const fs::path err = _dir / "stderr";
        // The file actions take place in the child, so the test's own stdout and stderr stay
        // untouched. O_TRUNC empties the files when one test calls Run several times.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Kept in a named variable because envp only points into it.
        std::vector<std::string> envTexts = Environment(env);
        auto argv = Pointers(args);
        auto envp = Pointers(envTexts);
        pid_t pid = 0;
        RunResult r;
        // ExitCodeOf returns after the child has ended, so both files are complete when they are
        // read below.
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) r.exitCode = ExitCodeOf(pid);
        posix_spawn_file_actions_destroy(&actions);
        r.out = ReadAll(out);
        r.err = ReadAll(err);
        return r;
    }

    // Both streams on one pseudo-terminal, as in an interactive shell.
    RunResult RunOnTerminal(std::vector<std::string> args, const std::vector<std::string>& env) {
        args.insert(args.begin(), SCORVALE_EXECUTABLE);
        // All strings and arrays are built before the fork, which leaves the child with nothing to
        // do but execve, or _exit if that fails.
        std::vector<std::string> envTexts = Environment(env);
        auto argv = Pointers(args);
        auto envp = Pointers(envTexts);
        int master = -1;
        // The child gets the terminal as stdin, stdout and stderr at once. Its two output streams
        // therefore arrive mixed in `out`, and `err` stays empty.
        const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        RunResult r;
        if (pid < 0) return r;
        char buffer[4096];
        // The output is drained before the child is waited for. With the wait first, a child that
        // fills the terminal's buffer would block on its write and never exit.
        for (;;) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) {
                r.out.append(buffer, static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                break;  // EIO once the child closed its side
            }
        }
        ::close(master);
        r.exitCode = ExitCodeOf(pid);
        return r;
    }

    // Every call within a test names the same data folder, so a second run finds the record of the
    // first.
    std::vector<std::string> Headless(int frames) {
        return {"--headless", "--frames", std::to_string(frames), "--data-dir", (_dir / "data").string()};
    }

    fs::path _dir;
};

TEST_F(CommandLine, HelpAndVersionGoToStdoutAndExitZero) {
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: scorvale", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    EXPECT_EQ(help.err, "");

    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Compares the whole output, so an additional line on stdout would fail too.
    EXPECT_EQ(version.out, std::string("scorvale ") + SCORVALE_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

TEST_F(CommandLine, UsageErrorsExitTwoWithTheReasonOnStderr) {
    // Covers an option that is not known, an option without its value and a negative frame count.
    // Each has to print the reason first and the usage text as well, with nothing on stdout.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--wat"}, std::vector<std::string>{"--frames"},
                                                 std::vector<std::string>{"--frames", "-1"}}) {
        const RunResult r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_EQ(r.err.rfind("scorvale: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Usage: scorvale"), std::string::npos) << r.err;
    }
}

TEST_F(CommandLine, HeadlessRunLogsOnStderrWithLevelWordsAndNoColourOffATerminal) {
    const RunResult r = Run(Headless(120));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // The newline is part of the searched text, so the version must end the line.
    EXPECT_NE(r.err.find("info: Game Template v1.3.2\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    // Every line has to open with a level word, so a message that spilled onto a second line
    // without one would fail here.
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) {
        const bool worded = line.rfind("info: ", 0) == 0 || line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0;
        EXPECT_TRUE(worded) << line;
    }
}

// Why no pseudo-terminal can be opened here (a container without /dev/pts), or empty.
std::string NoTerminalReason() {
    // Opens a pseudo-terminal just to see whether it works and closes both ends again. The error
    // text is taken at once, before another call can change errno.
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return std::string("no pseudo-terminal can be opened: ") + std::strerror(errno);
    ::close(master);
    ::close(slave);
    return {};
}

TEST_F(CommandLine, TerminalShowsColoursUnlessNoColorIsSet) {
    // A machine without pseudo-terminals skips the test instead of failing it.
    if (const std::string reason = NoTerminalReason(); !reason.empty()) GTEST_SKIP() << reason;
    // Environment() strips an inherited NO_COLOR, so this run is coloured even when the tester's
    // shell turns colours off.
    const RunResult coloured = RunOnTerminal(Headless(2), {});
    EXPECT_EQ(coloured.exitCode, 0) << coloured.out;
    // Escape followed by "[" opens a terminal control sequence, the form in which colours are
    // sent.
    EXPECT_NE(coloured.out.find("\x1b["), std::string::npos) << coloured.out;

    const RunResult plain = RunOnTerminal(Headless(2), {"NO_COLOR=1"});
    EXPECT_EQ(plain.exitCode, 0) << plain.out;
    EXPECT_EQ(plain.out.find('\x1b'), std::string::npos) << plain.out;
    // The searched text ends before the line break, because a terminal turns "\n" into "\r\n" on
    // output. The escapes name the UTF-8 character U+25BA.
    EXPECT_NE(plain.out.find("info: [LevelLoader] \u25BA "), std::string::npos) << plain.out;
}

TEST_F(CommandLine, SavedPlayerRecordIsWrittenByOneRunAndReadBackByTheNext) {
    // Fatal on failure, since all that follows reads the file this run writes.
    ASSERT_EQ(Run(Headless(10)).exitCode, 0);
    const fs::path file = _dir / "data" / "prefs.json";
    {
        // The inner block closes the store before the second run. While a store is open on the
        // folder, the game runs without saving, as the second-instance test below shows.
        auto store = Engine::PrefsStore::OpenFile(file);
        // The record a fresh start writes. levelIndex 0 goes with displayLevelIndex 1, and the
        // values set below keep that distance with 4 and 5.
        const std::pair<const char*, int> defaults[] = {{"enableSounds", 1},      {"enableMusic", 1},
                                                        {"enableVibro", 1},       {"levelIndex", 0},
                                                        {"displayLevelIndex", 1}, {"leadboardPlace", 24},
                                                        {"upgradeTutorialComplete", 0}};
        for (const auto& [key, value] : defaults) {
            // HasKey tells a stored value from a fallback, and -99 is none of the expected values,
            // so a missing key cannot pass as a default.
            ASSERT_TRUE(store->HasKey(key)) << key;
            EXPECT_EQ(store->GetInt(key, -99), value) << key;
        }
        // What a finished level would have stored.
        store->SetInt("levelIndex", 4);
        store->SetInt("displayLevelIndex", 5);
        store->SetInt("enableMusic", 0);
        ASSERT_TRUE(store->Save());
    }
    // The second run loads the changed record and may save it again; the changed values must come
    // through both.
    ASSERT_EQ(Run(Headless(10)).exitCode, 0);
    auto store = Engine::PrefsStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("levelIndex", -99), 4);
    EXPECT_EQ(store->GetInt("displayLevelIndex", -99), 5);
    EXPECT_EQ(store->GetInt("enableMusic", -99), 0);
    // Was not touched above, so it must still hold the value from the first run.
    EXPECT_EQ(store->GetInt("leadboardPlace", -99), 24);
}

TEST_F(CommandLine, WithoutADisplayItSaysSoRunsHeadlessAndCanStillTakeAScreenshot) {
    // Names with nothing after "=" are taken out, so the test behaves the same on a desktop and on
    // a machine without a display.
    const std::vector<std::string> noDisplay{"DISPLAY=", "WAYLAND_DISPLAY="};
    const fs::path png = _dir / "shot.png";
    // --headless is left out on purpose of the case: the game has to fall back to it by itself.
    const RunResult r = Run({"--frames", "3", "--size", "207x448", "--screenshot", png.string(), "--data-dir",
                             (_dir / "data").string()},
                            noDisplay);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("info: No display found: running headless.\n"), std::string::npos) << r.err;
#ifdef SCORVALE_HAS_WINDOW
    const std::string file = ReadAll(png);
    // The header fields end at byte 24: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height. Fatal, because word(20) reads up to byte 23.
    ASSERT_GE(file.size(), 24u) << r.err;
    EXPECT_EQ(file.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const auto word = [&](std::size_t at) -> std::uint32_t {
        // PNG stores numbers with the highest byte first. 448 is stored as 00 00 01 C0 and builds
        // up as (1 << 8) | 0xC0. The cast to unsigned char matters: where char is signed, 0xC0
        // would widen to a negative number and set all the upper bits.
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(file[at + i]);
        return value;
    };
    EXPECT_EQ(word(16), 207u);  // the image header's width and height
    EXPECT_EQ(word(20), 448u);
#endif
}

// Without any home folder (HOME unset and no entry in the password database, as in many
// containers) the game says what is missing and exits 1 instead of aborting.
TEST_F(CommandLine, NoHomeFolderIsOneClearErrorAndExitOne) {
    // Any user id without a password entry would do; the check below skips the test if this one
    // has an entry.
    constexpr uid_t nobodyKnown = 61999;
    if (::getuid() != 0 || ::getpwuid(nobodyKnown) != nullptr)
        GTEST_SKIP() << "needs root to run as a user without a password entry";
    const fs::path err = _dir / "stderr";
    // mkdtemp makes the folder accessible to its owner only; this lets the user the child turns
    // into enter it as well.
    fs::permissions(_dir, fs::perms::all);
    // Forks by hand because Run has no step for changing the user between fork and exec.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Opened while the child is still root; the descriptor stays usable after the change of
        // user.
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ::dup2(fd, STDERR_FILENO);
        // The group goes first, since a process that has given up root may no longer change it.
        // Exit code 120 marks a failure here and 127 a failed exec, so neither is taken for the
        // expected 1.
        if (::setgid(nobodyKnown) != 0 || ::setuid(nobodyKnown) != 0) ::_exit(120);
        ::unsetenv("HOME");
        ::unsetenv("XDG_DATA_HOME");
        ::execl(SCORVALE_EXECUTABLE, SCORVALE_EXECUTABLE, "--headless", "--frames", "2", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    const int code = ExitCodeOf(pid);
    const std::string text = ReadAll(err);
    EXPECT_EQ(code, 1) << text;
    EXPECT_NE(text.find("error: Cannot find a folder for the saved game"), std::string::npos) << text;
    // The message must also name the option that gets the user out of this.
    EXPECT_NE(text.find("--data-dir"), std::string::npos) << text;
}

// A stop signal ends a headless run through the normal shutdown: exit 0 and a final save (the
// save replaces the file, so the file's inode changes).
TEST_F(CommandLine, StopSignalsEndAHeadlessRunThroughTheSavingShutdown) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // One folder per signal, such as data2 for SIGINT on Linux, so the wait below cannot find
        // the record of the earlier pass.
        const fs::path data = _dir / ("data" + std::to_string(signal));
        const fs::path file = data / "prefs.json";
        const fs::path err = _dir / "stderr";
        // A whole day of play (24 * 3600 s), so that the signal and not the time limit ends the
        // run.
        std::vector<std::string> args{SCORVALE_EXECUTABLE, "--headless", "--seconds", "86400", "--data-dir",
                                      data.string()};
        // Spawned here and not through Run, which would wait for the exit before a signal could be
        // sent.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> envTexts = Environment({});
        auto argv = Pointers(args);
        auto envp = Pointers(envTexts);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The start-up writes the record once; wait for it, then stop the run.
        struct stat before {};
        // Polls every 5 ms for up to 2000 rounds, about 10 s. The stat that succeeds also fills
        // `before` with the inode of the first save.
        for (int i = 0; i < 2000 && ::stat(file.c_str(), &before) != 0; ++i) ::usleep(5000);
        // Tells a found file from a wait that ran out.
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        ::usleep(50000);
        ::kill(pid, signal);
        // A process killed by the signal itself would give -1, so 0 shows that the game handled
        // the signal and left normally.
        EXPECT_EQ(ExitCodeOf(pid), 0) << ReadAll(err);
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_NE(before.st_ino, after.st_ino) << "no final save";
        EXPECT_NE(ReadAll(err).find(signal == SIGINT ? "Stopped by SIGINT" : "Stopped by SIGTERM"), std::string::npos);
    }
}

// A second game on the same data folder says so and leaves the first one's file alone.
TEST_F(CommandLine, ASecondInstanceOnTheDataFolderRunsWithoutSaving) {
    const fs::path file = _dir / "data" / "prefs.json";
    // The test process plays the first instance. `first` has to stay open until Run returns, or
    // the game would find the folder free.
    auto first = Engine::PrefsStore::OpenFile(file);
    first->SetInt("levelIndex", 7);
    ASSERT_TRUE(first->Save());
    const std::string saved = ReadAll(file);
    const RunResult r = Run(Headless(30));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("warning: Prefs: another instance of the game is using the data folder"), std::string::npos)
        << r.err;
    // Compares the raw bytes, so even a rewrite that only changed the layout of the file would be
    // noticed.
    EXPECT_EQ(ReadAll(file), saved);
}

// The self-playing run is reproducible under a seed, and the seed matters.
TEST_F(CommandLine, AutoplayDigestRepeatsForASeedAndDiffersForAnother) {
    // `run` only goes into the folder name: d1-1, d1-2 and d2-1. Every run thus starts without a
    // saved record, which could otherwise change the play under the same seed.
    auto digest = [&](int seed, int run) {
        const RunResult r = Run({"--headless", "--autoplay", "--seconds", "20", "--seed", std::to_string(seed),
                                 "--digest", "--data-dir", (_dir / ("d" + std::to_string(seed) + "-" + std::to_string(run))).string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out.rfind("digest ", 0), 0u) << r.out;
        // Exactly one line on stdout, so the string returned is the digest and nothing else.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        return r.out;
    };
    const std::string first = digest(1, 1);
    EXPECT_EQ(digest(1, 2), first);
    EXPECT_NE(digest(2, 1), first);
}

// A copy of the assets folder made of links, without the given files.
fs::path AssetsWithout(const fs::path& where, const std::vector<std::string>& missing) {
    // The links carry the entry's path as it stands, so this folder must be an absolute path for
    // them to resolve from elsewhere.
    const fs::path source = SCORVALE_ASSETS_DIR;
    // A folder is visited before its contents, so it exists by the time its files are linked.
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(where / relative);
            continue;
        }
        bool skip = false;
        // Matches the whole path relative to the assets folder. Only files can be left out this
        // way, as folders are handled above.
        for (const std::string& m : missing) skip = skip || relative == fs::path(m);
        if (!skip) fs::create_symlink(entry.path(), where / relative);
    }
    return where;
}

TEST_F(CommandLine, AHeadlessRunWhoseLevelCannotLoadFailsWithTheReason) {
    const fs::path assets = AssetsWithout(_dir / "assets", {"Scenes/Level1.json"});
    RunResult r = Run({"--headless", "--seconds", "30", "--assets", assets.string(), "--data-dir",
                       (_dir / "data").string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("error: The game cannot go on: scene 'Level1' could not be loaded"), std::string::npos)
        << r.err;

    // A broken scene file says why, and fails the same way.
    fs::remove(assets / "Scenes" / "Level1.json");
    // The array and the object are never closed, so the text is not valid JSON. The path must not
    // be a link at this point, or the write would go through to the real asset. The temporary
    // stream closes at the end of the statement, before the run starts.
    std::ofstream(assets / "Scenes" / "Level1.json") << "{\"kind\": \"scene\", \"objects\": [";
    r = Run({"--headless", "--seconds", "30", "--assets", assets.string(), "--data-dir", (_dir / "data").string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("The game cannot go on: scene 'Level1' could not be loaded"), std::string::npos) << r.err;
}

}  // namespace
