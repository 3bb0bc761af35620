/*
 * Turns a level index, a scene name or a weighted random pick into a request to the LevelLoader
 * found in Awake. The index overloads check the preset and then hand the scene name to the string
 * overloads, which start the work and register this object's own steps with the loader. When the
 * loader reports back, LoadedStep and RunUnloaded pass the news on to the callbacks set by the
 * caller. The random table is built once and its weights carry over from pick to pick.
 */
#include "template/LevelManager.h"

#include "framework/debug/HoxDebug.h"
#include "framework/math/HoxRandom.h"
#include "platform/core/Scene.h"
#include "platform/text/TextFormat.h"

namespace Kestrune {

namespace {
constexpr const char* SENDER = "[LevelManager]";
}  // namespace

void LevelManager::DescribeFields(Engine::FieldTable<LevelManager>& t) {
    t.Field("levelsPreset", &LevelManager::levelsPreset)
        .Field("entityContainerName", &LevelManager::entityContainerName)
        .Field("setLoadedSceneAsActive", &LevelManager::setLoadedSceneAsActive);
}

void LevelManager::Awake() {
    _loader = Engine::Handle<LevelLoader>(GetComponent<LevelLoader>());
    // Assert reports when its condition is true, so the test is for the missing loader. Without
    // one, the load and unload methods return quietly and their callbacks are not run.
    Hoxmire::HoxDebug::Assert(!_loader, "LevelManager needs a LevelLoader on the same object!", SENDER, this);
}

bool LevelManager::CheckPreset() const {
    Hoxmire::HoxDebug::Assert(!levelsPreset, "LevelsPreset is not setted!", SENDER, this);
    return static_cast<bool>(levelsPreset);
}

bool LevelManager::CheckIndex(int aLevelIndex) const {
    if (!CheckPreset()) return false;
    // The negative test comes first, so callers can cast a passed index to size_t. With 3 levels,
    // 0 to 2 pass, while -1 and 3 warn.
    if (aLevelIndex < 0 || aLevelIndex >= static_cast<int>(levelsPreset->levels.size())) {
        Hoxmire::HoxDebug::Warning(Engine::Format("Index of level out of bounds ({0}).", aLevelIndex), SENDER, this);
        return false;
    }
    return true;
}

LevelManager& LevelManager::LoadLevel(int aLevelIndex) {
    if (!CheckIndex(aLevelIndex)) return *this;
    return LoadLevel(levelsPreset->levels[static_cast<std::size_t>(aLevelIndex)].sceneName);
}

LevelManager& LevelManager::LoadLevel(const std::string& aLevelName) {
    if (!_loader) return *this;
    _loader->LoadScene(aLevelName);
    // The lambda holds a plain this, so the loader must not run it after this component is gone.
    _loader->OnFinishLoading([this] { LoadedStep(); });
    return *this;
}

LevelManager& LevelManager::LoadRandom() {
    if (!_randomLevelsBuilt) BuildRandomLevels();
    // An empty table yields index 0, which still goes through CheckIndex: a preset with levels but
    // none allowed for random selection loads its first level.
    return LoadLevel(SelectRandomLevel());
}

LevelManager& LevelManager::UnloadCurrentAndLoad(int aLevelIndex) {
    if (!CheckIndex(aLevelIndex)) return *this;
    return UnloadCurrentAndLoad(levelsPreset->levels[static_cast<std::size_t>(aLevelIndex)].sceneName);
}

LevelManager& LevelManager::UnloadCurrentAndLoad(const std::string& aLevelName) {
    if (!_loader) return *this;
    _loader->UnloadCurrentAndLoad(aLevelName);
    // The OnUnloaded callback hangs on the loader's OnBeginUnloading, so do not count on the old
    // scene being gone when it runs.
    _loader->OnBeginUnloading([this] { RunUnloaded(); });
    _loader->OnFinishLoading([this] { LoadedStep(); });
    return *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoadRandom() {
    if (!_randomLevelsBuilt) BuildRandomLevels();
    return UnloadCurrentAndLoad(SelectRandomLevel());
}

LevelManager& LevelManager::UnloadLevel(const std::string& aLevelName) {
    if (!_loader) return *this;
    _loader->UnloadScene(aLevelName);
    _loader->OnBeginUnloading([this] { RunUnloaded(); });
    return *this;
}

LevelManager& LevelManager::OnLoaded(LevelManagerDelegate aCallback) {
    _loadedCallback.Set(std::move(aCallback));
    return *this;
}

LevelManager& LevelManager::OnUnloaded(LevelManagerDelegate aCallback) {
    _unloadedCallback.Set(std::move(aCallback));
    return *this;
}

int LevelManager::TotalLevels() const {
    if (!CheckPreset()) return 0;
    return static_cast<int>(levelsPreset->levels.size());
}

std::string LevelManager::LastScene() const {
    if (!_loader || _loader->scenesHistory.empty()) return "";
    return _loader->scenesHistory.back();
}

std::vector<std::string> LevelManager::ScenesHistory() const {
    return _loader ? _loader->scenesHistory : std::vector<std::string>{};
}

bool LevelManager::IsLevelLoaded() const { return _loader && _loader->HasScene(); }

void LevelManager::BuildRandomLevels() {
    _randomLevels.clear();
    if (levelsPreset) {
        for (std::size_t i = 0; i < levelsPreset->levels.size(); ++i)
            if (levelsPreset->levels[i].isAllowForRandomSelection)
                _randomLevels.push_back({static_cast<int>(i), 1.0f});
    }
    // Set even when the table stays empty, so later changes to the preset do not reach the
    // weights.
    _randomLevelsBuilt = true;
}

// Draws r in 0 to the total weight and walks the running sum s to the item whose span holds r.
// With three levels of weight 1 and r = 1.4, the spans are 0 to 1, 1 to 2 and 2 to 3, so the
// second is picked and the weights become 1.05, 0, 1.05. With a single allowed level the total is
// 0 from the second pick on, and that level is picked again.
int LevelManager::SelectRandomLevel() {
    if (!_randomLevelsBuilt) BuildRandomLevels();
    if (_randomLevels.empty()) return 0;
    float total = 0;
    for (const auto& item : _randomLevels) total += item.probability;
    const float r = Hoxmire::HoxRandom::Range(0.0f, total);
    // Items of weight 0 (the level just picked) are passed over while any other has weight: a draw
    // landing exactly on the edge of their empty range must not bring the same level back. The
    // last item with weight answers when rounding leaves r just past the running sums.
    const bool anyWeight = total > 0;
    std::size_t picked = _randomLevels.size() - 1;
    if (anyWeight)
        while (picked > 0 && !(_randomLevels[picked].probability > 0)) --picked;
    float s = 0;
    for (std::size_t i = 0; i < _randomLevels.size(); ++i) {
        const float p = _randomLevels[i].probability;
        if (anyWeight && !(p > 0)) continue;
        // Both ends count, so a draw on a shared edge goes to the earlier item.
        if (s <= r && r <= s + p) {
            picked = i;
            break;
        }
        s += p;
    }
    // Growth comes before the reset; the other way round the picked level would keep 0.05 and
    // could repeat at once.
    for (auto& item : _randomLevels) item.probability += RANDOM_WEIGHT_STEP;
    _randomLevels[picked].probability = 0;
    return _randomLevels[picked].levelIndex;
}

void LevelManager::LoadedStep() {
    if (setLoadedSceneAsActive && _loader) {
        // Done before the event and the callback, so both see the new active scene. A name that
        // finds no scene leaves the active one as it was.
        if (Engine::Scene* scene = Engine::SceneManager::GetSceneByName(_loader->CurrentScene()))
            Engine::SceneManager::SetActiveScene(scene);
    }
    EventFinishLoading.Invoke();
    _loadedCallback.Invoke();
}

void LevelManager::RunUnloaded() { _unloadedCallback.Invoke(); }

}  // namespace Kestrune
