/*
 * Makes object trees from templates or live objects by building them detached and dormant,
 * settling the root's name and placement, and only then handing them to the runtime to wake.
 * Cloning takes two passes that share a CloneMap and a list of component pairs. The first creates
 * the objects and components and records which clone belongs to which source; the second copies
 * fields, when references between any two parts of the tree can be mapped.
 */
#include "platform/content/Instantiate.h"

#include "platform/text/Log.h"
#include "platform/content/ObjectTreeBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/content/TypeRegistry.h"

namespace Engine {

namespace {

constexpr const char* CloneSuffix = "(Clone)";

// Sets the dormant root's local placement so that it lands at a world placement under parent.
void PlaceAtWorld(SceneObject& root, Transform* parent, const Vector3& position, const Quaternion& rotation,
                  const Vector3* worldScale) {
    Transform& t = root.GetTransform();
    if (!parent) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        if (worldScale) t.SetLocalScale(*worldScale);
        return;
    }
    t.SetLocalPosition(parent->InverseTransformPoint(position));
    // World rotation is parent times local, so the parent's inverse must stand on the left;
    // quaternion products do not commute.
    t.SetLocalRotation(Quaternion::Inverse(parent->Rotation()) * rotation);
    if (worldScale) {
        const Vector3 ps = parent->LossyScale();
        // Works per axis: a world scale of 6 under a parent scale of 2 gives 3. A parent axis of
        // zero has no quotient, so the wanted world value is kept as the local one instead of an
        // infinity or NaN.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        t.SetLocalScale({div(worldScale->x, ps.x), div(worldScale->y, ps.y), div(worldScale->z, ps.z)});
    }
}

SceneObject* BuildFromTemplate(const ObjectTemplate& original) {
    ObjectTreeBuilder builder(original.File());
    SceneObject* root = builder.AddRoot(original.Root(), "root");
    // On either failure the builder has already destroyed what it built, so only its error is left
    // to report.
    if (!root || !builder.Finish()) {
        Log::Error("Instantiate: " + builder.Error());
        return nullptr;
    }
    root->SetName(root->Name() + CloneSuffix);
    return root;
}

void Wake(SceneObject* root, Transform* parent) {
    // A parent and a scene are alternatives: the active scene is passed only when there is no
    // parent to attach to.
    Runtime::Current().Materialize(root, parent, parent ? nullptr : SceneManager::GetActiveScene());
}

// One component whose fields still have to be copied. The pointers own nothing, and the entry is
// kept so that the second pass needs no second registry lookup.
struct ClonePair {
    const Component* source;
    Component* clone;
    const TypeRegistry::Entry* entry;
};

// First pass: objects and components with default fields, recorded in the map.
SceneObject* CloneObjects(const SceneObject& source, Transform* parent, CloneMap& map, std::vector<ClonePair>& pairs) {
    // Null for the root of the clone; for a child, the transform of the clone made one level up.
    SceneObject* o = Runtime::CreateDormant(source.Name(), parent);
    o->Reserve(source.Components().size(), static_cast<std::size_t>(source.GetTransform().ChildCount()));
    o->SetTag(source.Tag());
    o->SetLayer(source.Layer());
    // Dormant (or under a dormant root): no callback runs here.
    o->SetActive(source.ActiveSelf());
    const Transform& st = source.GetTransform();
    Transform& t = o->GetTransform();
    t.SetLocalPosition(st.LocalPosition());
    t.SetLocalRotation(st.LocalRotation());
    t.SetLocalScale(st.LocalScale());
    map.Add(&source, o);
    for (const auto& c : source.Components()) {
        if (!c->IsAlive()) continue;
        const TypeRegistry::Entry* entry = TypeRegistry::FindOf(*c);
        if (!entry || entry->kind != TypeRegistry::Kind::Component) {
            Log::Error("Instantiate: the component " + TypeRegistry::TypeNameOf(*c) + " on '" + source.Name() +
                       "' has no registered member table, so the clone goes without it");
            continue;
        }
        // The cast relies on the kind check above, which lets only component entries through. The
        // object takes ownership, and the raw pointer is kept for the map and the pairs.
        Component* made = o->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(entry->create().release())));
        made->SetEnabled(c->Enabled());
        map.Add(c.get(), made);
        pairs.push_back({c.get(), made, entry});
    }
    for (int i = 0; i < st.ChildCount(); ++i) {
        const SceneObject& child = st.GetChild(i)->GetSceneObject();
        // The recursion passes the clone's transform as parent, so the new tree mirrors the old
        // one without its destroyed branches.
        if (child.IsAlive()) CloneObjects(child, &t, map, pairs);
    }
    return o;
}

