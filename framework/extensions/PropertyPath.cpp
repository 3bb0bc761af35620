/*
 * Walks a dotted path one name at a time from a live component or scene object to whatever it ends
 * on. Resolve splits the path, holds the place reached in a Value and builds the next one from it:
 * components are written out through their registered table, scene objects and transforms answer
 * from fixed name lists, and stored values are searched by key. One ReferenceKeeper lives through
 * the whole walk, so a reference inside written data can be turned back into a pointer when a
 * later step reaches it.
 */
#include "framework/extensions/PropertyPath.h"

#include <cstdint>
#include <vector>

#include "framework/debug/HoxDebug.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Hoxmire {

namespace {

using Engine::DataValue;

// A reference is written as {"\x01ref": i}, i indexing the objects met, so the walk can step
// through it; the key cannot come from a member table.
constexpr std::string_view kRefKey = "\x01ref";

// A writer whose references stay resolvable: a non-null one is remembered in _refs and leaves only
// its index in the data. The pointers are not owned, so the objects must outlive the walk.
class ReferenceKeeper : public Engine::FieldWriter {
public:
    [[nodiscard]] DataValue Reference(const Engine::SceneObject* object) const override { return Keep(object, nullptr); }
    [[nodiscard]] DataValue Reference(const Engine::Component* component) const override {
        return Keep(nullptr, component);
    }

    struct Ref {
        const Engine::SceneObject* object;
        const Engine::Component* component;
    };
    // Accepts a value as a marker only when its single key is kRefKey and holds an integer inside
    // _refs; a negative one becomes a huge size_t and fails the same bound test. The result points
    // into the vector, so use it before the next Keep can reallocate.
    [[nodiscard]] const Ref* Find(const DataValue& v) const {
        if (!v.IsObject() || v.Members().size() != 1) return nullptr;
        const DataValue* i = v.Find(kRefKey);
        if (!i || !i->IsInt()) return nullptr;
        const auto index = static_cast<std::size_t>(i->AsInt());
        return index < _refs.size() ? &_refs[index] : nullptr;
    }

private:
    DataValue Keep(const Engine::SceneObject* object, const Engine::Component* component) const {
        // A null reference stays a null value: the walk may end on it as none, but cannot step
        // further.
        if (!object && !component) return DataValue();
        DataValue out = DataValue::MakeObject();
        // The index is the size before the push, so the first reference met gets 0.
        out.Set(std::string(kRefKey), DataValue(static_cast<std::int64_t>(_refs.size())));
        _refs.push_back({object, component});
        return out;
    }
    // Mutable because the Reference overrides are const yet must record. Entries are never
    // removed, which keeps the indices valid in values copied out at earlier steps.
    mutable std::vector<Ref> _refs;
};

template <class V>
DataValue Stored(const V& v) {
    return Engine::FieldCodec<V>::Write(v, Engine::FieldWriter{});
}

// Answers one name from a transform. A null Parent() leaves next wholly empty, so "parent"
// succeeds as none while "parent.position" fails on the following step.
bool TransformStep(const Engine::Transform& t, std::string_view name, PropertyPath::Value& next) {
    if (name == "position") next.data = Stored(t.Position());
    else if (name == "localPosition") next.data = Stored(t.LocalPosition());
    else if (name == "rotation") next.data = Stored(t.Rotation());
    else if (name == "localRotation") next.data = Stored(t.LocalRotation());
    else if (name == "eulerAngles") next.data = Stored(t.EulerAngles());
    else if (name == "localEulerAngles") next.data = Stored(t.LocalEulerAngles());
    else if (name == "localScale") next.data = Stored(t.LocalScale());
    else if (name == "lossyScale") next.data = Stored(t.LossyScale());
    else if (name == "parent") next.transform = t.Parent();
    else if (name == "sceneObject") next.object = &t.GetSceneObject();
    else return false;
    return true;
}

bool ObjectStep(const Engine::SceneObject& o, std::string_view name, PropertyPath::Value& next) {
    if (name == "transform") next.transform = &o.GetTransform();
    else if (name == "name") next.data = DataValue(o.Name());
    else if (name == "tag") next.data = DataValue(o.Tag());
    else if (name == "layer") next.data = DataValue(static_cast<std::int64_t>(o.Layer()));
    else if (name == "activeSelf") next.data = DataValue(o.ActiveSelf());
    else return false;
    return true;
}

std::string NoMember(std::string_view type, std::string_view name) {
    return std::string(type) + " has no member '" + std::string(name) + "'";
}

}  // namespace

