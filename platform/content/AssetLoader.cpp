/*
 * Turns asset keys into loaded, shared assets and scene instances, one frame or more after they
 * are asked for. Request counts a reference on the key and queues an operation; OnUpdate later
 * passes it to Complete, which loads the key's entry if no earlier request did, and Finish sets
 * the status and runs the callbacks. Handles, the queue and the instance list share ownership of
 * an operation, while _live only watches it, so that shutdown can detach handles that outlive the
 * loader. An operation's asset pointer leads into its entry, so it must be cleared before the
 * entry is erased.
 */
#include "platform/content/AssetLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/content/DataValue.h"
#include "platform/content/Instantiate.h"
#include "platform/text/Log.h"
#include "platform/content/Resources.h"
#include "platform/motion/TaskCompletionSource.h"

namespace Engine {

namespace {
// Key and Error return references, so an empty handle needs a string that outlives the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// An empty file counts as read, with empty text: inserting no characters sets the fail bit of s,
// not of in.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return static_cast<bool>(in) || in.eof();
}
}  // namespace

// --- AssetHandle ---

const std::string& AssetHandle::Key() const { return _op ? _op->key : EmptyText(); }
const std::string& AssetHandle::Error() const { return _op ? _op->error : EmptyText(); }

void AssetHandle::Completed(std::function<void(const AssetHandle&)> callback) const {
    if (!callback || !IsValid()) return;
    // Finish empties the callback list only once, so a callback added after that has to run here,
    // during the call.
    if (IsDone()) {
        Runtime::Guard("asset completion", [&] { callback(*this); });
        return;
    }
    // The captured handle shares ownership of the operation that stores it. The cycle ends when
    // Finish, Release or shutdown empties the list.
    _op->callbacks.push_back([self = *this, cb = std::move(callback)] { cb(self); });
}

Task<AssetHandle> AssetHandle::ToTask() const {
    TaskCompletionSource<AssetHandle> source;
    if (!IsValid()) {
        source.TrySetCanceled();
    } else if (IsDone()) {
        source.TrySetResult(*this);
    } else {
        // Released or dropped callbacks take the last copy of the source with them: the task
        // then ends as cancelled instead of waiting for ever.
        _op->callbacks.push_back([self = *this, source]() mutable { source.TrySetResult(self); });
    }
    return source.GetTask();
}

// Copies of a handle share one operation, so a release through one copy holds for them all and a
// second one logs an error.
bool AssetHandle::Release() const {
    if (!_op) {
        Log::Error("AssetLoader: release of an empty asset handle");
        return false;
    }
    if (_op->released) {
        Log::Error("AssetLoader: the handle of \"" + _op->key + "\" was already released");
        return false;
    }
    if (!_op->loader) {
        // The runtime is gone and took every asset with it.
        _op->released = true;
        return true;
    }
    return _op->loader->Release(*_op);
}

// --- AssetLoader ---

AssetLoader::~AssetLoader() { OnRuntimeShutdown(); }

AssetLoader& AssetLoader::Of(Runtime& runtime) {
    if (AssetLoader* loader = runtime.FindSystem<AssetLoader>()) return *loader;
    return runtime.AdoptSystem(std::make_unique<AssetLoader>(runtime));
}

AssetLoader& AssetLoader::Current() { return Of(Runtime::Current()); }

AssetHandle AssetLoader::LoadAsync(const std::string& key) { return Request(key, false, nullptr); }

AssetHandle AssetLoader::InstantiateAsync(const std::string& key, Transform* parent) {
    return Request(key, true, parent);
}

// A malformed key is queued too, without a reference and with its error already set, so its
// failure reaches the caller at the same time and by the same path as other failures.
AssetHandle AssetLoader::Request(const std::string& key, bool instantiate, Transform* parent) {
    auto op = std::make_shared<Detail::AssetOperation>();
    op->loader = this;
    op->key = key;
    op->instantiate = instantiate;
    op->requestFrame = _runtime.GetTime().frameCount;
    if (parent) {
        op->hasParent = true;
        // The handle reads null once the parent is destroyed; hasParent tells that case from a
        // request made without a parent.
        op->parent = Handle<SceneObject>(&parent->GetSceneObject());
    }
    std::string error;
    if (!Resources::CheckPath(key, error)) {
        op->error = "invalid asset key \"" + key + "\": " + error;
    } else {
        // The first request for a key creates its entry, still unloaded. Counting here and not at
        // completion means that releasing one of two waiting requests leaves the entry to the
        // other.
        ++_entries[key].references;
        op->holdsReference = true;
    }
    _pending.push_back(op);
    std::erase_if(_live, [](const auto& w) { return w.expired(); });
    _live.push_back(op);
    return AssetHandle(op);
}

