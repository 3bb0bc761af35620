#pragma once
// Scenes: sets of root objects loaded and unloaded as one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Engine {

// Whether a scene simulates its objects in a physics world of its own (stepped only by hand) or
// in the shared main world.
enum class LocalPhysicsMode { None, Physics3D };

class Scene {
public:
    explicit Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int HandleId() const { return _handle; }
    [[nodiscard]] bool IsLoaded() const { return _loaded; }
    [[nodiscard]] std::vector<SceneObject*> RootObjects() const;
    [[nodiscard]] int RootCount() const { return static_cast<int>(_roots.size()); }
    [[nodiscard]] LocalPhysicsMode LocalPhysics() const { return _localPhysics; }

    template <class F>
    void VisitObjects(bool includeInactive, F&& visit) const {
        for (const auto& root : _roots)
            if (!root->VisitPreOrder(includeInactive, visit)) return;
    }

private:
    friend class Runtime;
    friend class SceneObject;
    friend class Transform;
    friend class SceneManager;
    std::string _name;
    int _handle;
    bool _loaded = false;
    LocalPhysicsMode _localPhysics = LocalPhysicsMode::None;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

// A scene load or unload in progress. Progress rises while loading, holds at 0.9 until activation
// is allowed, and reaches 1 when done.
class AsyncOperation {
public:
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _done; }
    [[nodiscard]] bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    [[nodiscard]] bool Failed() const { return _failed; }
    // Raised once when the operation completes (also when it failed).
    Event<AsyncOperation&> Completed;

private:
    friend class SceneManager;
    friend class Runtime;
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
    bool _allowActivation = true;
};

// Builds a scene's objects from its data; set by the asset layer. Returns false with an error text
// when the scene cannot be built. Objects it creates under `scene` are dormant until activated.
using SceneBuilder = std::function<bool(const std::string& sceneName, Scene& scene, std::string& error)>;

class SceneManager {
public:
    // An empty loaded scene; with Physics3D its objects live in a physics world of their own.
    static Scene* CreateScene(const std::string& name, LocalPhysicsMode physics = LocalPhysicsMode::None);
    // Loads a scene by name through the scene builder; the operation completes in a later frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    // Loads at once (used at start-up).
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneAt(int index);
    static int SceneCount();
    static void MoveObjectToScene(SceneObject* root, Scene* scene);
    // Keeps a root object across single-mode scene loads.
    static void DontDestroyOnLoad(SceneObject* object);

    static void SetSceneBuilder(SceneBuilder builder);
    // Answers SceneExists from the content (set with the builder by the asset layer). Without
    // one, every name counts as existing once a builder is set.
    static void SetSceneExists(std::function<bool(const std::string&)> exists);
    static bool SceneExists(const std::string& name);

    static Event<Scene*, Scene*>& ActiveSceneChanged();  // (previous, next)
    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();
};

// Finds across every loaded scene, in scene then pre-order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
SceneObject* FindObject(std::string_view name);  // active objects only

}  // namespace Engine

namespace Engine {
// Every loaded scene, the keep-across-loads one included, in load order.
std::vector<Scene*> LoadedScenes();

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    for (Scene* s : LoadedScenes()) {
        s->VisitObjects(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : LoadedScenes())
        s->VisitObjects(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
    return out;
}
}  // namespace Engine
