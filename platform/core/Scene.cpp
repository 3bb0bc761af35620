/*
 * Keeps the list of scenes and runs the queue that loads and unloads them. Load and unload
 * requests append an entry, and Runtime::AdvanceSceneOperations works on the front entry call by
 * call until it is done and Completed fires. A load creates the scene, lets the builder fill it
 * with dormant roots, then wakes their components in one batch. An unload destroys the objects,
 * tells the listeners and frees the scene last. Moving an object between scenes means detaching it
 * from its owner first, then changing the scene pointer of its whole subtree.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/text/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneState.h"

namespace Engine {

namespace {
Runtime::SceneState& S() { return Runtime::Current().Scenes(); }

// Lists live components with parents before children. Dormant objects count as inactive and are
// skipped with their subtrees, so callers clear _dormant first.
void CollectAwake(SceneObject& root, std::vector<Component*>& out) {
    root.VisitPreOrder(false, [&](const SceneObject& o) {
        for (const auto& c : o.Components())
            if (c->IsAlive()) out.push_back(c.get());
        return true;
    });
}

// Erasing the entry frees the Scene and any roots it still owns, so the pointer must not be used
// afterwards.
void RemoveScene(Scene* scene) {
    auto& list = S().scenes;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == scene) {
            list.erase(it);
            return;
        }
}

void DestroyScene(Scene* scene) {
    Runtime& rt = Runtime::Current();
    // RootObjects returns a copy, which matters because DestroyObject takes each root out of
    // _roots during the loop.
    for (SceneObject* root : scene->RootObjects()) rt.DestroyObject(root);
    const bool wasActive = S().active == scene;
    S().sceneUnloaded.Invoke(scene);
    if (wasActive) {
        Scene* next = nullptr;
        // The first loaded scene in list order takes over, or null if there is none. With A
        // (active), B and C loaded, destroying A makes B active.
        for (auto& s : S().scenes)
            if (s.get() != scene && s.get() != S().persistent && s->IsLoaded()) {
                next = s.get();
                break;
            }
        S().active = next;
        S().activeSceneChanged.Invoke(scene, next);
    }
    // Comes last because both events above hand this pointer to listeners.
    RemoveScene(scene);
}
}  // namespace

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(_roots.size());
    for (const auto& r : _roots)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

// ------------------------------------------------------------ runtime helpers

namespace {
// Rises by one per object moved, so moving a root with four descendants adds 5.
// SceneObject::Create sets the scene directly and does not count.
std::uint64_t g_sceneMoveGeneration = 0;
}  // namespace

void Runtime::SetObjectScene(SceneObject& object, Scene* scene) {
    object._scene = scene;
    ++g_sceneMoveGeneration;
}

std::uint64_t Runtime::SceneMoveGeneration() { return g_sceneMoveGeneration; }

SceneObject* Runtime::CreateDormant(std::string name, Transform* parent) {
    SceneObject* o = SceneObject::Create(std::move(name), parent);
    // Only a root needs the flag: a child under a dormant ancestor is already inactive through
    // ParentChainActive.
    if (!parent) o->_dormant = true;
    return o;
}

void Runtime::SetDormant(SceneObject& root, bool dormant) { root._dormant = dormant; }
void Runtime::AdoptRoot(Scene& scene, std::unique_ptr<SceneObject> root) { scene._roots.push_back(std::move(root)); }

void Runtime::Materialize(SceneObject* root, Transform* parent, Scene* scene) {
    if (!root || !root->IsAlive()) return;
    if (parent) {
        root->GetTransform().SetParent(parent, false);
    } else if (scene && root->GetScene() != scene && !root->GetTransform().Parent()) {
        // Must run before the scene pointers change, since DetachFromOwner finds the owning list
        // through the object's current scene.
        auto owned = DetachFromOwner(root);
        root->VisitPreOrder(true, [scene](const SceneObject& o) {
            SetObjectScene(const_cast<SceneObject&>(o), scene);
            return true;
        });
        scene->_roots.push_back(std::move(owned));
    }
    // Cleared only after placement, so the callbacks run with the final parent and scene in place.
    root->_dormant = false;
    // Under an inactive parent nothing wakes yet; a later SetActive on that ancestor picks these
    // components up.
    if (!root->ActiveInHierarchy()) return;
    std::vector<Component*> list;
    CollectAwake(*root, list);
    ActivateComponents(std::move(list));
}

// An unload finishes in one call. A load needs at least two: the first reports 0.5, the second
// reports 0.9 and builds the scene if activation is allowed. While activation is withheld, the
// front load also holds back everything queued behind it.
void Runtime::AdvanceSceneOperations() {
    auto& ops = _scenes->operations;
    if (ops.empty()) return;
    // One operation advances at a time, in request order, as the engine's loading queue does.
    ++ops.front().framesWaited;
    // A copy: the destroy and creation callbacks below may queue operations, which moves the list.
    const auto op = ops.front();
    auto& a = *op.op;
    const auto finish = [&ops, &op] {
        // Looks the entry up by its operation, not by position, because callbacks may have changed
        // the list since the copy was taken.
        const auto it = std::find_if(ops.begin(), ops.end(), [&op](const auto& o) { return o.op == op.op; });
        if (it != ops.end()) ops.erase(it);
    };
    if (op.unload) {
        if (op.target) DestroyScene(op.target);
        a._progress = 1;
        a._done = true;
        auto done = op.op;
        // The entry leaves the queue before Completed fires, so a listener that advances the queue
        // again does not run this operation twice.
        finish();
        done->Completed.Invoke(*done);
        return;
    }
    if (op.framesWaited == 1) {
        a._progress = 0.5f;
        return;
    }
    a._progress = 0.9f;
    if (!a._allowActivation) return;

    Scene& scene = _scenes->Create(op.name);
    std::string error;
    bool ok = true;
    Guard("scene load", [&] {
        if (!_scenes->builder) {
            error = "no scene builder is set";
            ok = false;
        } else {
            ok = _scenes->builder(op.name, scene, error);
        }
    });
    // A failed load leaves the active scene and the other scenes as they were. The half-built
    // scene goes without a SceneUnloaded notice, and waiters still get Completed.
    if (!ok) {
        Log::Error("Scene '" + op.name + "' could not be loaded: " + error);
        ReportFatal("scene '" + op.name + "' could not be loaded: " + error);
        for (SceneObject* r : scene.RootObjects()) DestroyObject(r);
        RemoveScene(&scene);
        a._failed = true;
        a._done = true;
        a._progress = 1;
        auto done = op.op;
        finish();
        done->Completed.Invoke(*done);
        return;
    }
    Scene* previous = _scenes->active;
    if (op.mode == LoadSceneMode::Single) {
        // The new scene takes over before the old ones go, so listeners get one change notice,
        // never an interim one with no active scene. The replaced scene no longer exists by
        // then, so the notice names none.
        _scenes->active = &scene;
        // Collected first because DestroyScene erases from the list being walked.
        std::vector<Scene*> old;
        for (auto& s : _scenes->scenes)
            if (s.get() != &scene && s.get() != _scenes->persistent) old.push_back(s.get());
        for (Scene* s : old) DestroyScene(s);
        // Only pointer values are compared here, as the scene behind previous may already be
        // freed.
        if (std::find(old.begin(), old.end(), previous) != old.end()) previous = nullptr;
    }
    // Until this point LoadedScenes and SetActiveScene pass over the new scene.
    scene._loaded = true;
    // An additive load becomes active only when no scene was active before.
    if (op.mode == LoadSceneMode::Single || !previous) {
        _scenes->active = &scene;
    }
    // Every root is released before any component is collected, so the whole scene activates as
    // one batch.
    for (SceneObject* r : scene.RootObjects()) r->_dormant = false;
    std::vector<Component*> list;
    for (SceneObject* r : scene.RootObjects()) CollectAwake(*r, list);
    ActivateComponents(std::move(list));
    if (_scenes->active != previous) _scenes->activeSceneChanged.Invoke(previous, _scenes->active);
    a._progress = 1;
    a._done = true;
    auto done = op.op;
    const LoadSceneMode mode = op.mode;
    finish();
    // Listeners hear of the active scene change first, then of the load, and last of the
    // operation's completion.
    _scenes->sceneLoaded.Invoke(&scene, mode);
    done->Completed.Invoke(*done);
}

// ------------------------------------------------------------ scene manager

Scene* SceneManager::CreateScene(const std::string& name, LocalPhysicsMode physics) {
    // Skips the queue: the scene counts as loaded at once, but does not become active and raises
    // no event.
    Scene& s = S().Create(name);
    s._loaded = true;
    s._localPhysics = physics;
    return &s;
}

void SceneManager::SetSceneBuilder(SceneBuilder builder) { S().builder = std::move(builder); }

void SceneManager::SetSceneExists(std::function<bool(const std::string&)> exists) {
    S().sceneExists = std::move(exists);
}

bool SceneManager::SceneExists(const std::string& name) {
    if (S().sceneExists) return S().sceneExists(name);
    return static_cast<bool>(S().builder);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // The queue and the caller share ownership, so the operation survives a caller that drops its
    // pointer.
    auto op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
    Runtime::SceneState::Operation entry;
    entry.op = op;
    entry.name = name;
    entry.mode = mode;
    S().operations.push_back(std::move(entry));
    return op;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = LoadSceneAsync(name, mode);
    Runtime& rt = Runtime::Current();
    // Pending operations ahead of this one finish first, as they would in the loading queue.
    for (int guard = 0; guard < 10000 && !op->IsDone(); ++guard) rt.AdvanceSceneOperationsNow();
    return op->Failed() ? nullptr : GetSceneByName(name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
    if (!scene) {
        Log::Error("UnloadSceneAsync: no such scene");
        op->_failed = op->_done = true;
        return op;
    }
    Runtime::SceneState::Operation entry;
    entry.op = op;
    entry.unload = true;
    entry.target = scene;
    entry.name = scene->Name();
    // Cleared on request rather than when the unload runs, so the waiting scene can no longer be
    // made active or listed as loaded.
    scene->_loaded = false;
    S().operations.push_back(std::move(entry));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::GetActiveScene() { return S().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return false;
    Scene* previous = S().active;
    // Choosing the scene that is already active succeeds without raising the event.
    if (previous == scene) return true;
    S().active = scene;
    S().activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : S().scenes)
        if (s->Name() == name && s.get() != S().persistent) return s.get();
    return nullptr;
}

// The persistent scene takes no index. With A, persistent, B in the list, index 1 gives B; an
// index out of range gives null.
Scene* SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (auto& s : S().scenes) {
        if (s.get() == S().persistent) continue;
        if (i++ == index) return s.get();
    }
    return nullptr;
}

// Counts by the same rule as GetSceneAt, so valid indices run from 0 to this count minus one.
int SceneManager::SceneCount() {
    int n = 0;
    for (auto& s : S().scenes)
        if (s.get() != S().persistent) ++n;
    return n;
}

void SceneManager::MoveObjectToScene(SceneObject* root, Scene* scene) {
    // Only a root can move, because a child is owned by its parent and not by a scene.
    if (!root || !scene || root->GetTransform().Parent() || root->GetScene() == scene) return;
    auto owned = Runtime::DetachFromOwner(root);
    if (!owned) return;
    root->VisitPreOrder(true, [scene](const SceneObject& o) {
        Runtime::SetObjectScene(const_cast<SceneObject&>(o), scene);
        return true;
    });
    Runtime::AdoptRoot(*scene, std::move(owned));
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    auto& st = S();
    if (!st.persistent) {
        st.persistent = &st.Create("DontDestroyOnLoad");
        st.persistent->_loaded = true;
    }
    // Given a child, this moves its whole tree by the root. A repeated call does nothing, since
    // the root is already in that scene.
    MoveObjectToScene(&object->GetTransform().Root().GetSceneObject(), st.persistent);
}

Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() { return S().activeSceneChanged; }
Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() { return S().sceneLoaded; }
Event<Scene*>& SceneManager::SceneUnloaded() { return S().sceneUnloaded; }

SceneObject* FindObject(std::string_view name) {
    SceneObject* found = nullptr;
    for (auto& s : S().scenes) {
        // The visitor returns false on the first match, which ends the walk of this scene; the
        // break below ends the search.
        s->VisitObjects(false, [&](const SceneObject& o) {
            if (o.Name() == name) found = const_cast<SceneObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

std::vector<Scene*> LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : S().scenes)
        if (s->IsLoaded()) out.push_back(s.get());
    return out;
}

}  // namespace Engine
