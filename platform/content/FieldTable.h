#pragma once
// Member tables: the one description of a class's saved fields. A class lists them once,
//
//     static void DescribeFields(Engine::FieldTable<Block>& t) {
//         t.Base<Parent>().Field("health", &Block::health).Property("speed", &Block::Speed, &Block::SetSpeed);
//     }
//
// and the table then serves loading from content files, cloning of live objects and writing back
// to a DataValue. Tables are built once per type, on first use.
//
// Field types and their stored forms:
//   bool, int, std::int64_t, float, double, std::string   JSON scalars (a float or double also
//                                  reads an integer, and "NaN", "Infinity", "-Infinity")
//   Vector2/3/4                    [x, y(, z(, w))]
//   Quaternion                     [x, y, z, w] (the components, so values round-trip exactly)
//   Color                          [r, g, b, a] floats
//   Rect                           [x, y, width, height]
//   enums                          the underlying integer; or a name when EnumNames<E> gives
//                                  a name table (both forms are read)
//   std::vector<V>                 an array of V's form
//   a struct with DescribeFields   an object of its own fields
//   Handle<SceneObject>            {"ref": "objectId"} inside an object tree, or null
//   Handle<C> (C a component)      {"ref": "componentId"}, {"ref": "objectId"} (its first C),
//                                  {"ref": "objectId", "component": "TypeName"}, or null
//   std::shared_ptr<A> (A a DataAsset)   the asset's path string, or null
#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/content/DataAsset.h"
#include "platform/content/DataValue.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Engine {

class Component;
class SceneObject;
template <class T>
class FieldTable;

// Name table hook for an enum: specialise with
//     template <> struct Engine::EnumNames<Kind> {
//         static std::vector<std::pair<Kind, std::string_view>> Table() { return {{Kind::A, "A"}}; }
//     };
// Values without a name are written as integers.
template <class E>
struct EnumNames {};

template <class T>
concept HasFieldTable = requires(FieldTable<T>& t) { T::DescribeFields(t); };

// Finds the objects and components of the tree being built by their local ids.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    [[nodiscard]] virtual SceneObject* FindObject(const std::string& id) const = 0;
    [[nodiscard]] virtual Component* FindComponent(const std::string& id) const = 0;
};

// State of one read: the reference resolver, the path of the field being read (for error texts)
// and the first error met.
class FieldReader {
public:
    explicit FieldReader(const ReferenceResolver* refs = nullptr, std::string rootPath = {})
        : _refs(refs), _path(std::move(rootPath)) {}

    [[nodiscard]] const ReferenceResolver* Refs() const { return _refs; }
    // When set, keys without a field are skipped instead of failing the read.
    void SetIgnoreUnknownFields(bool ignore) { _ignoreUnknown = ignore; }
    [[nodiscard]] bool IgnoreUnknownFields() const { return _ignoreUnknown; }

    // Records "<path>: <message>" (the first error wins) and returns false.
    bool Fail(std::string_view message);
    [[nodiscard]] bool Failed() const { return !_error.empty(); }
    [[nodiscard]] const std::string& Error() const { return _error; }
    [[nodiscard]] const std::string& Path() const { return _path; }

    // Extends the path for the lifetime of the scope: ".key" (or "key" at the root) or "[i]".
    class Scope {
    public:
        Scope(FieldReader& r, std::string_view key) : _r(r), _length(r._path.size()) {
            if (!r._path.empty()) r._path += '.';
            r._path += key;
        }
        Scope(FieldReader& r, std::size_t index) : _r(r), _length(r._path.size()) {
            r._path += '[' + std::to_string(index) + ']';
        }
        ~Scope() { _r._path.resize(_length); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldReader& _r;
        std::size_t _length;
    };

private:
    const ReferenceResolver* _refs;
    std::string _path;
    std::string _error;
    bool _ignoreUnknown = false;
};

// How references are written. The base writes every reference as null; a tree writer that knows
// the local ids overrides it.
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    [[nodiscard]] virtual DataValue Reference(const SceneObject* object) const;
    [[nodiscard]] virtual DataValue Reference(const Component* component) const;
};

