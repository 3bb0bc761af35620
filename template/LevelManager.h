#pragma once
// Levels by preset index or weighted at random, on top of the LevelLoader of the same object.
//
// Random levels: every preset level allowed for random selection starts with weight 1; a pick is
// weighted by the current weights (HoxRandom), after which every weight grows by
// RANDOM_WEIGHT_STEP and the picked level's drops to 0, so a level never comes twice in a row.
//
// The loaded step (after a load started here): the loaded scene becomes the active one when
// setLoadedSceneAsActive is set, then EventFinishLoading, then the OnLoaded callback once.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "template/LevelLoader.h"
#include "template/LevelsPreset.h"

namespace Kestrune {

class LevelManager : public Engine::Component {
public:
    using LevelManagerDelegate = std::function<void()>;

    struct RandomLevelItem {
        int levelIndex = 0;
        float probability = 1;
    };

    static constexpr float RANDOM_WEIGHT_STEP = 0.05f;

    Engine::Event<> EventFinishLoading;

    // --- content fields ---
    std::shared_ptr<LevelsPreset> levelsPreset;
    std::string entityContainerName = "Stage";
    bool setLoadedSceneAsActive = false;

    static void DescribeFields(Engine::FieldTable<LevelManager>& t);

    // A preset index out of range is a warning and loads nothing.
    LevelManager& LoadLevel(int aLevelIndex);
    LevelManager& LoadLevel(const std::string& aLevelName);
    LevelManager& LoadRandom();
    LevelManager& UnloadCurrentAndLoad(int aLevelIndex);
    LevelManager& UnloadCurrentAndLoad(const std::string& aLevelName);
    LevelManager& UnloadCurrentAndLoadRandom();
    LevelManager& UnloadLevel(const std::string& aLevelName);

    // One-shot; the last one set wins.
    LevelManager& OnLoaded(LevelManagerDelegate aCallback);
    LevelManager& OnUnloaded(LevelManagerDelegate aCallback);

    [[nodiscard]] int TotalLevels() const;
    // The last loaded scene name, "" before any.
    [[nodiscard]] std::string LastScene() const;
    [[nodiscard]] std::vector<std::string> ScenesHistory() const;
    [[nodiscard]] bool IsLevelLoaded() const;

    // The weighted pick (builds the table on first use); an empty table gives 0.
    int SelectRandomLevel();
    [[nodiscard]] const std::vector<RandomLevelItem>& RandomLevels() const { return _randomLevels; }
    [[nodiscard]] LevelLoader* Loader() const { return _loader.Get(); }

protected:
    void Awake() override;

private:
    bool CheckPreset() const;
    bool CheckIndex(int aLevelIndex) const;
    void BuildRandomLevels();
    void LoadedStep();
    void RunUnloaded();

    std::vector<RandomLevelItem> _randomLevels;
    bool _randomLevelsBuilt = false;
    Engine::Handle<LevelLoader> _loader;
    Engine::OneShot<> _loadedCallback;
    Engine::OneShot<> _unloadedCallback;
};

}  // namespace Kestrune
