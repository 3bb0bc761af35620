/*
 * Keeps named stacks of reusable scene objects in one static registry. Adding an item builds a
 * container, which fills itself with inactive instances that point back to it. A lookup by name
 * pops an object and activates it, and the object later returns through its own pointer to the
 * container. A pool has to be added before it is asked for, because a lookup by name creates none.
 */
#include "framework/pools/HoxPool.h"

#include "framework/debug/HoxDebug.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

namespace {
constexpr const char* SENDER = "HoxPool";
}  // namespace

std::shared_ptr<const Engine::ObjectTemplate> HoxPoolPreset::Item::Template() const {
    if (sample) return sample;
    return templatePath.empty() ? nullptr : Engine::Resources::LoadTemplate(templatePath);
}

// --- HoxPoolable ---

HoxPoolable& HoxPoolable::ReturnToPool() {
    if (_pool) {
        _pool->Add(this);
    } else {
        HoxDebug::Editor::Warning(
            "Object `" + GetSceneObject().Name() + "` is not polled and trying to returning to the pool.",
            GetSceneObject().Name());
    }
    return *this;
}

HoxPoolable& HoxPoolable::OnExtracted(std::function<void()> aCallback) {
    _extractedCallback.Set(std::move(aCallback));
    return *this;
}

HoxPoolable& HoxPoolable::OnReturned(std::function<void()> aCallback) {
    _returnedCallback.Set(std::move(aCallback));
    return *this;
}

// The callback and the event run while a pooled object is still inactive, so listeners can prepare
// it before it is switched on.
void HoxPoolable::ExtractedFromPool() {
    _extractedCallback.Invoke();
    EventExtractedFromPool.Invoke();
    GetSceneObject().SetActive(true);
}

// Also runs for each initial instance, since those enter the stack through Add; callbacks set
// later than that do not see this first placement.
void HoxPoolable::ReturnedToPool() {
    _returnedCallback.Invoke();
    EventPlacedToPool.Invoke();
    GetSceneObject().SetActive(false);
}

// --- HoxPoolContainer ---

HoxPoolContainer::HoxPoolContainer(const HoxPoolPreset::Item& aSource, Engine::Transform* aParent)
    : _sampleTemplate(aSource.Template()),
      _parent(aParent ? &aParent->GetSceneObject() : nullptr),
      _isGrow(aSource.isGrow),
      _isLimitCapacity(aSource.isLimitCapacity),
      _maxCapacity(aSource.maxCapacity) {
    // This is the key that GetContainer compares. HoxPool::Add names the holder object by the same
    // rule, so the two agree.
    name = _sampleTemplate ? _sampleTemplate->Name() : aSource.templatePath;
    // When Populate fails it gives null, which Add refuses with a second warning, so the pool
    // starts with fewer idle objects than initialSize.
    for (int i = 0; i < aSource.initialSize; ++i) Add(Populate());
}

HoxPoolable* HoxPoolContainer::Populate() {
    // Counted before anything can fail, so a failed attempt also uses up capacity in Get.
    ++_growCount;
    if (!_sampleTemplate) {
        HoxDebug::Editor::Warning("The pool `" + name + "` has no template to make an object from.", name);
        return nullptr;
    }
    Engine::SceneObject* object = Engine::Instantiate(*_sampleTemplate, _parent ? &_parent->GetTransform() : nullptr);
    if (!object) return nullptr;
    object->SetName(_sampleTemplate->Name());
    auto* poolable = object->GetComponent<HoxPoolable>();
    if (!poolable) {
        HoxDebug::Editor::Warning("The template `" + _sampleTemplate->Name() + "` has no HoxPoolable component.", name);
        return nullptr;
    }
    // Without this link ReturnToPool would only warn and the object could not find its way back.
    poolable->SetPool(this);
    return poolable;
}

void HoxPoolContainer::Add(HoxPoolable* aPoolable) {
    if (!aPoolable) {
        HoxDebug::Editor::Warning("Can't add object into pool because it is null!", name);
        return;
    }
    aPoolable->ReturnedToPool();
    // _currentIndex is the top of the stack and _objects does not shrink. With three idle objects
    // the index is 2; after one Get it is 1 and slot 2 is free, so the next Add writes slot 2
    // again. Only an Add past the end appends.
    ++_currentIndex;
    if (static_cast<std::size_t>(_currentIndex) < _objects.size())
        _objects[static_cast<std::size_t>(_currentIndex)] = aPoolable;
    else
        _objects.emplace_back(aPoolable);
}

