#pragma once
// A JSON array: items in order. Keys given to Add and the key indexer are ignored (the item keeps
// its own key); the position indexer reads a placeholder past the end, and its set form replaces
// an item in range and appends otherwise.
#include <vector>

#include "framework/json/HoxJSONItem.h"

namespace Hoxmire {

class HoxJSONArray final : public HoxJSONItem {
public:
    [[nodiscard]] HoxJSONKind Kind() const override { return HoxJSONKind::Array; }

    using HoxJSONItem::Add;
    void Add(std::string_view aKey, std::string_view aValue) override;
    void Add(std::string_view aKey, HoxJSONNode aItem) override;
    // The first item whose Key equals aKey; the item at a valid index; that very item.
    HoxJSONNode Remove(std::string_view aKey) override;
    HoxJSONNode Remove(int aIndex) override;
    HoxJSONNode RemoveItem(const HoxJSONNode& aItem) override;

    HoxJSONNode GetMember(std::string_view aKey, const HoxJSONNode& self) override;
    HoxJSONNode GetElement(int aIndex, const HoxJSONNode& self) override;
    void SetMember(std::string_view aKey, HoxJSONNode aValue) override;
    void SetElement(int aIndex, HoxJSONNode aValue) override;
    HoxJSONNode AsArray(const HoxJSONNode& self) override { return self; }

    [[nodiscard]] std::vector<HoxJSONNode> Children() const override { return _list; }
    [[nodiscard]] bool HasChildren() const override { return !_list.empty(); }
    [[nodiscard]] int NumChildren() const override { return static_cast<int>(_list.size()); }
    [[nodiscard]] const std::vector<HoxJSONNode>& Items() const noexcept { return _list; }
    void Reserve(std::size_t count) { _list.reserve(count); }

    void WriteCompact(std::string& out) const override;
    void WriteExport(std::string& out, std::string& prefix) const override;
    void Serialize(HoxBinaryWriter& aWriter) const override;

    [[nodiscard]] auto begin() const { return _list.begin(); }
    [[nodiscard]] auto end() const { return _list.end(); }

private:
    std::vector<HoxJSONNode> _list;
};

}  // namespace Hoxmire
