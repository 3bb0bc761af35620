/*
 * Turns a template's data into dormant objects in two phases. BuildObject walks the data depth
 * first, creating objects and components and registering their ids, while component fields are
 * only queued. Finish then reads the queued fields, when the ids of the whole tree are known, so a
 * field can refer to something declared further down. The first error is the one kept, and a
 * failure in either phase destroys all roots built so far.
 */
#include "platform/content/ObjectTreeBuilder.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Engine {

namespace {
// Extends the dotted path used in error texts: "root.children[0]" and "name" give
// "root.children[0].name", while an empty path gives just "name".
std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// Reads one transform value ("position", "rotation", "scale") through the field codecs.
bool ReadVector(const DataValue& v, const std::string& path, Vector3& out, std::string& error) {
    // The reader gets the path itself, so callers hand its error to Fail with an empty path;
    // otherwise the location would be named twice.
    FieldReader r(nullptr, path);
    if (FieldCodec<Vector3>::Read(v, out, r)) return true;
    error = r.Error();
    return false;
}
}  // namespace

bool ObjectTreeBuilder::Fail(const std::string& path, const std::string& message) {
    // Later failures do not overwrite the first message. For the file "a.json", the path
    // "root.name" and the message "expected a string", the text is "a.json: root.name: expected a
    // string". The constant false lets callers fail and return in one statement.
    if (_error.empty()) _error = _file + ": " + (path.empty() ? message : path + ": " + message);
    return false;
}

SceneObject* ObjectTreeBuilder::FindObject(const std::string& id) const {
    const auto it = _objects.find(id);
    return it == _objects.end() ? nullptr : it->second;
}

Component* ObjectTreeBuilder::FindComponent(const std::string& id) const {
    const auto it = _components.find(id);
    return it == _components.end() ? nullptr : it->second;
}

// Registers an optional id for either an object or a component; the caller passes null for the
// other.
bool ObjectTreeBuilder::ClaimId(const DataValue* id, const std::string& path, SceneObject* object, Component* component) {
    if (!id) return true;
    if (!id->IsString() || id->AsString().empty()) return Fail(Join(path, "id"), "expected a non-empty string");
    const std::string& key = id->AsString();
    // Both maps are checked because objects and components share one set of ids, across all roots
    // added to this builder.
    if (_objects.count(key) || _components.count(key)) return Fail(Join(path, "id"), "duplicate id '" + key + "'");
    if (object) _objects.emplace(key, object);
    if (component) _components.emplace(key, component);
    return true;
}

SceneObject* ObjectTreeBuilder::AddRoot(const DataValue& object, const std::string& path, Scene* scene) {
    // Once something has failed, no further roots are built.
    if (Failed()) return nullptr;
    SceneObject* root = BuildObject(object, nullptr, scene, path, 0);
    if (!root) DestroyBuilt();
    return root;
}

SceneObject* ObjectTreeBuilder::BuildObject(const DataValue& object, Transform* parent, Scene* scene, std::string path,
                                            int depth) {
    if (!object.IsObject()) {
        Fail(path, "expected an object");
        return nullptr;
    }
    // Keys outside this list are errors, so a misspelt "postion" is reported instead of silently
    // leaving the object at its default place. The check runs before the object is created.
    static const char* const keys[] = {"id",       "name",  "tag",        "layer",   "active",
                                       "position", "rotation", "scale", "components", "children"};
    for (const auto& [key, value] : object.Members()) {
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (!known) {
            Fail(Join(path, key), "unknown key");
            return nullptr;
        }
    }
    std::string name = "New Object";
    if (const DataValue* n = object.Find("name")) {
        if (!n->IsString()) {
            Fail(Join(path, "name"), "expected a string");
            return nullptr;
        }
        name = n->AsString();
    }

    // From here on a failure returns with a partly built tree. Only roots are recorded in _roots,
    // since children hang below them; AddRoot does the clean-up when the null reaches it.
    SceneObject* o = Runtime::CreateDormant(name, parent);
    if (!parent) {
        _roots.push_back(o);
        if (scene && o->GetScene() != scene) SceneManager::MoveObjectToScene(o, scene);
    }
    if (!ClaimId(object.Find("id"), path, o, nullptr)) return nullptr;

    if (const DataValue* t = object.Find("tag")) {
        if (!t->IsString()) {
            Fail(Join(path, "tag"), "expected a string");
            return nullptr;
        }
        o->SetTag(t->AsString());
    }
    if (const DataValue* l = object.Find("layer")) {
        std::int64_t layer = 0;
        FieldReader r(nullptr, Join(path, "layer"));
        // Both bounds are inclusive: 31 is accepted and 32 is refused.
        if (!Detail::ReadInteger(*l, 0, 31, layer, r)) {
            Fail("", r.Error());
            return nullptr;
        }
        o->SetLayer(static_cast<int>(layer));
    }
    if (const DataValue* a = object.Find("active")) {
        if (!a->IsBool()) {
            Fail(Join(path, "active"), "expected true or false");
            return nullptr;
        }
        // The object is dormant (or under a dormant root), so this runs no callback.
        o->SetActive(a->AsBool());
    }
    Transform& tr = o->GetTransform();
    std::string error;
    Vector3 v;
    if (const DataValue* p = object.Find("position")) {
        if (!ReadVector(*p, Join(path, "position"), v, error)) {
            Fail("", error);
            return nullptr;
        }
        tr.SetLocalPosition(v);
    }
    if (const DataValue* p = object.Find("rotation")) {
        if (!ReadVector(*p, Join(path, "rotation"), v, error)) {
            Fail("", error);
            return nullptr;
        }
        // The file gives the rotation as three Euler angles, not as a quaternion.
        tr.SetLocalEulerAngles(v);
    }
    if (const DataValue* p = object.Find("scale")) {
        if (!ReadVector(*p, Join(path, "scale"), v, error)) {
            Fail("", error);
            return nullptr;
        }
        tr.SetLocalScale(v);
    }
    const DataValue* components = object.Find("components");
    const DataValue* children = object.Find("children");
    // The lists are sized before they are filled. A value that is not an array counts as zero here
    // and is reported by the checks below.
    o->Reserve(components && components->IsArray() ? components->Size() : 0,
               children && children->IsArray() ? children->Size() : 0);
    if (const DataValue* list = components) {
        if (!list->IsArray()) {
            Fail(Join(path, "components"), "expected an array");
            return nullptr;
        }
        for (std::size_t i = 0; i < list->Size(); ++i)
            if (!BuildComponent((*list)[i], *o, Join(path, "components") + "[" + std::to_string(i) + "]")) return nullptr;
    }
    if (const DataValue* list = children) {
        if (!list->IsArray()) {
            Fail(Join(path, "children"), "expected an array");
            return nullptr;
        }
        // The index becomes part of the path, as in "root.children[2]", and children are attached
        // to this object's transform in file order.
        for (std::size_t i = 0; i < list->Size(); ++i)
            if (!BuildObject((*list)[i], &tr, scene, Join(path, "children") + "[" + std::to_string(i) + "]", depth + 1))
                return nullptr;
    }
    return o;
}

