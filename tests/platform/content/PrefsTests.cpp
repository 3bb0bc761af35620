/*
 * Exercises PrefsStore, a typed key-value store saved as JSON, and the static Prefs calls in front
 * of it. File tests work in a temporary folder: they open a store with OpenFile, set values, call
 * Save, then reopen the path or read its bytes to see what reached the disk. While one store owns
 * a path, a second one there can read but not save, so tests that save after reopening close the
 * earlier store first. Log messages are checked through a CaptureSink, which must exist before the
 * call whose messages it counts. Parsing rules and limits are tested on plain text through
 * ParseText, without a file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/CaptureSink.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// the same to the caller.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is closed on return, so the text is in the file before the test opens a store on it.
// Folders are not created here.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Compares bytes because == calls -0.0F and 0.0F equal, which would hide a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A fresh folder per test, removed afterwards.
class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "scorvale-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        _path = _dir / "prefs.json";
    }
    // Runs after the test body has returned and its local stores are destroyed, so no store is
    // still writing into the folder.
    void TearDown() override { fs::remove_all(_dir); }

    fs::path _dir;
    // Only named by SetUp, not created: a test that needs an existing file writes or saves one
    // itself.
    fs::path _path;
};

TEST_F(PrefsFile, ValuesSurviveSaveAndReopenBitExact) {
    // Values that a careless trip through decimal text would change: 0.1F and 1/3 have no exact
    // binary form, -0.0F can lose its sign, denorm_min can round to zero, and JSON has no number
    // for infinity.
    const float floats[] = {0.1F,
                            -0.0F,
                            1.0F / 3.0F,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity()};
    {
        auto store = PrefsStore::OpenFile(_path);
        store->SetInt("levelIndex", 12);
        store->SetInt("min", std::numeric_limits<std::int32_t>::min());
        // Mixes non-ASCII characters with a quote, a backslash and a newline, which JSON must
        // escape inside a string.
        store->SetString("name", "Zo\u00eb \"the\" \\ duelist\n\u2605");
        store->SetString("empty", "");
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            store->SetFloat("f" + std::to_string(i), floats[i]);
        }
        // Kept out of the array because a NaN has many bit patterns; only its being a NaN has to
        // survive, so isnan checks it below.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store->Save());
    }
    EXPECT_FALSE(fs::exists(fs::path(_path.string() + ".tmp")));
    auto store = PrefsStore::OpenFile(_path);
    EXPECT_EQ(store->GetInt("levelIndex"), 12);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetString("name"), "Zo\u00eb \"the\" \\ duelist\n\u2605");
    EXPECT_TRUE(store->HasKey("empty"));
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_TRUE(SameBits(store->GetFloat("f" + std::to_string(i)), floats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
}

TEST_F(PrefsFile, OnlySaveWritesAndDeletesAreSavedToo) {
    {
        auto store = PrefsStore::OpenFile(_path);
        store->SetInt("kept", 1);
        store->SetInt("dropped", 2);
        ASSERT_TRUE(store->Save());
        // This delete and the set after it stay in memory, as the store is destroyed without
        // another Save. The next block therefore still finds "dropped" and does not find
        // "unsaved".
        store->DeleteKey("dropped");
        store->SetInt("unsaved", 3);
    }
    {
        auto store = PrefsStore::OpenFile(_path);
        EXPECT_TRUE(store->HasKey("dropped"));
        EXPECT_FALSE(store->HasKey("unsaved"));
        store->DeleteKey("dropped");
        ASSERT_TRUE(store->Save());
    }
    auto store = PrefsStore::OpenFile(_path);
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("dropped"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("kept"));
}

// Getters do not convert: the int 5 is not read as 5.0F, and the text "7" is not parsed as a
// number. An entry of another type is answered like a missing key, with the caller's default.
TEST(PrefsStoreValues, GetterOfAnotherTypeGivesTheDefault) {
    PrefsStore store;
    store.SetInt("a", 5);
    store.SetFloat("b", 2.5F);
    store.SetString("c", "7");
    EXPECT_EQ(store.GetFloat("a", 1.25F), 1.25F);
    EXPECT_EQ(store.GetString("a", "d"), "d");
    EXPECT_EQ(store.GetInt("b", -1), -1);
    EXPECT_EQ(store.GetInt("c", -1), -1);
    EXPECT_EQ(store.GetFloat("missing", 9.0F), 9.0F);
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), "");
    // A set of another type replaces the value and its type.
    store.SetString("a", "now text");
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_EQ(store.GetString("a"), "now text");
    EXPECT_TRUE(store.Save());  // in memory: nothing to write
}

TEST(PrefsStoreValues, InvalidUtf8IsRepairedWhenSet) {
    CaptureSink capture;
    PrefsStore store;
    // The byte FF never occurs in valid UTF-8 and is replaced by U+FFFD, whose bytes are EF BF BD.
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    store.SetString("k",
                    "a\xff"
                    "b");
    EXPECT_EQ(store.GetString("k"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1U);
    PrefsEntries parsed;
    std::string error;
    PrefsEntries entries{{"k", std::string("a\xEF\xBF\xBD"
                                           "b")}};
    // Shows that repaired text can be loaded again. ParseText refuses a document holding a raw FF
    // byte, so storing it as given would make the saved file unreadable.
    EXPECT_TRUE(PrefsStore::ParseText(PrefsStore::WriteText(entries), parsed, error)) << error;
}

TEST_F(PrefsFile, CorruptFileIsKeptAsideAndLogged) {
    // Stops right after a key, so the document cannot be parsed at all and there are no single
    // entries to rescue.
    const std::string broken = "{\"version\":1,\"entries\":{\"coins\":";
    WriteFile(_path, broken);
    WriteFile(_path.string() + ".corrupt-1", "older evidence");
    CaptureSink capture;
    auto store = PrefsStore::OpenFile(_path);
    EXPECT_FALSE(store->HasKey("coins"));
    ASSERT_EQ(capture.Count(LogLevel::Error), 1U);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, _path.string()));
    // The copy takes number 2 because 1 is in use; earlier copies are not overwritten.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, ".corrupt-2"));
    // An unreadable file is moved aside, not copied, so nothing is left at the path until the next
    // save.
    EXPECT_FALSE(fs::exists(_path));
    EXPECT_EQ(ReadFile(_path.string() + ".corrupt-1"), "older evidence");
    EXPECT_EQ(ReadFile(_path.string() + ".corrupt-2"), broken);
    // The store goes on working and its next save starts a good file.
    store->SetInt("coins", 3);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(PrefsStore::OpenFile(_path)->GetInt("coins"), 3);
}

// One bad entry used to throw the whole file away (and the player's level with it).
TEST_F(PrefsFile, BadEntriesAreDroppedOneByOneAndTheOriginalIsKeptAsideOnce) {
    // The document is sound but two entries are not: "enableMusic" says string and holds a number,
    // and 99999999999 is above the int32 maximum of 2147483647. The other two must load.
    const std::string original = R"({"version":1,"entries":{
        "levelIndex":{"type":"int","value":4},
        "enableMusic":{"type":"string","value":5},
        "coins":{"type":"int","value":99999999999},
        "name":{"type":"string","value":"Ann"}}})";
    WriteFile(_path, original);
    {
        CaptureSink capture;
        auto store = PrefsStore::OpenFile(_path);
        EXPECT_EQ(store->GetInt("levelIndex", -1), 4);
        EXPECT_EQ(store->GetString("name"), "Ann");
        EXPECT_FALSE(store->HasKey("enableMusic"));
        EXPECT_FALSE(store->HasKey("coins"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 0U);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "dropped entry \"enableMusic\""));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "dropped entry \"coins\""));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, ".corrupt-1"));
        // Two warnings name the dropped entries and the third names the copy kept aside. Since the
        // rest loaded, nothing is logged as an error.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 3U);
        EXPECT_EQ(ReadFile(_path.string() + ".corrupt-1"), original);
        EXPECT_EQ(ReadFile(_path), original) << "the file stays until the next save";
        ASSERT_TRUE(store->Save());
        // The save replaces the main file with the good entries only; the copy must still hold the
        // original text, as the dropped values exist nowhere else.
        EXPECT_EQ(ReadFile(_path.string() + ".corrupt-1"), original);
    }
    CaptureSink capture;
    auto store = PrefsStore::OpenFile(_path);
    EXPECT_EQ(store->GetInt("levelIndex", -1), 4);
    // The saved file has no bad entries left, so opening it again drops nothing and makes no
    // second copy.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0U);
    EXPECT_FALSE(fs::exists(_path.string() + ".corrupt-2"));
}

TEST_F(PrefsFile, OnlyTheNewestFewCopiesAreKeptAside) {
    for (int n = 1; n <= 5; ++n) WriteFile(_path.string() + ".corrupt-" + std::to_string(n), std::to_string(n));
    WriteFile(_path, "not json");
    CaptureSink capture;
    // The returned store is dropped at once, since only what opening does to the folder matters
    // here.
    PrefsStore::OpenFile(_path);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, ".corrupt-6"));
    // Numbers go on from the highest, so the new copy is 6 and the oldest ones go. With a limit of
    // 3, for example, n > 3 holds for 4, 5 and 6, and copies 1 to 3 must be gone.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(fs::exists(_path.string() + ".corrupt-" + std::to_string(n)), n > 6 - PrefsStore::MAX_ASIDE_COPIES) << n;
    EXPECT_EQ(ReadFile(_path.string() + ".corrupt-6"), "not json");
}

TEST_F(PrefsFile, AFileOverTheSizeLimitIsRefusedWithoutReadingIt) {
    {
        // Creates an empty file, because resize_file works only on one that exists.
        std::ofstream out(_path, std::ios::binary);
    }
    // One byte over is the smallest size that must be refused.
    fs::resize_file(_path, PrefsStore::Limits{}.maxBytes + 1);  // sparse: no disk used
    CaptureSink capture;
    auto store = PrefsStore::OpenFile(_path);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "more than the limit of " + std::to_string(PrefsStore::Limits{}.maxBytes)));
    EXPECT_FALSE(fs::exists(_path));
}

// Two instances on one data folder used to write the same temporary file and truncate each
// other's saves; now the second one says so and does not write at all.
TEST_F(PrefsFile, ASecondStoreOnTheFolderRunsWithoutSaving) {
    auto first = PrefsStore::OpenFile(_path);
    first->SetInt("coins", 1);
    ASSERT_TRUE(first->Save());
    // Ownership lasts as long as the store object, so first keeps it through the whole inner
    // block.
    EXPECT_TRUE(first->OwnsFolder());
    {
        CaptureSink capture;
        auto second = PrefsStore::OpenFile(_path);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "another instance of the game is using the data folder"));
        EXPECT_FALSE(second->OwnsFolder());
        EXPECT_EQ(second->GetInt("coins"), 1) << "it still reads what is saved";
        second->SetInt("coins", 2);
        EXPECT_FALSE(second->Save());
        EXPECT_FALSE(second->Save());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1U) << "said once";
    }
    // Ownership goes by file path, not by directory: first still holds prefs.json, yet a store on
    // other.json beside it gets its own.
    EXPECT_EQ(PrefsStore::OpenFile(_dir / "other.json")->OwnsFolder(), true);
    // The second store has come and gone by now; its destruction must not have taken ownership
    // away from first.
    first->SetInt("coins", 3);
    ASSERT_TRUE(first->Save());
    // Gives up ownership. Without this the third store would be refused just as the second was.
    first.reset();
    auto third = PrefsStore::OpenFile(_path);
    EXPECT_TRUE(third->OwnsFolder());
    EXPECT_EQ(third->GetInt("coins"), 3);
}

TEST_F(PrefsFile, AnotherProcessNeverSeesAnEmptyOrPartialFile) {
    auto store = PrefsStore::OpenFile(_path);
    // Makes the file long, so that a reader has a real chance of catching a write halfway if saves
    // were done in place.
    store->SetString("pad", std::string(20000, 'x'));
    store->SetInt("n", -1);
    // Must come before the fork, so that the reader finds a complete file on its first read.
    ASSERT_TRUE(store->Save());
    // The child leaves through _exit, which skips destructors and the rest of the test run;
    // otherwise it would run TearDown and delete the folder the parent is using. Its exit code
    // carries the result: 2 means it owned the path or could save, 3 means a read was not whole, 0
    // means all went well.
    const pid_t reader = ::fork();
    if (reader == 0) {
        // The other instance: it cannot save, and every read of the file parses.
        auto other = PrefsStore::OpenFile(_path);
        if (other->OwnsFolder() || other->Save()) ::_exit(2);
        for (int i = 0; i < 300; ++i) {
            PrefsEntries entries;
            std::string error;
            // Two entries are expected, "pad" and "n", so a file that parses but has lost one of
            // them fails too.
            if (!PrefsStore::ParseText(ReadFile(_path), entries, error) || entries.size() != 2) ::_exit(3);
        }
        ::_exit(0);
    }
    ASSERT_GT(reader, 0);
    for (int i = 0; i < 80; ++i) {
        store->SetInt("n", i);
        ASSERT_TRUE(store->Save());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    // WIFEXITED comes first because the exit code has a meaning only if the child ended by itself
    // and not by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (const auto& entry : fs::directory_iterator(_dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PrefsFile, LeftoverTemporaryFilesAreRemovedWhenTheStoreOpens) {
    WriteFile(_path.string() + ".tmp-a1B2c3", "{\"version\":1,");
    WriteFile(_path.string() + ".tmp", "{");
    // Does not begin with the store's file name, so the clean-up must leave it alone although it
    // contains ".tmp-" as well.
    WriteFile(_dir / "unrelated.tmp-x", "kept");
    auto store = PrefsStore::OpenFile(_path);
    EXPECT_FALSE(fs::exists(_path.string() + ".tmp-a1B2c3"));
    EXPECT_FALSE(fs::exists(_path.string() + ".tmp"));
    EXPECT_TRUE(fs::exists(_dir / "unrelated.tmp-x"));
}

TEST_F(PrefsFile, SaveInterruptedBeforeTheRenameLosesNothing) {
    {
        auto store = PrefsStore::OpenFile(_path);
        store->SetInt("coins", 250);
        ASSERT_TRUE(store->Save());
    }
    const std::string good = ReadFile(_path);
    // What a crash between writing the temporary file and renaming it leaves behind.
    WriteFile(_path.string() + ".tmp", "{\"version\":1,\"entries\":{\"coins\":{\"ty");
    CaptureSink capture;
    auto store = PrefsStore::OpenFile(_path);
    EXPECT_EQ(store->GetInt("coins"), 250);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0U);
    // Opening must neither take up the half-written temporary file nor rewrite the good one.
    EXPECT_EQ(ReadFile(_path), good);
    store->SetInt("coins", 260);
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(fs::exists(_path.string() + ".tmp"));
    EXPECT_EQ(PrefsStore::OpenFile(_path)->GetInt("coins"), 260);
}

TEST_F(PrefsFile, FailedSaveReportsAndKeepsValues) {
    WriteFile(_dir / "blocker", "a file where a folder should be");
    // The parent of this path is a regular file, so the folder cannot be made and every save has
    // to fail. Opening still gives a usable store.
    auto store = PrefsStore::OpenFile(_dir / "blocker" / "prefs.json");
    store->SetInt("coins", 5);
    // Created after opening, so the message found below can only come from Save.
    CaptureSink capture;
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "prefs.json"));
    EXPECT_EQ(store->GetInt("coins"), 5);
}

TEST_F(PrefsFile, MissingFileIsAnEmptyStoreWithoutError) {
    CaptureSink capture;
    auto store = PrefsStore::OpenFile(_dir / "sub" / "prefs.json");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0U);
    store->SetString("s", "x");
    ASSERT_TRUE(store->Save());  // creates the folder
    EXPECT_EQ(PrefsStore::OpenFile(_dir / "sub" / "prefs.json")->GetString("s"), "x");
}

// Saving off the caller's thread: the same file, written later by the store's writer.
class PrefsWriteBehind : public PrefsFile {
protected:
    // Write-behind is switched on after OpenFile has returned. From then on a true Save means the
    // state was handed over, and Flush tells whether it reached the disk.
    std::unique_ptr<PrefsStore> Open(const fs::path& path) {
        auto store = PrefsStore::OpenFile(path);
        store->SetWriteBehind(true);
        return store;
    }
    // Parses the file directly instead of opening a store, so it takes no ownership, moves nothing
    // aside and can run on another thread while the store writes. An unreadable file, a missing
    // key and another type all give -1, so callers save only values of 0 or more under the key.
    static std::int32_t SavedInt(const fs::path& path, const std::string& key) {
        PrefsEntries entries;
        std::string error;
        if (!PrefsStore::ParseText(ReadFile(path), entries, error)) return -1;
        const auto it = entries.find(key);
        return it != entries.end() && std::holds_alternative<std::int32_t>(it->second) ? std::get<std::int32_t>(it->second)
                                                                                         : -1;
    }
};

// A burst of saves ends as the newest state, and a reader of the file never sees the count go
// back: an older copy is never written after a newer one.
TEST_F(PrefsWriteBehind, TheNewestStateWinsAcrossABurstOfSaves) {
    auto store = Open(_path);
    store->SetString("pad", std::string(50000, 'x'));  // a write takes a while
    store->SetInt("n", 0);
    ASSERT_TRUE(store->Save());
    // Waits until n = 0 is on disk before the reader starts, so -1 can no longer mean a file not
    // yet written.
    ASSERT_TRUE(store->Flush());
    std::atomic<bool> done{false};
    std::atomic<int> wentBack{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        std::int32_t last = 0;
        // The check comes last, so at least one read takes place even if all saves finish before
        // this thread gets going.
        do {
            const std::int32_t n = SavedInt(_path, "n");
            if (n < last) ++wentBack;  // -1 (an unreadable file) counts too
            // Keeps the highest count seen: after reads of 5, 9 and 7, last is 9 and wentBack is
            // 1. Skipped numbers are fine, as the reader need not see each save.
            last = std::max(last, n);
            ++reads;
        } while (!done);
    });
    for (std::int32_t i = 1; i <= 400; ++i) {
        store->SetInt("n", i);
        ASSERT_TRUE(store->Save());
    }
    // Set after the last Save, so Flush must not write it: Flush waits for states already handed
    // over and takes no new one.
    store->SetString("after", "not saved");
    EXPECT_TRUE(store->Flush());
    done = true;
    reader.join();
    EXPECT_EQ(wentBack, 0);
    EXPECT_GT(reads, 0);
    // Takes the unsaved key out of memory again, so the snapshot equals the last saved state and
    // can be compared with the file byte for byte.
    store->DeleteKey("after");
    EXPECT_EQ(ReadFile(_path), PrefsStore::WriteText(store->Snapshot())) << "exactly the state of the last Save";
    // Turning the mode off waits for the writer as well.
    store->SetInt("n", 401);
    ASSERT_TRUE(store->Save());
    store->SetWriteBehind(false);
    EXPECT_EQ(SavedInt(_path, "n"), 401);
    for (const auto& entry : fs::directory_iterator(_dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// What is saved is the state at the call, and a store destroyed at once still writes it.
TEST_F(PrefsWriteBehind, AStoreDestroyedRightAfterSaveLeavesTheSavedStateOnDisk) {
    for (int round = 1; round <= 20; ++round) {
        {
            auto store = Open(_path);
            // Each round finds what the previous one saved: round 1 has no file and gets the
            // default -1, round 3 gets 20.
            EXPECT_EQ(store->GetInt("coins", -1), round == 1 ? -1 : (round - 1) * 10);
            // The letter changes with the round, from b in round 1 to u in round 20, so text left
            // over from an earlier round cannot pass as the new one.
            store->SetString("pad", std::string(20000, static_cast<char>('a' + round % 26)));
            store->SetInt("coins", round * 10);
            ASSERT_TRUE(store->Save());
            store->SetInt("coins", -5);  // after the save: not kept
        }
        // The inner store has just been destroyed with no Flush, so its destructor must have
        // finished the write. This one goes at the end of the round, leaving the path free for the
        // next owner.
        auto again = PrefsStore::OpenFile(_path);
        ASSERT_EQ(again->GetInt("coins"), round * 10) << round;
        ASSERT_EQ(again->GetString("pad"), std::string(20000, static_cast<char>('a' + round % 26)));
    }
}

// A file where the data folder should be: the write fails on the writer, is logged with the
// same message as a save on the caller's thread, Flush says so, and the next save after the
// folder is back succeeds.
TEST_F(PrefsWriteBehind, AFailedWriteIsReportedByFlushAndRetriedByTheNextSave) {
    const fs::path folder = _dir / "data";
    auto store = Open(folder / "prefs.json");
    store->SetInt("coins", 7);
    // Clears the name whether or not opening created the folder, so that a plain file can take its
    // place and block the write.
    fs::remove_all(folder);
    WriteFile(folder, "a file where the folder should be");
    {
        CaptureSink capture;
        EXPECT_TRUE(store->Save()) << "handed to the writer";
        EXPECT_FALSE(store->Flush());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Prefs: could not save '" + (folder / "prefs.json").string() + "'"));
        // A failed write is remembered: later calls go on returning false until a newer save
        // succeeds, even with nothing waiting.
        EXPECT_FALSE(store->Flush()) << "still not on disk";
        EXPECT_EQ(store->GetInt("coins"), 7);
    }
    fs::remove(folder);
    store->SetInt("coins", 8);
    ASSERT_TRUE(store->Save());
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(SavedInt(folder / "prefs.json", "coins"), 8);
}

TEST_F(PrefsWriteBehind, AStoreThatDoesNotOwnItsFolderRefusesAtOnce) {
    auto first = PrefsStore::OpenFile(_path);
    first->SetInt("coins", 1);
    ASSERT_TRUE(first->Save());
    const std::string saved = ReadFile(_path);
    CaptureSink capture;
    auto second = Open(_path);
    second->SetInt("coins", 2);
    // Refused in the call itself, unlike a failed write, which only Flush reports, because
    // ownership is known without touching the disk.
    EXPECT_FALSE(second->Save());
    EXPECT_FALSE(second->Flush());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1U);
    // Destroying a store waits for pending writes, and a store without ownership must have none,
    // so the file stays as first saved it.
    second.reset();
    EXPECT_EQ(ReadFile(_path), saved);
}

TEST(PrefsText, ReadsTheDocumentedFormat) {
    PrefsEntries entries;
    std::string error;
    // A whole number is accepted for a float, as "g" shows, and an infinity is written as a string
    // because JSON numbers cannot express it.
    ASSERT_TRUE(PrefsStore::ParseText(R"({"version":1,"entries":{
        "i":{"type":"int","value":-7},
        "f":{"type":"float","value":0.5},
        "g":{"type":"float","value":3},
        "s":{"type":"string","value":"t"},
        "n":{"type":"float","value":"-Infinity"}}})",
                                      entries, error))
        << error;
    EXPECT_EQ(std::get<std::int32_t>(entries.at("i")), -7);
    EXPECT_EQ(std::get<float>(entries.at("f")), 0.5F);
    EXPECT_EQ(std::get<float>(entries.at("g")), 3.0F);
    EXPECT_EQ(std::get<std::string>(entries.at("s")), "t");
    EXPECT_EQ(std::get<float>(entries.at("n")), -std::numeric_limits<float>::infinity());
}

class PrefsTextRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(PrefsTextRejects, WithAReasonAndNoEntries) {
    // Starts with an entry to show that a failed parse empties the output, so a caller cannot
    // mistake old entries for loaded ones.
    PrefsEntries entries{{"stale", 1}};
    std::string error;
    EXPECT_FALSE(PrefsStore::ParseText(GetParam(), entries, error));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(error.empty());
}

// Faults in the document as a whole: broken JSON, a wrong top-level type, a missing or unsupported
// version, entries missing or not an object, and very deep nesting. A byte that is not UTF-8
// belongs here too, although it sits inside a single entry.
INSTANTIATE_TEST_SUITE_P(
    Table, PrefsTextRejects,
    ::testing::Values("", "{not json", "[]", "{\"entries\":{}}", "{\"version\":2,\"entries\":{}}",
                      "{\"version\":1.5,\"entries\":{}}", "{\"version\":1}", "{\"version\":1,\"entries\":[]}",
                      "{\"version\":1,\"entries\":{\"a\":{\"type\":\"string\",\"value\":\"\xff\"}}}",
                      "{\"version\":1,\"entries\":{\"a\":{\"type\":\"string\",\"value\":\"\0\"}}}",
                      "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
                      "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"));

// One bad entry no longer costs the others: it is dropped and named.
class PrefsTextDrops : public ::testing::TestWithParam<const char*> {};

TEST_P(PrefsTextDrops, TheBadEntryAndKeepsTheGoodOnes) {
    // The bad value goes between two good entries, so the parser has to carry on past it to reach
    // "later".
    const std::string text = std::string(R"({"version":1,"entries":{"good":{"type":"int","value":4},"a":)") +
                             GetParam() + R"(,"later":{"type":"string","value":"kept"}}})";
    PrefsEntries entries;
    std::string error;
    std::vector<std::string> dropped;
    ASSERT_TRUE(PrefsStore::ParseText(text, entries, error, &dropped)) << error;
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(std::get<std::int32_t>(entries.at("good")), 4);
    EXPECT_EQ(std::get<std::string>(entries.at("later")), "kept");
    ASSERT_EQ(dropped.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the message begins by
    // naming the entry.
    EXPECT_EQ(dropped[0].rfind("entry \"a\": ", 0), 0u) << dropped[0];
}

// Values are neither rounded nor converted: 2147483648 is one above the int32 maximum, 1.5 is not
// cut to 1, and 1e300 is too large for a float. A float given as the text "1.5" is dropped,
// although "-Infinity" is accepted.
INSTANTIATE_TEST_SUITE_P(Table, PrefsTextDrops,
                         ::testing::Values(R"({"type":"int","value":2147483648})", R"({"type":"int","value":1.5})",
                                           R"({"type":"int","value":"7"})", R"({"type":"float","value":1e300})",
                                           R"({"type":"float","value":"1.5"})", R"({"type":"string","value":5})",
                                           R"({"type":"bool","value":true})", R"({"value":1})", "5", "null",
                                           R"({"type":"int"})", R"({"type":7,"value":1})"));

TEST(PrefsText, CapsAreClearErrors) {
    PrefsEntries entries;
    std::string error;
    PrefsStore::Limits limits;
    limits.maxEntries = 2;
    const std::string three =
        R"({"version":1,"entries":{"a":{"type":"int","value":1},"b":{"type":"int","value":1},"c":{"type":"int","value":1}}})";
    EXPECT_FALSE(PrefsStore::ParseText(three, entries, error, nullptr, limits));
    EXPECT_NE(error.find("3 entries, more than the limit of 2"), std::string::npos) << error;
    // Back to the defaults, so that only the byte limit can refuse the same text this time.
    limits = {};
    limits.maxBytes = 10;
    EXPECT_FALSE(PrefsStore::ParseText(three, entries, error, nullptr, limits));
    EXPECT_NE(error.find("more than the limit of 10"), std::string::npos) << error;
    // Brackets inside strings do not count as nesting.
    limits = {};
    // The escaped quote matters as well: a scan that took it for the end of the string would count
    // the brackets after it.
    EXPECT_TRUE(PrefsStore::ParseText(R"({"version":1,"entries":{"[[[[[[[[[[{{{{{{":{"type":"string","value":"]]]]\"[[[[[[[[[["}}})",
                                      entries, error, nullptr, limits))
        << error;
    EXPECT_EQ(entries.size(), 1u);
}

TEST(PrefsFacade, ForwardsToTheCurrentStore) {
    PrefsStore mine;
    Prefs::SetCurrent(&mine);
    Prefs::SetInt("k", 4);
    EXPECT_EQ(mine.GetInt("k"), 4);
    EXPECT_TRUE(Prefs::HasKey("k"));
    // Brings back the built-in store. It has to happen before mine goes out of scope, because
    // SetCurrent was given only a pointer to this local object.
    Prefs::SetCurrent(nullptr);
    EXPECT_NE(&Prefs::Current(), &mine);
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::SetFloat("f", 1.5F);  // the default store answers without any set-up
    EXPECT_EQ(Prefs::GetFloat("f"), 1.5F);
    // The default store outlives this test, so its values are cleared for whatever uses it next in
    // the process.
    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::Save());
}

// Sets or unsets environment variables for one test.
class EnvScope {
public:
    EnvScope(const char* name, std::optional<std::string> value) : _name(name) {
        // Copies the old value before Apply changes the variable, since the pointer from getenv
        // may not stay valid after setenv or unsetenv.
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        Apply(value);
    }
    // A variable that was not set before is unset again, not left blank, because _old is then
    // nullopt.
    ~EnvScope() { Apply(_old); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(_name, value->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    // Not a copy: the name must outlive the scope object, as the string literals used here do.
    const char* _name;
    std::optional<std::string> _old;
};

struct XdgCase {
    // nullopt means the variable is unset, which is a different case from being set to an empty
    // value.
    std::optional<std::string> dataHome;
    const char* expected;
};

class DataDir : public ::testing::TestWithParam<XdgCase> {};

TEST_P(DataDir, FollowsXdgRules) {
    // Fixes HOME so that the expected paths do not depend on the machine. Both scopes restore
    // their variables when the test ends.
    const EnvScope home("HOME", "/home/player");
    const EnvScope data("XDG_DATA_HOME", GetParam().dataHome);
    EXPECT_EQ(Prefs::DefaultDataDir(), fs::path(GetParam().expected));
}

// Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all fall back to
// .local/share under HOME.
INSTANTIATE_TEST_SUITE_P(Table, DataDir,
                         ::testing::Values(XdgCase{std::nullopt, "/home/player/.local/share/scorvale"},
                                           XdgCase{"", "/home/player/.local/share/scorvale"},
                                           XdgCase{"relative/data", "/home/player/.local/share/scorvale"},
                                           XdgCase{"/srv/data", "/srv/data/scorvale"}));

}  // namespace