// Original → clone, for the objects and components of a tree being cloned. References to
// anything not in the map stay as they were. The pairs are added while the tree is built and
// sorted once (Seal) before the fields are copied: a flat array per kind instead of a hash node
// per entry, since a clone adds a pair for every part and looks up only its references.
class CloneMap {
public:
    void Reserve(std::size_t objects, std::size_t components) {
        _objects.reserve(objects);
        _components.reserve(components);
    }
    void Add(const SceneObject* original, SceneObject* clone) {
        _objects.emplace_back(original, clone);
        _sealed = false;
    }
    void Add(const Component* original, Component* clone) {
        _components.emplace_back(original, clone);
        _sealed = false;
    }
    // Sorts the pairs for lookup. Lookups before it still answer, by a scan.
    void Seal();

    // The clone of original, or nullptr when original is not part of the cloned tree.
    [[nodiscard]] SceneObject* Find(const SceneObject* original) const { return Lookup(_objects, original); }
    [[nodiscard]] Component* Find(const Component* original) const { return Lookup(_components, original); }
    // The clone of o, or o itself when it lies outside the cloned tree.
    [[nodiscard]] SceneObject* Map(SceneObject* o) const {
        SceneObject* clone = Find(o);
        return clone ? clone : o;
    }
    [[nodiscard]] Component* Map(Component* c) const {
        Component* clone = Find(c);
        return clone ? clone : c;
    }

private:
    template <class T>
    using Pairs = std::vector<std::pair<const T*, T*>>;
    template <class T>
    T* Lookup(const Pairs<T>& pairs, const T* original) const {
        if (!_sealed) {
            for (const auto& [from, to] : pairs)
                if (from == original) return to;
            return nullptr;
        }
        const auto it = std::lower_bound(pairs.begin(), pairs.end(), original, [](const auto& pair, const T* key) {
            return std::less<const T*>{}(pair.first, key);
        });
        return it != pairs.end() && it->first == original ? it->second : nullptr;
    }

    Pairs<SceneObject> _objects;
    Pairs<Component> _components;
    bool _sealed = true;
};

namespace Detail {
bool ReadInteger(const DataValue& v, std::int64_t min, std::int64_t max, std::int64_t& out, FieldReader& r);
bool ReadReal(const DataValue& v, double& out, FieldReader& r);
bool ReadFloat(const DataValue& v, float& out, FieldReader& r);
// The shortest text of the float, read back as a double when that gives the same float, so
// written files show 0.1 rather than 0.10000000149011612.
DataValue WriteFloat(float f);
bool ReadFloats(const DataValue& v, float* out, std::size_t count, FieldReader& r);
DataValue WriteFloats(const float* values, std::size_t count);
// Parses a {"ref": ...} value. Sets exactly one of object / component, or neither for null.
bool ReadObjectRef(const DataValue& v, SceneObject*& out, FieldReader& r);
bool ReadComponentRef(const DataValue& v, SceneObject*& object, Component*& component, FieldReader& r);
const std::vector<std::unique_ptr<Component>>& ComponentsOf(const SceneObject& o);
std::shared_ptr<DataAsset> LoadAssetForField(const std::string& path, FieldReader& r);
}  // namespace Detail

// FieldCodec<T>: Read (value → T, false with an error on the reader), Write (T → value) and
// Copy (T → T with references remapped) for every field type above.
template <class T, class = void>
struct FieldCodec;

template <class T>
inline constexpr bool IsHandle = false;
template <class T>
inline constexpr bool IsHandle<Handle<T>> = true;
template <class T>
inline constexpr bool IsVector = false;
template <class T, class A>
inline constexpr bool IsVector<std::vector<T, A>> = true;

// Whether copying a value of T must look at the clone map.
template <class T>
constexpr bool NeedsRemap() {
    if constexpr (IsHandle<T>) return true;
    else if constexpr (IsVector<T>) return NeedsRemap<typename T::value_type>();
    else if constexpr (HasFieldTable<T> && !std::is_base_of_v<EngineObject, T>) return true;
    else return false;
}