// The checks on keys, type, enabled flag and fields come before anything is created, so only a bad
// id can fail after the component has joined its owner. Without "enabled" or "fields" the
// component keeps the values it was created with.
bool ObjectTreeBuilder::BuildComponent(const DataValue& value, SceneObject& owner, const std::string& path) {
    if (!value.IsObject()) return Fail(path, "expected an object");
    for (const auto& [key, v] : value.Members())
        if (key != "type" && key != "id" && key != "enabled" && key != "fields") return Fail(Join(path, key), "unknown key");
    const DataValue* type = value.Find("type");
    if (!type || !type->IsString()) return Fail(Join(path, "type"), "expected a component type name");
    const TypeRegistry::Entry* entry = TypeRegistry::Find(type->AsString());
    if (!entry || entry->kind != TypeRegistry::Kind::Component)
        return Fail(Join(path, "type"), "unknown component type '" + type->AsString() + "'");
    const DataValue* enabled = value.Find("enabled");
    if (enabled && !enabled->IsBool()) return Fail(Join(path, "enabled"), "expected true or false");
    const DataValue* fields = value.Find("fields");
    if (fields && !fields->IsObject()) return Fail(Join(path, "fields"), "expected an object");

    // The cast depends on the kind check above having ruled out entries that are not components.
    std::unique_ptr<Component> made(static_cast<Component*>(entry->create().release()));
    Component* c = owner.AddComponent(std::move(made));
    if (enabled) c->SetEnabled(enabled->AsBool());
    if (!ClaimId(value.Find("id"), path, nullptr, c)) return false;
    // Only a pointer to the fields is queued, so the template data must stay alive and unchanged
    // until Finish has run.
    if (fields) _pending.push_back({c, fields, Join(path, "fields"), entry});
    return true;
}

// Call it after the last AddRoot: it is the step that fills component fields, and until it returns
// true the objects hold only default ones.
bool ObjectTreeBuilder::Finish() {
    if (Failed()) {
        DestroyBuilt();
        return false;
    }
    for (const auto& p : _pending) {
        // Passing the builder lets the reader look up ids through FindObject and FindComponent;
        // the transform and layer readers get null, as they hold plain numbers.
        FieldReader r(this, p.path);
        if (!p.entry->read(*p.component, *p.fields, r)) {
            Fail("", r.Error());
            DestroyBuilt();
            return false;
        }
    }
    _pending.clear();
    return true;
}

void ObjectTreeBuilder::DestroyBuilt() {
    // Nothing of the tree has woken, so this runs no callback.
    for (SceneObject* root : _roots)
        if (root->IsAlive()) Runtime::Current().DestroyObject(root);
    // The id maps and the queue point into the destroyed trees, so they are emptied with the
    // roots. The error text is kept for the caller.
    _roots.clear();
    _objects.clear();
    _components.clear();
    _pending.clear();
}

}  // namespace Engine