// The live objects and components of the tree, so the clone's lists are sized once.
void CountParts(const SceneObject& source, std::size_t& objects, std::size_t& components) {
    ++objects;
    for (const auto& c : source.Components())
        if (c->IsAlive()) ++components;
    const Transform& t = source.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const SceneObject& child = t.GetChild(i)->GetSceneObject();
        if (child.IsAlive()) CountParts(child, objects, components);
    }
}

SceneObject* CloneTree(SceneObject* original, CloneMap& map) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the object to clone is null or destroyed");
        return nullptr;
    }
    std::size_t objects = 0, components = 0;
    CountParts(*original, objects, components);
    map.Reserve(objects, components);
    std::vector<ClonePair> pairs;
    pairs.reserve(components);
    SceneObject* root = CloneObjects(*original, nullptr, map, pairs);
    // Sealing falls between the last Add and the first copy. Copying inside CloneObjects would be
    // too early, since a field may refer to an object that is cloned later.
    map.Seal();
    for (const ClonePair& p : pairs) p.entry->copy(*p.source, *p.clone, map);
    // Only the root gets the suffix: cloning "Crate" with a child "Lid" gives "Crate(Clone)" with
    // a child "Lid".
    root->SetName(original->Name() + CloneSuffix);
    return root;
}

// The copy under the parent, keeping the original's world pose when asked, awake.
SceneObject* CloneUnder(SceneObject* original, Transform* parent, bool worldPositionStays, CloneMap& map) {
    SceneObject* root = CloneTree(original, map);
    if (!root) return nullptr;
    // Without this step the root keeps the local placement that CloneObjects copied. It has to run
    // before Wake, so that waking components already find the final pose.
    if (worldPositionStays) {
        const Transform& ot = original->GetTransform();
        const Vector3 scale = ot.LossyScale();
        PlaceAtWorld(*root, parent, ot.Position(), ot.Rotation(), &scale);
    }
    Wake(root, parent);
    return root;
}

}  // namespace

SceneObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    SceneObject* root = BuildFromTemplate(original);
    if (root) Wake(root, parent);
    return root;
}

SceneObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    SceneObject* root = BuildFromTemplate(original);
    if (!root) return nullptr;
    // No world scale is passed, so the root keeps the local scale from its template.
    PlaceAtWorld(*root, parent, position, rotation, nullptr);
    Wake(root, parent);
    return root;
}

SceneObject* Instantiate(SceneObject* original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    return CloneUnder(original, parent, worldPositionStays, map);
}

SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    CloneMap map;
    SceneObject* root = CloneTree(original, map);
    if (!root) return nullptr;
    PlaceAtWorld(*root, parent, position, rotation, nullptr);
    Wake(root, parent);
    return root;
}

namespace Detail {
Component* InstantiateFor(Component* component, Transform* parent, bool worldPositionStays) {
    if (!component || !component->IsAlive()) {
        Log::Error("Instantiate: the component to clone is null or destroyed");
        return nullptr;
    }
    // The map is owned here rather than inside CloneUnder because it is needed once more after the
    // clone is awake, to get from the given component to its counterpart.
    CloneMap map;
    if (!CloneUnder(&component->GetSceneObject(), parent, worldPositionStays, map)) return nullptr;
    return map.Find(static_cast<const Component*>(component));
}
}  // namespace Detail

}  // namespace Engine