HoxPoolable* HoxPoolContainer::Get() {
    // Idle objects destroyed from outside are skipped rather than handed out.
    while (_currentIndex >= 0) {
        auto& slot = _objects[static_cast<std::size_t>(_currentIndex)];
        HoxPoolable* poolable = slot.Get();
        // The slot is cleared and the index lowered before the callbacks run, so a listener that
        // calls back into this pool finds the stack already without this object.
        slot = nullptr;
        --_currentIndex;
        if (!poolable) continue;
        poolable->ExtractedFromPool();
        return poolable;
    }
    // The limit counts the initial instances too: with initialSize 3 and maxCapacity 5, two more
    // can be grown and the next request gives null. Without _isLimitCapacity, _maxCapacity is
    // ignored.
    if (!_isGrow || (_isLimitCapacity && _growCount >= _maxCapacity)) return nullptr;
    HoxPoolable* grown = Populate();
    if (grown) grown->ExtractedFromPool();
    return grown;
}

HoxPoolable* HoxPoolContainer::Top() {
    // The new object goes through Add and stays idle, so looking at the top does not take it out.
    // If Populate fails, the index is still -1 and the next line returns null.
    if (_currentIndex < 0) Add(Populate());
    if (_currentIndex < 0) return nullptr;
    return _objects[static_cast<std::size_t>(_currentIndex)].Get();
}

// --- HoxPool ---

std::vector<std::unique_ptr<HoxPoolContainer>>& HoxPool::Pools() {
    // Containers are held by pointer because pooled objects keep raw pointers to them; stored by
    // value, they would move when the vector grows.
    static std::vector<std::unique_ptr<HoxPoolContainer>> pools;
    return pools;
}

void HoxPool::SetParent(Engine::Transform* aParent) { _parent = aParent ? &aParent->GetSceneObject() : nullptr; }

void HoxPool::Add(const HoxPoolPreset::Item& aSource) {
    const auto tpl = aSource.Template();
    Engine::SceneObject* holder = Engine::SceneObject::Create(tpl ? tpl->Name() : aSource.templatePath,
                                                              _parent ? &_parent->GetTransform() : nullptr);
    Pools().push_back(std::make_unique<HoxPoolContainer>(aSource, &holder->GetTransform()));
}

HoxPoolContainer* HoxPool::GetContainer(std::string_view aName) {
    for (const auto& pool : Pools())
        if (pool->name == aName) return pool.get();
    return nullptr;
}

Engine::SceneObject* HoxPool::Get(std::string_view aName) {
    HoxPoolContainer* pool = GetContainer(aName);
    if (!pool) {
        HoxDebug::Editor::Warning("Can't find the `" + std::string(aName) + "` in the pool!", SENDER);
        return nullptr;
    }
    HoxPoolable* poolable = pool->Get();
    return poolable ? &poolable->GetSceneObject() : nullptr;
}

Engine::SceneObject* HoxPool::Get(std::string_view aName, Engine::Vector3 aPosition) {
    Engine::SceneObject* object = Get(aName);
    // Get has already activated the object and run its extraction listeners, so those still see
    // the position it had before.
    if (object) object->GetTransform().SetPosition(aPosition);
    return object;
}

Engine::SceneObject* HoxPool::Get(std::string_view aName, Engine::Vector3 aPosition, Engine::Quaternion aRotation) {
    Engine::SceneObject* object = Get(aName);
    if (object) {
        object->GetTransform().SetPosition(aPosition);
        object->GetTransform().SetRotation(aRotation);
    }
    return object;
}

std::vector<std::string> HoxPool::GetPoolNames() {
    std::vector<std::string> names;
    for (const auto& pool : Pools()) names.push_back(pool->name);
    return names;
}

void HoxPool::DebugInfo() {
    for (const auto& pool : Pools())
        if (pool->GrowCount() > 0) HoxDebug::LogForce(Engine::Format("Pool `{0}` grew by {1}", pool->name, pool->GrowCount()), SENDER);
}

void HoxPool::Reset() {
    Pools().clear();
    _parent = nullptr;
}

}  // namespace Hoxmire
