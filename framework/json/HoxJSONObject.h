#pragma once
// A JSON object: members in insertion order (a removal closes the gap). Adding under a key that
// is already there replaces that member in its place; adding under an empty key files the item
// under a new random identifier (HoxRandom::GetGuidDefault, 36 characters). The added item's own
// key becomes the member name. Lookups past a handful of members go through a hash index.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/json/HoxJSONItem.h"

namespace Hoxmire {

class HoxJSONObject final : public HoxJSONItem {
public:
    struct Entry {
        std::string key;
        HoxJSONNode value;
    };

    [[nodiscard]] HoxJSONKind Kind() const override { return HoxJSONKind::Object; }

    using HoxJSONItem::Add;
    void Add(std::string_view aKey, std::string_view aValue) override;
    void Add(std::string_view aKey, HoxJSONNode aItem) override;
    // Takes the key text over (the readers' way in; same rules as Add).
    void AddMoved(std::string&& aKey, HoxJSONNode aItem);
    HoxJSONNode Remove(std::string_view aKey) override;

    HoxJSONNode GetMember(std::string_view aKey, const HoxJSONNode& self) override;
    HoxJSONNode GetElement(int aIndex, const HoxJSONNode& self) override;
    void SetMember(std::string_view aKey, HoxJSONNode aValue) override;
    void SetElement(int aIndex, HoxJSONNode aValue) override;
    HoxJSONNode AsObject(const HoxJSONNode& self) override { return self; }

    [[nodiscard]] std::vector<HoxJSONNode> Children() const override;
    [[nodiscard]] bool HasChildren() const override { return !_entries.empty(); }
    [[nodiscard]] int NumChildren() const override { return static_cast<int>(_entries.size()); }
    [[nodiscard]] const std::vector<Entry>& Entries() const noexcept { return _entries; }
    [[nodiscard]] bool ContainsKey(std::string_view aKey) const { return IndexOf(aKey) >= 0; }
    // The member, or empty (no placeholder).
    [[nodiscard]] HoxJSONNode Find(std::string_view aKey) const;
    void Reserve(std::size_t count) { _entries.reserve(count); }

    void WriteCompact(std::string& out) const override;
    void WriteExport(std::string& out, std::string& prefix) const override;
    void Serialize(HoxBinaryWriter& aWriter) const override;

    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

private:
    [[nodiscard]] int IndexOf(std::string_view aKey) const;
    void Insert(std::string&& aKey, HoxJSONNode&& aItem);
    void IndexEntry(std::size_t position) const;
    void RebuildIndex() const;

    std::vector<Entry> _entries;
    // Open addressing over _entries: 0 is a free slot, else position + 1. Built once the object
    // outgrows a linear scan; a removal drops it until the next lookup.
    mutable std::vector<std::uint32_t> _slots;
};

}  // namespace Hoxmire
