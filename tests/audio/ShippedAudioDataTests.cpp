/*
 * Checks the audio data the game ships with instead of the code that plays it. The start scene is
 * read as plain JSON, without creating its objects, to find the library paths its sound manager
 * names; those libraries must hold the listed names and their clips must load. A second test reads
 * the music files straight from disk and looks at their samples. The name lists are kept by hand,
 * so a sound newly played by the game is covered only once it is added here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/AudioTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/AssetLoader.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/DataValue.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"

using namespace Ruvo;

namespace {

// The build supplies the macro, which must expand to the path of the real assets directory.
const std::filesystem::path AssetsDir = SCORVALE_ASSETS_DIR;

// Every sound name the game's code passes, and the music tracks.
const std::vector<std::string> GameSoundNames{"button_click", "money",    "death",
                                              "upgrade",      "poof",     "new_rank",
                                              "matchmaking_fail", "matchmaking_success", "coin",
                                              "win_sound",    "lose_sound", "punch", "kick", "hit"};
// These names serve twice: as library entries and, with ".wav" added, as file names under Audio.
const std::vector<std::string> GameMusicNames{"music_menu", "music_battle"};

class ShippedAudioData : public ::testing::Test {
protected:
    void SetUp() override {
        // The audio types are registered before any library is loaded, since the loader has to
        // build them from data.
        RegisterAudioTypes();
        Engine::Resources::SetRoot(AssetsDir);
    }
    // The resource root is static state, so it is set back for the tests that follow in the same
    // process.
    void TearDown() override { Engine::Resources::SetRoot("assets"); }

    // The library paths the start scene's sound manager names.
    std::vector<std::string> StartSceneLibraries() const {
        std::ifstream in(AssetsDir / "Scenes" / "Start.json");
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        const auto scene = Engine::DataValue::Parse(text.str(), error);
        // An ASSERT macro returns without a value and cannot be used in a function that returns
        // one, so the failure is recorded here and the early return below ends the work.
        EXPECT_TRUE(scene.has_value()) << error;
        std::vector<std::string> paths;
        if (!scene) return paths;
        const Engine::DataValue* objects = scene->Find("objects");
        // The loop conditions test the pointer first, so a scene without objects, or an object
        // without components, is skipped and not dereferenced.
        for (std::size_t i = 0; objects && i < objects->Size(); ++i) {
            const Engine::DataValue* components = (*objects)[i].Find("components");
            for (std::size_t c = 0; components && c < components->Size(); ++c) {
                const Engine::DataValue& component = (*components)[c];
                const Engine::DataValue* type = component.Find("type");
                // The search goes on after a match: if several sound managers are placed, the
                // paths of all of them are gathered.
                if (!type || !type->IsString() || type->AsString() != "SoundManager") continue;
                const Engine::DataValue* fields = component.Find("fields");
                const Engine::DataValue* libraries = fields ? fields->Find("audioLibraries") : nullptr;
                for (std::size_t l = 0; libraries && l < libraries->Size(); ++l)
                    paths.push_back((*libraries)[l].AsString());
            }
        }
        return paths;
    }

    Engine::CaptureSink log;
    Engine::Runtime runtime;
};

TEST_F(ShippedAudioData, TheStartSceneLibrariesHoldEveryNameTheGamePlaysAndEveryClipLoads) {
    std::vector<std::shared_ptr<AudioLibrary>> libraries;
    for (const std::string& path : StartSceneLibraries()) {
        auto library = Engine::Resources::Load<AudioLibrary>(path);
        ASSERT_NE(library, nullptr) << path;
        libraries.push_back(library);
    }
    // Stopping here names the real cause; otherwise every name below would fail by itself.
    ASSERT_FALSE(libraries.empty()) << "the start scene has no SoundManager with libraries";
    // A name may sit in any one of the libraries, so the check asks all of them and stops at the
    // first that has it.
    auto holding = [&](auto contains) {
        for (const auto& l : libraries)
            if (contains(*l)) return true;
        return false;
    };
    for (const std::string& name : GameSoundNames)
        EXPECT_TRUE(holding([&](const AudioLibrary& l) { return l.ContainSoundName(name); })) << name;
    for (const std::string& name : GameMusicNames)
        EXPECT_TRUE(holding([&](const AudioLibrary& l) { return l.ContainMusic(name); })) << name;

    std::vector<std::string> missing;
    int delivered = 0;
    int asked = 0;
    for (const auto& library : libraries)
        for (auto* list : {&library->sounds, &library->music})
            for (const AudioClipItem& item : *list) {
                ++asked;
                // The callback may run after this loop has moved on. It therefore keeps its own
                // copy of the name, while the counters it refers to live until the end of the
                // test.
                library->GetAudioClip(item.audioClipName, *list, [&, name = item.audioClipName](Engine::AudioClip* clip) {
                    ++delivered;
                    if (!clip) missing.push_back(name);
                });
            }
    runtime.RunFrames(1);
    // This tells a callback that never ran from one that ran with a null clip; only the second
    // kind lands in the missing list.
    EXPECT_EQ(delivered, asked);
    std::string names;
    for (const std::string& n : missing) names += n + " ";
    EXPECT_TRUE(missing.empty()) << names;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// Music loops: the wrap from the last sample back to the first must not step (a click), so both
// ends sit at silence.
TEST_F(ShippedAudioData, MusicTracksLoopWithoutAClick) {
    for (const std::string& name : GameMusicNames) {
        std::string error;
        const auto clip = Engine::AudioClip::Load(AssetsDir / "Audio" / (name + ".wav"), error);
        ASSERT_NE(clip, nullptr) << name << ": " << error;
        const std::vector<float>& samples = clip->Samples();
        // The length check also guarantees that there are samples before front and back are read.
        ASSERT_GT(clip->Length(), 2.0f) << name;
        EXPECT_LT(std::abs(samples.front()), 0.01f) << name;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << name;
        // The two limits above still allow 0.009 at one end and -0.009 at the other, a step of
        // 0.018, so the difference is limited as well.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 0.01f) << name;
    }
}

}  // namespace
