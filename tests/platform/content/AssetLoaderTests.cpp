/*
 * Tests asynchronous asset loading: a request returns a handle at once, a later frame completes
 * it, and releases count the references down until the asset is unloaded. Each test works in its
 * own temporary folder, set as the root of Resources, and moves the loader forward by running
 * frames by hand. Requests go either straight to the loader or through AssetReference. The tests
 * at the end await a handle in a task instead of giving it a callback.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/AssetLoader.h"
#include "platform/content/AssetReference.h"
#include "platform/audio/AudioSource.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace Engine;

namespace {

// A private assets folder with a clip "Audio/beep" (0.1 s at 1000 Hz) and a template "Props/Crate".
class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart, and the counter does
        // the same for the tests within one process. No test can find files left by another.
        static int counter = 0;
        _root = std::filesystem::temp_directory_path() /
                ("scorvale-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_root / "Audio");
        Resources::SetRoot(_root);
        WriteBeep("Audio/beep");
        WriteFile("Props/Crate.json", R"({"kind":"template","root":{"name":"Crate","position":[1,2,3]}})");
    }
    void TearDown() override {
        // The root is static and would otherwise still point at the folder deleted below. The
        // error code overload keeps a failed clean-up from throwing out of the teardown.
        Resources::SetRoot("assets");
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    void WriteFile(const std::string& relative, const std::string& bytes) {
        const auto file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before the method returns and can be loaded straight away.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Writes 100 mono 16-bit samples at 1000 Hz, which is 0.1 s. Each sample of 8192 decodes to
    // 8192 / 32768 = 0.25, the value the first test looks for.
    void WriteBeep(const std::string& key) {
        std::string b = "RIFF";
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            b.push_back(static_cast<char>(v));
            b.push_back(static_cast<char>(v >> 8));
        };
        // 36 header bytes follow this field, and 100 samples of two bytes make 200. The data size
        // and the loop count below have to change together with it.
        u32(36 + 200);
        b += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(1000);
        u32(2000);
        u16(2);
        u16(16);
        b += "data";
        u32(200);
        for (int i = 0; i < 100; ++i) u16(8192);
        WriteFile(key + ".wav", b);
    }
    bool LoggedError(const std::string& text) const { return log.Contains(LogLevel::Error, text); }

    std::filesystem::path _root;
    CaptureSink log;
    Runtime runtime;
    // Bound while the fixture is constructed, so runtime has to be declared above it. SetUp
    // changes the root only afterwards, when the loader has already been obtained.
    AssetLoader& loader = AssetLoader::Of(runtime);
};

TEST_F(AssetLoaderTest, CompletesOnTheMainThreadInALaterFrame) {
    int calls = 0;
    AssetHandle handle = AssetReference("Audio/beep").LoadAssetAsync();
    handle.Completed([&](const AssetHandle& h) {
        ++calls;
        EXPECT_TRUE(h.Succeeded());
    });
    // No frame has run yet, so the request must still be pending, however quickly the file itself
    // could be read. This gives the caller time to attach its callback.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AssetStatus::Loading);
    EXPECT_EQ(handle.Result<AudioClip>(), nullptr);
    runtime.RunFrames(1);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(handle.Succeeded());
    AudioClip* clip = handle.Result<AudioClip>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->Frequency(), 1000);
    EXPECT_NEAR(clip->Length(), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(clip->Samples()[0], 0.25f);
    // A callback added after completion runs at once; nothing runs twice.
    handle.Completed([&](const AssetHandle&) { ++calls; });
    // Further frames would expose a callback that is called again. The count stays at 2, one call
    // for each callback.
    runtime.RunFrames(3);
    EXPECT_EQ(calls, 2);
}

// A request made during the update of a frame still waits for the next frame.
TEST_F(AssetLoaderTest, ARequestMadeInAFrameCompletesInTheNext) {
    struct Requester : Component {
        AssetHandle handle;
        std::uint64_t askedIn = 0;
        std::uint64_t doneIn = 0;
        void Update() override {
            // Makes a single request: once the handle is valid, later frames leave askedIn as it
            // was.
            if (handle.IsValid()) return;
            askedIn = Time::FrameCount();
            handle = AssetLoader::Current().LoadAsync("Audio/beep");
            handle.Completed([this](const AssetHandle&) { doneIn = Time::FrameCount(); });
        }
    };
    auto* r = SceneObject::Create("Requester")->AddComponent<Requester>();
    runtime.RunFrames(3);
    // 0 means the callback never ran, which is worth telling apart from a completion in the wrong
    // frame.
    ASSERT_NE(r->doneIn, 0u);
    EXPECT_EQ(r->doneIn, r->askedIn + 1);
}

TEST_F(AssetLoaderTest, TwoRequestsShareOneLoadAndOneAsset) {
    AssetHandle first = loader.LoadAsync("Audio/beep");
    AssetHandle second = loader.LoadAsync("Audio/beep");
    // References are counted per request and from the moment it is made, so there are two before
    // anything has been loaded.
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 2);
    runtime.RunFrames(1);
    ASSERT_NE(first.Result<AudioClip>(), nullptr);
    EXPECT_EQ(first.Result<AudioClip>(), second.Result<AudioClip>());
    EXPECT_EQ(loader.LoadsPerformed(), 1);
    // A later request is served from the loaded asset.
    AssetHandle third = loader.LoadAsync("Audio/beep");
    runtime.RunFrames(1);
    EXPECT_EQ(third.Result<AudioClip>(), first.Result<AudioClip>());
    EXPECT_EQ(loader.LoadsPerformed(), 1);
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 3);
}

TEST_F(AssetLoaderTest, TheAssetLivesUntilTheLastReleaseAndSourcesThenStop) {
    AssetHandle first = loader.LoadAsync("Audio/beep");
    AssetHandle second = loader.LoadAsync("Audio/beep");
    runtime.RunFrames(1);
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(first.Result<AudioClip>());
    source->SetLoop(true);
    source->Play();
    // Releasing one handle empties that handle alone. The second still holds a reference, so the
    // clip stays loaded and the source keeps playing.
    EXPECT_TRUE(first.Release());
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result<AudioClip>(), nullptr);
    EXPECT_TRUE(loader.IsLoaded("Audio/beep"));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(second.Release());
    EXPECT_FALSE(loader.IsLoaded("Audio/beep"));
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 0);
    // The last release destroys the clip, which stops the source at once, even though it loops and
    // no frame has run since.
    EXPECT_FALSE(source->IsPlaying());
    // Loading again reads the file again.
    AssetHandle again = loader.LoadAsync("Audio/beep");
    runtime.RunFrames(1);
    EXPECT_NE(again.Result<AudioClip>(), nullptr);
    EXPECT_EQ(loader.LoadsPerformed(), 2);
}

TEST_F(AssetLoaderTest, ADoubleReleaseIsAnErrorLineNotACrash) {
    AssetHandle handle = loader.LoadAsync("Audio/beep");
    // Copying a handle adds no reference: both copies stand for one request. A release through
    // either uses it up, and the other copy is then refused with an error line that names the key.
    AssetHandle copy = handle;
    runtime.RunFrames(1);
    EXPECT_TRUE(handle.Release());
    EXPECT_FALSE(copy.Release());
    EXPECT_TRUE(LoggedError("the handle of \"Audio/beep\" was already released"));
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 0);
    EXPECT_FALSE(AssetHandle().Release());
    EXPECT_TRUE(LoggedError("release of an empty asset handle"));
}

TEST_F(AssetLoaderTest, ReleasingAPendingRequestCancelsIt) {
    bool called = false;
    AssetHandle handle = loader.LoadAsync("Audio/beep");
    handle.Completed([&](const AssetHandle&) { called = true; });
    // Released before any frame has run, so the callback is dropped and the load is never
    // performed: LoadsPerformed stays at 0.
    handle.Release();
    runtime.RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(loader.LoadsPerformed(), 0);
    EXPECT_FALSE(loader.IsLoaded("Audio/beep"));
}

// A failed load is reported once, fails every request that waited for it, and is not kept.
TEST_F(AssetLoaderTest, AMissingAssetFailsWithAnErrorAndIsTriedAgainLater) {
    AssetHandle a = loader.LoadAsync("Audio/ghost");
    AssetHandle b = loader.LoadAsync("Audio/ghost");
    int failures = 0;
    // The list holds copies of a and b, yet the callbacks still arrive, because a copy refers to
    // the same request as its original.
    for (const AssetHandle& h : {a, b})
        h.Completed([&](const AssetHandle& done) { failures += done.Status() == AssetStatus::Failed; });
    runtime.RunFrames(1);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(a.Result<AudioClip>(), nullptr);
    EXPECT_NE(a.Error().find("asset \"Audio/ghost\" not found"), std::string::npos) << a.Error();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(loader.ReferenceCount("Audio/ghost"), 0);
    EXPECT_TRUE(a.Release());  // releasing a failed handle once is fine
    // The file appears only now. If the earlier failure had been remembered, c would fail as well.
    WriteBeep("Audio/ghost");
    AssetHandle c = loader.LoadAsync("Audio/ghost");
    runtime.RunFrames(1);
    EXPECT_TRUE(c.Succeeded());
}

struct BadKey {
    const char* name;
    const char* key;
    const char* error;
};

class AssetLoaderBadKeys : public AssetLoaderTest, public ::testing::WithParamInterface<BadKey> {};

TEST_P(AssetLoaderBadKeys, FailWithAnErrorInALaterFrame) {
    AssetHandle h = loader.LoadAsync(GetParam().key);
    // A key that is refused for its form alone also fails in a later frame. Callers thus see the
    // same order of events for every failure and can attach a callback first.
    EXPECT_FALSE(h.IsDone());
    runtime.RunFrames(1);
    EXPECT_EQ(h.Status(), AssetStatus::Failed);
    EXPECT_TRUE(LoggedError(GetParam().error)) << h.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AssetLoaderBadKeys,
    ::testing::Values(BadKey{"Empty", "", "invalid asset key"}, BadKey{"Parent", "../etc/passwd", "invalid asset key"},
                      BadKey{"Absolute", "/etc/passwd", "invalid asset key"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetLoaderTest, ATruncatedClipIsAnError) {
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end. The 16 bytes stop right after the "fmt " tag, before its size.
    WriteFile("Audio/broken.wav", std::string("RIFF\x10\0\0\0WAVEfmt ", 16));
    AssetHandle h = loader.LoadAsync("Audio/broken");
    runtime.RunFrames(1);
    EXPECT_EQ(h.Status(), AssetStatus::Failed);
    EXPECT_TRUE(LoggedError("cannot load \"Audio/broken\""));
}

TEST_F(AssetLoaderTest, InstantiatesUnderAParentInALaterFrameAndReleasesTheInstance) {
    SceneObject* parent = SceneObject::Create("Pool");
    // Moves the parent off the origin so that local and world placement differ. If the template's
    // position were applied in world space, the crate's local x would be 1 - 10 = -9.
    parent->GetTransform().SetPosition({10, 0, 0});
    AssetHandle h = AssetReference("Props/Crate").InstantiateAsync(&parent->GetTransform());
    EXPECT_EQ(h.Instance(), nullptr);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
    runtime.RunFrames(1);
    SceneObject* crate = h.Instance();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(crate->GetTransform().LocalPosition(), Vector3(1, 2, 3));  // the template's local placement
    EXPECT_EQ(loader.ReferenceCount("Props/Crate"), 1);
    // This handle turns null when the object dies, so it can be tested after the release while the
    // raw pointer cannot. ReleaseInstance destroys the crate and gives its reference back without
    // waiting for a frame.
    Handle<SceneObject> watch(crate);
    EXPECT_TRUE(AssetReference::ReleaseInstance(crate));
    EXPECT_FALSE(watch);
    EXPECT_EQ(loader.ReferenceCount("Props/Crate"), 0);
    // The crate no longer exists, so a second release of the same pointer is refused and logged.
    EXPECT_FALSE(loader.ReleaseInstance(crate));
    EXPECT_TRUE(LoggedError("not a live instance made by the asset loader"));
}

TEST_F(AssetLoaderTest, ATemplateLoadedOnceIsNotReadAgainAfterItsLastRelease) {
    AssetHandle first = AssetReference("Props/Crate").InstantiateAsync(nullptr);
    runtime.RunFrames(1);
    ASSERT_NE(first.Instance(), nullptr);
    EXPECT_TRUE(AssetReference::ReleaseInstance(first.Instance()));
    // IsLoaded reports what the loader holds, not what the content cache keeps. After the last
    // release it is false, although the template can still be made again without the file; a clip,
    // by contrast, is loaded afresh.
    EXPECT_FALSE(loader.IsLoaded("Props/Crate"));
    // Gone from the disk: only the content cache can still give it.
    std::filesystem::remove(_root / "Props/Crate.json");
    AssetHandle again = AssetReference("Props/Crate").InstantiateAsync(nullptr);
    runtime.RunFrames(1);
    ASSERT_NE(again.Instance(), nullptr);
    EXPECT_EQ(again.Instance()->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(LoggedError("Props/Crate"));
}

TEST_F(AssetLoaderTest, AnInstanceDestroyedElsewhereGivesItsReferenceBack) {
    AssetHandle h = loader.InstantiateAsync("Props/Crate");
    runtime.RunFrames(1);
    ASSERT_NE(h.Instance(), nullptr);
    Destroy(h.Instance());
    // The frame lets the destruction go through. The reference comes back by itself, before the
    // handle is released.
    runtime.RunFrames(1);
    EXPECT_EQ(loader.ReferenceCount("Props/Crate"), 0);
    EXPECT_TRUE(h.Release());  // the owner's own release is not a double release
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AssetLoaderTest, InstantiationFailsForANonTemplateOrAVanishedParent) {
    AssetHandle clip = loader.InstantiateAsync("Audio/beep");
    SceneObject* parent = SceneObject::Create("Gone");
    AssetHandle orphan = loader.InstantiateAsync("Props/Crate", &parent->GetTransform());
    // The parent goes while the request is still pending. The request then fails instead of
    // placing the crate somewhere else, and both failed requests give their references back, which
    // is why the counts end at 0.
    Destroy(parent);
    runtime.RunFrames(1);
    EXPECT_EQ(clip.Status(), AssetStatus::Failed);
    EXPECT_TRUE(LoggedError("is not an object template"));
    EXPECT_EQ(orphan.Status(), AssetStatus::Failed);
    EXPECT_TRUE(LoggedError("was destroyed before it was made"));
    EXPECT_EQ(loader.ReferenceCount("Props/Crate"), 0);
    EXPECT_EQ(loader.ReferenceCount("Audio/beep"), 0);
}

TEST_F(AssetLoaderTest, AReferenceIsItsKey) {
    EXPECT_TRUE(AssetReference("Audio/beep").RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReference("").RuntimeKeyIsValid());
    // A key that climbs out of the assets root is invalid, just as when it is passed to LoadAsync.
    EXPECT_FALSE(AssetReference("../x").RuntimeKeyIsValid());
    EXPECT_EQ(AssetReference("Audio/beep"), AssetReference("Audio/beep"));
    EXPECT_EQ(AssetReference("Audio/beep").AssetGuid(), "Audio/beep");
}

}  // namespace

namespace {

// The handle is copied into the coroutine, but clip and frame are references to the caller's
// variables, written on resuming. The tests declare both before the task so that they outlive it.
Task<> AwaitClip(AssetHandle handle, AudioClip*& clip, std::uint64_t& frame) {
    AssetHandle done = co_await handle.ToTask();
    clip = done.Result<AudioClip>();
    frame = Time::FrameCount();
}

TEST_F(AssetLoaderTest, TheAwaitableFormResumesWhenTheLoadCompletes) {
    AudioClip* clip = nullptr;
    std::uint64_t frame = 0;
    AssetHandle handle = loader.LoadAsync("Audio/beep");
    Task<> task = AwaitClip(handle, clip, frame);
    // The task has run as far as its co_await and is suspended there until the load completes.
    EXPECT_FALSE(task.IsCompleted());
    runtime.RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(clip, handle.Result<AudioClip>());
    // The first frame run has the number 1, so the task resumed within the very frame that
    // completed the load and not one later.
    EXPECT_EQ(frame, 1u);
}

TEST_F(AssetLoaderTest, TheAwaitableFormIsCancelledByARelease) {
    AudioClip* clip = nullptr;
    std::uint64_t frame = 0;
    AssetHandle handle = loader.LoadAsync("Audio/beep");
    Task<> task = AwaitClip(handle, clip, frame);
    handle.Release();
    // Release cancels the waiting task right away, before any frame. The lines after its co_await
    // never run, so clip is still null at the end.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    runtime.RunFrames(1);
    EXPECT_EQ(clip, nullptr);
}

}  // namespace