// Runs at most once per operation, since holdsReference guards it; Release can therefore call it
// after OnUpdate already did. The asset pointer goes first because the entry it points into may be
// erased below.
void AssetLoader::DropReference(Detail::AssetOperation& op) {
    if (!op.holdsReference) return;
    op.holdsReference = false;
    op.asset = nullptr;
    auto it = _entries.find(op.key);
    if (it == _entries.end()) return;
    // Unloads the asset (a clip's sources then read null and stop).
    if (--it->second.references <= 0) _entries.erase(it);
}

// The caller must own a share of op, because the erasures below can drop the loader's own shares
// while op is still in use.
bool AssetLoader::Release(Detail::AssetOperation& op) {
    op.released = true;
    op.callbacks.clear();
    // A request released while queued is never loaded. One that OnUpdate has already taken out of
    // the queue is skipped there by its released flag.
    std::erase_if(_pending, [&](const auto& p) { return p.get() == &op; });
    std::erase_if(_instances, [&](const auto& p) { return p.get() == &op; });
    // The instance is destroyed before the reference is dropped, while the template it was made
    // from is still held.
    if (SceneObject* instance = op.instance.Get()) Destroy(instance);
    op.instance.Reset();
    DropReference(op);
    return true;
}

// The object may be destroyed but must not be freed yet, as its state and name are read here.
bool AssetLoader::ReleaseInstance(SceneObject* instance) {
    if (!instance) {
        Log::Error("AssetLoader: ReleaseInstance of a null object");
        return false;
    }
    for (const std::weak_ptr<Detail::AssetOperation>& w : _live) {
        auto op = w.lock();
        if (!op || !op->instantiate || op->status != AssetStatus::Succeeded) continue;
        // A live object matches only its own handle; a destroyed one (not yet freed) its identity.
        if (op->instance.Get() == instance || (!instance->IsAlive() && op->instanceRaw == instance)) {
            // Released before: leaves the loop for the error below.
            if (op->released) break;
            return Release(*op);
        }
    }
    Log::Error("AssetLoader: ReleaseInstance of \"" + instance->Name() +
               "\", which is not a live instance made by the asset loader");
    return false;
}

int AssetLoader::ReferenceCount(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? 0 : it->second.references;
}

// An entry exists from the first request on, so finding one is not enough; it counts as loaded
// only after Load succeeded.
bool AssetLoader::IsLoaded(std::string_view key) const {
    auto it = _entries.find(key);
    return it != _entries.end() && it->second.loaded;
}

// Fills the entry from the first source that has the key: sound file, cached template, cached data
// asset, then JSON file. A key with both a .wav and a .json therefore gives the clip. An error
// left empty means success.
void AssetLoader::Load(const std::string& key, Entry& entry, std::string& error) {
    ++_loadsPerformed;
    const std::filesystem::path root = Resources::Root();
    const std::filesystem::path wav = root / (key + ".wav");
    const std::filesystem::path json = root / (key + ".json");
    std::error_code ec;
    if (std::filesystem::is_regular_file(wav, ec)) {
        std::string reason;
        entry.asset.clip = AudioClip::Load(wav, reason);
        if (!entry.asset.clip) error = "cannot load \"" + key + "\": " + reason;
    } else if (auto cached = Resources::CachedTemplate(key)) {
        // Pooled effects and labels come and go all level long: what was read once is not read
        // and parsed again only to learn its kind.
        entry.asset.objectTemplate = std::move(cached);
    } else if (auto asset = Resources::CachedAsset(key)) {
        entry.asset.dataAsset = std::move(asset);
    } else if (std::filesystem::is_regular_file(json, ec)) {
        std::string text;
        std::string reason;
        std::optional<DataValue> doc;
        // This parse only finds out the kind; Resources then loads by key. With unreadable or
        // malformed text, kind stays null and the data asset branch reports the failure.
        if (ReadText(json, text)) doc = DataValue::Parse(text, reason);
        const DataValue* kind = doc ? doc->Find("kind") : nullptr;
        if (kind && kind->IsString() && kind->AsString() == "template") {
            entry.asset.objectTemplate = Resources::LoadTemplate(key);
            if (!entry.asset.objectTemplate) error = "cannot load the template \"" + key + "\"";
        } else {
            entry.asset.dataAsset = Resources::LoadAssetOrError(key, reason);
            if (!entry.asset.dataAsset) error = "cannot load \"" + key + "\": " + reason;
        }
    } else {
        error = "asset \"" + key + "\" not found (no assets/" + key + ".wav or .json)";
    }
    entry.loaded = error.empty();
}

// The status is set before the callbacks run, so they see the final result. The error is taken by
// value because callers pass op.error itself. The list is moved out first, so a callback can
// change op.callbacks without disturbing the loop.
void AssetLoader::Finish(Detail::AssetOperation& op, AssetStatus status, std::string error) {
    op.status = status;
    op.error = std::move(error);
    std::vector<std::function<void()>> callbacks = std::move(op.callbacks);
    op.callbacks.clear();
    for (auto& cb : callbacks) {
        if (op.released) break;  // a callback released it
        Runtime::Guard("asset completion", cb);
    }
}

