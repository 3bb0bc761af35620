/*
 * Holds one JSON scalar as text. Whatever type a node is built from, only the text is kept, and
 * the writers choose the output form from that text alone.
 */
#pragma once
// A JSON value node. Each constructor stores its argument through the matching setter.
#include <string>

#include "framework/json/HoxJSONItem.h"

namespace Hoxmire {

class HoxJSONData final : public HoxJSONItem {
public:
    HoxJSONData() = default;
    explicit HoxJSONData(std::string aValue) { _value = std::move(aValue); }
    explicit HoxJSONData(std::string_view aValue) { _value = aValue; }
    // Without this overload a string literal would pick the bool constructor, since pointer to
    // bool is a standard conversion. The pointer must not be null.
    explicit HoxJSONData(const char* aValue) { _value = aValue; }
    explicit HoxJSONData(std::int32_t aValue) { SetAsInt(aValue); }
    explicit HoxJSONData(float aValue) { SetAsFloat(aValue); }
    explicit HoxJSONData(double aValue) { SetAsDouble(aValue); }
    explicit HoxJSONData(bool aValue) { SetAsBool(aValue); }
    explicit HoxJSONData(Engine::Vector2 aValue) { SetAsVector2(aValue); }
    explicit HoxJSONData(Engine::Vector3 aValue) { SetAsVector3(aValue); }
    explicit HoxJSONData(Engine::Quaternion aValue) { SetAsQuaternion(aValue); }
    explicit HoxJSONData(Engine::Color aValue) { SetAsColor(aValue); }

    [[nodiscard]] HoxJSONKind Kind() const override { return HoxJSONKind::Value; }

    void WriteCompact(std::string& out) const override;
    // A value has no nested lines to indent, so the prefix is ignored.
    void WriteExport(std::string& out, std::string& prefix) const override { WriteCompact(out); }
    void Serialize(HoxBinaryWriter& aWriter) const override;
};

}  // namespace Hoxmire
