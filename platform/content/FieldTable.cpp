/*
 * Turns stored values into live field values and back for the codecs that field tables are built
 * from. Each read helper takes a DataValue and either fills its output and returns true, or
 * records an error on the FieldReader and returns false, so a failure passes straight up through
 * the nested reads. References are looked up by local id through the reader's resolver, while
 * assets are loaded by path. Sealing a CloneMap belongs to the separate cloning path, which copies
 * fields without going through a DataValue.
 */
#include "platform/content/FieldTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/content/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/content/TypeRegistry.h"

namespace Engine {

bool FieldReader::Fail(std::string_view message) {
    if (_error.empty()) {
        // The path is captured now because the Scope objects shorten it again while the failed
        // read unwinds.
        _error = _path.empty() ? std::string(message) : _path + ": " + std::string(message);
    }
    return false;
}

DataValue FieldWriter::Reference(const SceneObject*) const { return DataValue(); }
DataValue FieldWriter::Reference(const Component*) const { return DataValue(); }

void CloneMap::Seal() {
    const auto byOriginal = [](const auto& a, const auto& b) {
        // std::less gives a total order even for pointers into unrelated allocations, which a
        // plain < does not promise. Lookup's binary search uses the same order, so the two must
        // change together.
        return std::less<const void*>{}(a.first, b.first);
    };
    std::sort(_objects.begin(), _objects.end(), byOriginal);
    std::sort(_components.begin(), _components.end(), byOriginal);
    _sealed = true;
}

namespace Detail {

bool ReadInteger(const DataValue& v, std::int64_t min, std::int64_t max, std::int64_t& out, FieldReader& r) {
    if (v.IsInt()) {
        out = v.AsInt();
    } else if (v.IsDouble()) {
        const double d = v.AsDouble();
        // 2^63 itself does not fit; every double below it in magnitude does.
        if (!(d == std::floor(d)) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
            return r.Fail("expected a whole number");
        out = static_cast<std::int64_t>(d);
    } else {
        return r.Fail("expected a number");
    }
    // out is already assigned here, so after a failure it may hold a value outside min..max; the
    // integer codec passes a local and copies it only on success.
    if (out < min || out > max) return r.Fail("number out of range");
    return true;
}

bool ReadReal(const DataValue& v, double& out, FieldReader& r) {
    if (v.IsNumber()) {
        out = v.AsDouble();
        return true;
    }
    if (v.IsString()) {
        const std::string& s = v.AsString();
        if (s == "NaN") {
            out = std::nan("");
            return true;
        }
        if (s == "Infinity") {
            out = HUGE_VAL;
            return true;
        }
        if (s == "-Infinity") {
            out = -HUGE_VAL;
            return true;
        }
    }
    return r.Fail("expected a number");
}

bool ReadFloat(const DataValue& v, float& out, FieldReader& r) {
    double d = 0;
    if (!ReadReal(v, d, r)) return false;
    constexpr double fltMax = FLT_MAX;
    // Past FLT_MAX by less than half a step still rounds to FLT_MAX (the written form of FLT_MAX
    // reads back as such a double); from the half step on it is out of range.
    constexpr double limit = fltMax + 10141204801825835211973625643008.0;  // 2^103
    if (std::isfinite(d) && std::fabs(d) >= limit) return r.Fail("number out of range for a float");
    // A finite value between FLT_MAX and the limit is clamped to FLT_MAX with its sign; NaN and
    // the infinities go through the plain cast.
    out = std::fabs(d) > fltMax && std::isfinite(d) ? std::copysign(FLT_MAX, static_cast<float>(d > 0 ? 1 : -1))
                                                     : static_cast<float>(d);
    return true;
}

DataValue WriteFloat(float f) {
    if (!std::isfinite(f)) return DataValue(static_cast<double>(f));
    char buf[32];
    const auto w = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    const auto p = std::from_chars(buf, w.ptr, d);
    // For 0.1f the text is "0.1", and the double 0.1 casts back to the same float, so 0.1 is
    // stored. The sign is compared separately because -0.0 == 0.0. If the check fails, the exact
    // widened value is stored instead.
    if (p.ec == std::errc() && static_cast<float>(d) == f && std::signbit(d) == std::signbit(f)) return DataValue(d);
    return DataValue(static_cast<double>(f));
}

bool ReadFloats(const DataValue& v, float* out, std::size_t count, FieldReader& r) {
    if (!v.IsArray() || v.Size() != count)
        return r.Fail("expected an array of " + std::to_string(count) + " numbers");
    for (std::size_t i = 0; i < count; ++i) {
        FieldReader::Scope scope(r, i);
        // Elements before the failing one have already been written to out. FloatArrayCodec reads
        // into a local array, so its target stays unchanged on failure.
        if (!ReadFloat(v[i], out[i], r)) return false;
    }
    return true;
}

DataValue WriteFloats(const float* values, std::size_t count) {
    DataValue out = DataValue::MakeArray();
    for (std::size_t i = 0; i < count; ++i) out.Push(WriteFloat(values[i]));
    return out;
}

namespace {
// {"ref": "id"} or {"ref": "id", "component": "Type"}; anything else is refused.
bool ParseRef(const DataValue& v, std::string& id, const std::string*& component, FieldReader& r, bool allowComponent) {
    component = nullptr;
    const DataValue* ref = v.IsObject() ? v.Find("ref") : nullptr;
    if (!ref || !ref->IsString()) return r.Fail("expected null or {\"ref\": \"localId\"}");
    for (const auto& [key, value] : v.Members()) {
        if (key == "ref") continue;
        if (key == "component" && allowComponent && value.IsString()) {
            // Points into v, so it is valid only as long as that value lives.
            component = &value.AsString();
            continue;
        }
        return r.Fail("unexpected key '" + key + "' in a reference");
    }
    id = ref->AsString();
    // Callers use r.Refs() without a null check of their own and rely on this one.
    if (!r.Refs()) return r.Fail("a reference to '" + id + "' outside an object tree");
    return true;
}
}  // namespace

bool ReadObjectRef(const DataValue& v, SceneObject*& out, FieldReader& r) {
    out = nullptr;
    if (v.IsNull()) return true;
    std::string id;
    const std::string* component = nullptr;
    if (!ParseRef(v, id, component, r, false)) return false;
    out = r.Refs()->FindObject(id);
    if (!out) return r.Fail("dangling reference '" + id + "': no object has that id");
    return true;
}

bool ReadComponentRef(const DataValue& v, SceneObject*& object, Component*& component, FieldReader& r) {
    object = nullptr;
    component = nullptr;
    if (v.IsNull()) return true;
    std::string id;
    const std::string* typeName = nullptr;
    if (!ParseRef(v, id, typeName, r, true)) return false;
    if (!typeName) {
        // Component ids are tried first, so an id that names both a component and an object gives
        // the component. When just an object matches, the Handle codec picks that object's first
        // component of the field's type.
        if ((component = r.Refs()->FindComponent(id))) return true;
        if ((object = r.Refs()->FindObject(id))) return true;
        return r.Fail("dangling reference '" + id + "': no object or component has that id");
    }
    SceneObject* o = r.Refs()->FindObject(id);
    if (!o) return r.Fail("dangling reference '" + id + "': no object has that id");
    const TypeRegistry::Entry* type = TypeRegistry::Find(*typeName);
    if (!type || type->kind != TypeRegistry::Kind::Component) return r.Fail("unknown component type '" + *typeName + "'");
    for (const auto& c : o->Components())
        if (c->IsAlive() && type->isInstance(*c)) {
            component = c.get();
            return true;
        }
    return r.Fail("dangling reference '" + id + "': the object has no " + *typeName);
}

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const SceneObject& o) { return o.Components(); }

std::shared_ptr<DataAsset> LoadAssetForField(const std::string& path, FieldReader& r) {
    std::string error;
    auto asset = Resources::LoadAssetOrError(path, error);
    // The load error is recorded under the current field path, and the null result tells the codec
    // to stop.
    if (!asset) r.Fail(error);
    return asset;
}

}  // namespace Detail
}  // namespace Engine