void AssetLoader::Complete(Detail::AssetOperation& op) {
    // Only a key rejected by Request arrives here without a reference; released requests and those
    // failed by another's load are sorted out in OnUpdate.
    if (!op.holdsReference) {
        Log::Error("AssetLoader: " + op.error);
        Finish(op, AssetStatus::Failed, op.error);
        return;
    }
    auto it = _entries.find(op.key);
    std::string error;
    if (it == _entries.end()) {
        error = "asset \"" + op.key + "\" was unloaded while loading";
    } else if (!it->second.loaded) {
        Load(op.key, it->second, error);
        // A failed load removes the entry whatever its count. With three requests waiting for a
        // missing file, the first loads and logs, the other two are marked Failed here, and
        // OnUpdate later only runs their callbacks.
        if (!error.empty()) {
            Log::Error("AssetLoader: " + error);
            // Every request waiting for this load fails with it; none of them keeps the entry.
            for (const auto& w : _live) {
                auto other = w.lock();
                if (other && other.get() != &op && other->key == op.key && other->holdsReference &&
                    other->status == AssetStatus::Loading && !other->released) {
                    other->holdsReference = false;
                    other->error = error;
                    other->status = AssetStatus::Failed;
                }
            }
            op.holdsReference = false;
            _entries.erase(it);
            Finish(op, AssetStatus::Failed, error);
            return;
        }
    }
    // Entries are map nodes, which stay in place when other keys come and go, so this pointer
    // holds until this entry is erased.
    if (error.empty() && it != _entries.end()) op.asset = &it->second.asset;
    if (error.empty() && op.instantiate) {
        SceneObject* parent = op.parent.Get();
        if (!op.asset->objectTemplate) {
            error = "\"" + op.key + "\" is not an object template and cannot be instantiated";
        } else if (op.hasParent && !parent) {
            error = "the parent for an instance of \"" + op.key + "\" was destroyed before it was made";
        } else {
            SceneObject* instance =
                Instantiate(*op.asset->objectTemplate, parent ? &parent->GetTransform() : nullptr);
            if (!instance) error = "cannot instantiate \"" + op.key + "\"";
            // Kept beside the handle so that ReleaseInstance can still recognise the object after
            // it is destroyed, when the handle reads null.
            op.instanceRaw = instance;
            op.instance = Handle<SceneObject>(instance);
        }
    }
    if (!error.empty()) {
        if (op.status != AssetStatus::Failed) Log::Error("AssetLoader: " + error);
        // Here the asset itself loaded well, so only this request's reference goes. If a clip has
        // two references and one request tried to instantiate it, the count falls to 1 and the
        // clip stays.
        DropReference(op);
        Finish(op, AssetStatus::Failed, error);
        return;
    }
    Finish(op, AssetStatus::Succeeded, {});
}

void AssetLoader::OnUpdate() {
    const std::uint64_t frame = _runtime.GetTime().frameCount;
    // Instances destroyed by other means give their reference back.
    for (auto& op : std::vector(_instances))
        if (!op->instance) DropReference(*op);
    std::erase_if(_instances, [](const auto& op) { return !op->holdsReference; });

    // Due requests leave the queue before any completes, because callbacks may request or release
    // assets and so change _pending. The shares in due also keep the operations alive meanwhile.
    std::vector<std::shared_ptr<Detail::AssetOperation>> due;
    std::erase_if(_pending, [&](const auto& op) {
        // A request made in frame 10 stays queued during frame 10 and is due in the update of
        // frame 11. One made by a callback below thus waits for the next frame.
        if (op->requestFrame >= frame) return false;
        due.push_back(op);
        return true;
    });
    for (const auto& op : due) {
        if (op->released) continue;
        if (op->status == AssetStatus::Failed) {
            // Failed with a load another request made this frame; the error was logged there.
            Finish(*op, AssetStatus::Failed, op->error);
            continue;
        }
        Complete(*op);
        // An instance released by its own completion callback must not be listed, as its reference
        // is already gone.
        if (op->instantiate && op->status == AssetStatus::Succeeded && !op->released) _instances.push_back(op);
    }
}

// Also called by the destructor; a second call finds the lists empty and does nothing. Operations
// are detached before the entries go, so that no surviving handle keeps a pointer to the loader or
// to an unloaded asset.
void AssetLoader::OnRuntimeShutdown() {
    for (const auto& w : _live) {
        if (auto op = w.lock()) {
            op->loader = nullptr;
            op->asset = nullptr;
            op->callbacks.clear();
            op->holdsReference = false;
            op->instance.Reset();
            if (op->status == AssetStatus::Loading) op->status = AssetStatus::Failed;
        }
    }
    _live.clear();
    _pending.clear();
    _instances.clear();
    _entries.clear();
}

}  // namespace Engine