template <>
struct FieldCodec<bool> {
    static bool Read(const DataValue& v, bool& out, FieldReader& r) {
        if (!v.IsBool()) return r.Fail("expected true or false");
        out = v.AsBool();
        return true;
    }
    static DataValue Write(bool b, const FieldWriter&) { return DataValue(b); }
    static void Copy(const bool& s, bool& d, const CloneMap&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const DataValue& v, T& out, FieldReader& r) {
        static_assert(sizeof(T) <= 8);
        constexpr std::int64_t min = static_cast<std::int64_t>(std::numeric_limits<T>::min());
        constexpr std::int64_t max = sizeof(T) == 8 && std::is_unsigned_v<T>
                                         ? std::numeric_limits<std::int64_t>::max()
                                         : static_cast<std::int64_t>(std::numeric_limits<T>::max());
        std::int64_t i = 0;
        if (!Detail::ReadInteger(v, min, max, i, r)) return false;
        out = static_cast<T>(i);
        return true;
    }
    static DataValue Write(T i, const FieldWriter&) { return DataValue(static_cast<std::int64_t>(i)); }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<float> {
    static bool Read(const DataValue& v, float& out, FieldReader& r) { return Detail::ReadFloat(v, out, r); }
    static DataValue Write(float f, const FieldWriter&) { return Detail::WriteFloat(f); }
    static void Copy(const float& s, float& d, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<double> {
    static bool Read(const DataValue& v, double& out, FieldReader& r) { return Detail::ReadReal(v, out, r); }
    static DataValue Write(double d, const FieldWriter&) { return DataValue(d); }
    static void Copy(const double& s, double& d, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const DataValue& v, std::string& out, FieldReader& r) {
        if (!v.IsString()) return r.Fail("expected a string");
        out = v.AsString();
        return true;
    }
    static DataValue Write(const std::string& s, const FieldWriter&) { return DataValue(s); }
    static void Copy(const std::string& s, std::string& d, const CloneMap&) { d = s; }
};

// Plain float aggregates stored as fixed-length arrays.
template <class T, std::size_t N>
struct FloatArrayCodec {
    static_assert(sizeof(T) == N * sizeof(float));
    static bool Read(const DataValue& v, T& out, FieldReader& r) {
        float f[N];
        if (!Detail::ReadFloats(v, f, N, r)) return false;
        std::memcpy(static_cast<void*>(&out), f, sizeof f);
        return true;
    }
    static DataValue Write(const T& t, const FieldWriter&) {
        float f[N];
        std::memcpy(f, static_cast<const void*>(&t), sizeof f);
        return Detail::WriteFloats(f, N);
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
};
template <>
struct FieldCodec<Vector2> : FloatArrayCodec<Vector2, 2> {};
template <>
struct FieldCodec<Vector3> : FloatArrayCodec<Vector3, 3> {};
template <>
struct FieldCodec<Vector4> : FloatArrayCodec<Vector4, 4> {};
template <>
struct FieldCodec<Quaternion> : FloatArrayCodec<Quaternion, 4> {};
template <>
struct FieldCodec<Color> : FloatArrayCodec<Color, 4> {};
template <>
struct FieldCodec<Rect> : FloatArrayCodec<Rect, 4> {};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static constexpr bool Named = requires { EnumNames<E>::Table(); };

    static bool Read(const DataValue& v, E& out, FieldReader& r) {
        if constexpr (Named) {
            if (v.IsString()) {
                for (const auto& [value, name] : EnumNames<E>::Table())
                    if (name == v.AsString()) {
                        out = value;
                        return true;
                    }
                return r.Fail("unknown name '" + v.AsString() + "'");
            }
        }
        U u{};
        if (!v.IsNumber()) return r.Fail(Named ? "expected a name or a number" : "expected a number");
        if (!FieldCodec<U>::Read(v, u, r)) return false;
        out = static_cast<E>(u);
        return true;
    }
    static DataValue Write(E e, const FieldWriter& w) {
        if constexpr (Named) {
            for (const auto& [value, name] : EnumNames<E>::Table())
                if (value == e) return DataValue(std::string(name));
        }
        return FieldCodec<U>::Write(static_cast<U>(e), w);
    }
    static void Copy(const E& s, E& d, const CloneMap&) { d = s; }
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static bool Read(const DataValue& v, std::vector<T, A>& out, FieldReader& r) {
        if (!v.IsArray()) return r.Fail("expected an array");
        std::vector<T, A> items;
        items.reserve(v.Size());
        for (std::size_t i = 0; i < v.Size(); ++i) {
            FieldReader::Scope scope(r, i);
            T item{};
            if (!FieldCodec<T>::Read(v[i], item, r)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static DataValue Write(const std::vector<T, A>& items, const FieldWriter& w) {
        DataValue out = DataValue::MakeArray();
        for (const auto& item : items) out.Push(FieldCodec<T>::Write(item, w));
        return out;
    }
    static void Copy(const std::vector<T, A>& s, std::vector<T, A>& d, const CloneMap& map) {
        if constexpr (NeedsRemap<T>()) {
            d.clear();
            d.reserve(s.size());
            for (const auto& item : s) {
                T copy{};
                FieldCodec<T>::Copy(item, copy, map);
                d.push_back(std::move(copy));
            }
        } else {
            d = s;
        }
    }
};

template <>
struct FieldCodec<Handle<SceneObject>> {
    static bool Read(const DataValue& v, Handle<SceneObject>& out, FieldReader& r) {
        SceneObject* o = nullptr;
        if (!Detail::ReadObjectRef(v, o, r)) return false;
        out = Handle<SceneObject>(o);
        return true;
    }
    static DataValue Write(const Handle<SceneObject>& h, const FieldWriter& w) {
        return h ? w.Reference(h.Get()) : DataValue();
    }
    static void Copy(const Handle<SceneObject>& s, Handle<SceneObject>& d, const CloneMap& map) {
        d = Handle<SceneObject>(s ? map.Map(s.Get()) : nullptr);
    }
};

template <class C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool Read(const DataValue& v, Handle<C>& out, FieldReader& r) {
        SceneObject* object = nullptr;
        Component* component = nullptr;
        if (!Detail::ReadComponentRef(v, object, component, r)) return false;
        if (object) {
            for (const auto& c : Detail::ComponentsOf(*object))
                if (auto* t = dynamic_cast<C*>(c.get())) {
                    component = t;
                    break;
                }
            if (!component) return r.Fail("the referenced object has no component of the field's type");
        }
        if (component && !dynamic_cast<C*>(component))
            return r.Fail("the referenced component is not of the field's type");
        out = Handle<C>(component ? dynamic_cast<C*>(component) : nullptr);
        return true;
    }
    static DataValue Write(const Handle<C>& h, const FieldWriter& w) {
        return h ? w.Reference(static_cast<const Component*>(h.Get())) : DataValue();
    }
    static void Copy(const Handle<C>& s, Handle<C>& d, const CloneMap& map) {
        d = Handle<C>(s ? static_cast<C*>(map.Map(static_cast<Component*>(s.Get()))) : nullptr);
    }
};

template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<DataAsset, A>>> {
    static bool Read(const DataValue& v, std::shared_ptr<A>& out, FieldReader& r) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        if (!v.IsString()) return r.Fail("expected an asset path or null");
        std::shared_ptr<DataAsset> asset = Detail::LoadAssetForField(v.AsString(), r);
        if (!asset) return false;
        auto typed = std::dynamic_pointer_cast<A>(asset);
        if (!typed) return r.Fail("asset '" + v.AsString() + "' is not of the field's type");
        out = std::move(typed);
        return true;
    }
    static DataValue Write(const std::shared_ptr<A>& a, const FieldWriter&) {
        return (a && !a->Path().empty()) ? DataValue(a->Path()) : DataValue();
    }
    static void Copy(const std::shared_ptr<A>& s, std::shared_ptr<A>& d, const CloneMap&) { d = s; }
};

// Nested plain structs with their own table.
template <class T>
struct FieldCodec<T, std::enable_if_t<HasFieldTable<T> && !std::is_base_of_v<EngineObject, T>>> {
    static bool Read(const DataValue& v, T& out, FieldReader& r) { return FieldTable<T>::Get().Read(out, v, r); }
    static DataValue Write(const T& t, const FieldWriter& w) { return FieldTable<T>::Get().Write(t, w); }
    static void Copy(const T& s, T& d, const CloneMap& map) {
        d = s;
        FieldTable<T>::Get().Copy(s, d, map);
    }
};

template <class T>
class FieldTable {
public:
    struct Entry {
        std::string name;
        std::function<bool(T&, const DataValue&, FieldReader&)> read;
        std::function<DataValue(const T&, const FieldWriter&)> write;
        std::function<void(const T&, T&, const CloneMap&)> copy;
    };

    // The table of T, built by T::DescribeFields on first use.
    static const FieldTable& Get() {
        static const FieldTable table = [] {
            FieldTable t;
            if constexpr (HasFieldTable<T>) T::DescribeFields(t);
            return t;
        }();
        return table;
    }

    // A data member of T (or of a base of T).
    template <class V, class C>
    FieldTable& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the class or a base of it");
        Entry e;
        e.name = std::move(name);
        e.read = [member](T& t, const DataValue& v, FieldReader& r) { return FieldCodec<V>::Read(v, t.*member, r); };
        e.write = [member](const T& t, const FieldWriter& w) { return FieldCodec<V>::Write(t.*member, w); };
        e.copy = [member](const T& s, T& d, const CloneMap& m) { FieldCodec<V>::Copy(s.*member, d.*member, m); };
        _entries.push_back(std::move(e));
        return *this;
    }

    // A property given by a getter and a setter (member functions or callables taking T).
    template <class G, class S>
    FieldTable& Property(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        Entry e;
        e.name = std::move(name);
        e.read = [getter, setter](T& t, const DataValue& v, FieldReader& r) {
            V value = std::invoke(getter, std::as_const(t));
            if (!FieldCodec<V>::Read(v, value, r)) return false;
            std::invoke(setter, t, std::move(value));
            return true;
        };
        e.write = [getter](const T& t, const FieldWriter& w) { return FieldCodec<V>::Write(std::invoke(getter, t), w); };
        e.copy = [getter, setter](const T& s, T& d, const CloneMap& m) {
            V value = std::invoke(getter, d);
            FieldCodec<V>::Copy(std::invoke(getter, s), value, m);
            std::invoke(setter, d, std::move(value));
        };
        _entries.push_back(std::move(e));
        return *this;
    }

    // Takes in the fields of a base class, in its order, at this point of the table.
    template <class B>
    FieldTable& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        for (const auto& be : FieldTable<B>::Get().Entries()) {
            Entry e;
            e.name = be.name;
            e.read = [read = be.read](T& t, const DataValue& v, FieldReader& r) { return read(static_cast<B&>(t), v, r); };
            e.write = [write = be.write](const T& t, const FieldWriter& w) { return write(static_cast<const B&>(t), w); };
            e.copy = [copy = be.copy](const T& s, T& d, const CloneMap& m) {
                copy(static_cast<const B&>(s), static_cast<B&>(d), m);
            };
            _entries.push_back(std::move(e));
        }
        return *this;
    }

    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }
    [[nodiscard]] const Entry* FindEntry(std::string_view name) const {
        for (const auto& e : _entries)
            if (e.name == name) return &e;
        return nullptr;
    }

    // Reads the members of an object value into target. Fields the value does not name keep
    // their current values; a key without a field fails (unless the reader ignores them).
    bool Read(T& target, const DataValue& fields, FieldReader& r) const {
        if (!fields.IsObject()) return r.Fail("expected an object");
        for (const auto& [key, value] : fields.Members()) {
            FieldReader::Scope scope(r, key);
            const Entry* e = FindEntry(key);
            if (!e) {
                if (r.IgnoreUnknownFields()) continue;
                return r.Fail("unknown field");
            }
            if (!e->read(target, value, r)) return false;
        }
        return true;
    }

    // Every field, in table order.
    [[nodiscard]] DataValue Write(const T& source, const FieldWriter& w) const {
        DataValue out = DataValue::MakeObject();
        for (const auto& e : _entries) out.Set(e.name, e.write(source, w));
        return out;
    }
    [[nodiscard]] DataValue Write(const T& source) const { return Write(source, FieldWriter{}); }

    // Copies every field, mapping references inside the cloned tree to their clones.
    void Copy(const T& source, T& target, const CloneMap& map) const {
        for (const auto& e : _entries) e.copy(source, target, map);
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
