#pragma once
// The placeholder handed out for a missing member or element. Nothing is attached while it is only
// read through further indexers; the first write, value read or As... call attaches a real node
// to the parent (parent.Add(key, node), or parent.Add(node) for a new element) and the
// placeholder lets go of its parent; later operations through the placeholder go to the node it
// attached. A placeholder compares equal to null.
#include <optional>
#include <string>

#include "framework/json/HoxJSONItem.h"

namespace Hoxmire {

class HoxJSONFactory final : public HoxJSONItem {
public:
    // A new element of aParentItem.
    explicit HoxJSONFactory(HoxJSONNode aParentItem) : _parentItem(std::move(aParentItem)) {}
    // The member aKey of aParentItem.
    HoxJSONFactory(std::string_view aKey, HoxJSONNode aParentItem)
        : _parentItem(std::move(aParentItem)), _hasKey(true) {
        _key = aKey;
    }

    [[nodiscard]] HoxJSONKind Kind() const override { return HoxJSONKind::Placeholder; }

    void Add(HoxJSONNode aItem) override;
    using HoxJSONItem::Add;
    void Add(std::string_view aKey, HoxJSONNode aItem) override;

    HoxJSONNode GetMember(std::string_view aKey, const HoxJSONNode& self) override;
    HoxJSONNode GetElement(int aIndex, const HoxJSONNode& self) override;
    void SetMember(std::string_view aKey, HoxJSONNode aValue) override;
    void SetElement(int aIndex, HoxJSONNode aValue) override;
    HoxJSONNode AsArray(const HoxJSONNode& self) override;
    HoxJSONNode AsObject(const HoxJSONNode& self) override;

    [[nodiscard]] std::string ToString() const override { return "HoxJSONFactory"; }
    [[nodiscard]] std::string Export(std::string_view) const override { return ""; }
    void WriteCompact(std::string& out) const override { out += "HoxJSONFactory"; }
    void WriteExport(std::string&, std::string&) const override {}

    const std::string& Value() override;
    void SetValue(std::string aValue) override;
    std::int32_t AsInt() override;
    void SetAsInt(std::int32_t aValue) override;
    float AsFloat() override;
    void SetAsFloat(float aValue) override;
    double AsDouble() override;
    void SetAsDouble(double aValue) override;
    bool AsBool() override;
    void SetAsBool(bool aValue) override;

private:
    void Attach(const HoxJSONNode& aNode);
    HoxJSONNode AttachValue();

    HoxJSONNode _parentItem;
    HoxJSONNode _attached;
    bool _hasKey = false;
};

}  // namespace Hoxmire