bool PropertyPath::Resolve(std::string_view path, const Engine::EngineObject* root, Value& out, std::string& error) {
    const std::vector<std::string_view> parts = [&] {
        std::vector<std::string_view> p;
        std::size_t start = 0;
        // Running one past the last character closes the final piece as well. "a..b" gives an
        // empty middle piece and an empty path gives one empty piece, so parts is never empty and
        // parts.back() below is valid.
        for (std::size_t i = 0; i <= path.size(); ++i)
            if (i == path.size() || path[i] == '.') {
                p.push_back(path.substr(start, i - start));
                start = i + 1;
            }
        return p;
    }();

    if (!root) {
        // The type is every part but the last; a single part names both.
        std::string type;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) type += (i ? "." : "") + std::string(parts[i]);
        if (parts.size() == 1) type = std::string(parts[0]);
        if (!Engine::TypeRegistry::Find(type)) {
            error = "Type " + type + " could not be found in any of the domain assemblies";
            return false;
        }
        error = type + " has no static member '" + std::string(parts.back()) + "'";
        return false;
    }

    Value current;
    if (const auto* c = dynamic_cast<const Engine::Component*>(root)) current.component = c;
    else if (const auto* o = dynamic_cast<const Engine::SceneObject*>(root)) current.object = o;
    else {
        error = "the object is neither a component nor a scene object";
        return false;
    }

    ReferenceKeeper refs;
    for (const std::string_view name : parts) {
        Value next;
        if (current.component) {
            const Engine::Component& c = *current.component;
            if (name == "transform") next.transform = &c.GetTransform();
            else if (name == "sceneObject") next.object = &c.GetSceneObject();
            else {
                const Engine::TypeRegistry::Entry* entry = Engine::TypeRegistry::FindOf(c);
                // The whole table is written just to pick one member, with refs passed in to
                // record its references. A type without a table yields a null value and ends in
                // the same "no member" error as an unknown name.
                const DataValue fields = entry && entry->hasTable ? entry->write(c, refs) : DataValue();
                const DataValue* member = fields.IsObject() ? fields.Find(name) : nullptr;
                if (!member) {
                    error = NoMember(Engine::TypeRegistry::TypeNameOf(c), name);
                    return false;
                }
                // Has to be a copy, since fields is destroyed at the end of this branch.
                next.data = *member;
            }
        } else if (current.object) {
            if (!ObjectStep(*current.object, name, next)) {
                error = NoMember("SceneObject", name);
                return false;
            }
        } else if (current.transform) {
            if (!TransformStep(*current.transform, name, next)) {
                error = NoMember("Transform", name);
                return false;
            }
        } else {
            if (current.data.IsNull()) {
                error = "'" + std::string(name) + "' was asked of none";
                return false;
            }
            const DataValue* member = current.data.IsObject() ? current.data.Find(name) : nullptr;
            if (!member || name == kRefKey) {
                error = NoMember("the value", name);
                return false;
            }
            next.data = *member;
        }
        // Swaps a marker for the pointer it stands for. Clearing data keeps the rule that a Value
        // holds either one pointer or stored data, which the branch order above depends on.
        if (const ReferenceKeeper::Ref* r = refs.Find(next.data)) {
            next.data = DataValue();
            next.object = r->object;
            next.component = r->component;
        }
        current = std::move(next);
    }
    // Written only once every step has succeeded; on failure the caller's out is left as it was.
    out = std::move(current);
    return true;
}

void PropertyPath::LogError(std::string_view path, std::string_view message) {
    HoxDebug::Error("EvalAsProperty error (" + std::string(message) + ")\n  at path " + std::string(path),
                    "StringExtension");
}

}  // namespace Hoxmire
