#include "framework/json/HoxJSONObject.h"

#include <functional>

#include "framework/json/HoxJSONBinary.h"
#include "framework/json/HoxJSONData.h"
#include "framework/json/HoxJSONFactory.h"
#include "framework/math/HoxRandom.h"

namespace Hoxmire {

namespace {

// Below this many members a linear scan beats hashing the key.
constexpr std::size_t IndexThreshold = 16;

std::size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

void HoxJSONObject::Add(std::string_view aKey, std::string_view aValue) {
    Add(aKey, HoxJSONNode::Make<HoxJSONData>(aValue));
}

void HoxJSONObject::Add(std::string_view aKey, HoxJSONNode aItem) { AddMoved(std::string(aKey), std::move(aItem)); }

void HoxJSONObject::AddMoved(std::string&& aKey, HoxJSONNode aItem) {
    if (aKey.empty()) aKey = HoxRandom::GetGuidDefault();
    if (aItem.Get()) aItem->SetKey(aKey);
    Insert(std::move(aKey), std::move(aItem));
}

void HoxJSONObject::Insert(std::string&& aKey, HoxJSONNode&& aItem) {
    const int existing = IndexOf(aKey);
    if (existing >= 0) {
        _entries[static_cast<std::size_t>(existing)].value = std::move(aItem);
        return;
    }
    _entries.push_back(Entry{std::move(aKey), std::move(aItem)});
    if (!_slots.empty()) {
        if (_entries.size() * 2 > _slots.size())
            RebuildIndex();
        else
            IndexEntry(_entries.size() - 1);
    }
}

int HoxJSONObject::IndexOf(std::string_view aKey) const {
    if (_entries.size() <= IndexThreshold) {
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].key == aKey) return static_cast<int>(i);
        return -1;
    }
    if (_slots.empty()) RebuildIndex();
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t slot = HashKey(aKey) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = _slots[slot];
        if (entry == 0) return -1;
        if (_entries[entry - 1].key == aKey) return static_cast<int>(entry - 1);
    }
}

void HoxJSONObject::IndexEntry(std::size_t position) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = HashKey(_entries[position].key) & mask;
    while (_slots[slot] != 0) slot = (slot + 1) & mask;
    _slots[slot] = static_cast<std::uint32_t>(position + 1);
}

void HoxJSONObject::RebuildIndex() const {
    std::size_t size = 16;
    while (size < _entries.size() * 4) size *= 2;
    _slots.assign(size, 0);
    for (std::size_t i = 0; i < _entries.size(); ++i) IndexEntry(i);
}

HoxJSONNode HoxJSONObject::Remove(std::string_view aKey) {
    const int index = IndexOf(aKey);
    if (index < 0) return nullptr;
    HoxJSONNode removed = std::move(_entries[static_cast<std::size_t>(index)].value);
    _entries.erase(_entries.begin() + index);
    _slots.clear();
    return removed;
}

HoxJSONNode HoxJSONObject::Find(std::string_view aKey) const {
    const int index = IndexOf(aKey);
    return index < 0 ? nullptr : _entries[static_cast<std::size_t>(index)].value;
}

HoxJSONNode HoxJSONObject::GetMember(std::string_view aKey, const HoxJSONNode& self) {
    const int index = IndexOf(aKey);
    if (index >= 0) return _entries[static_cast<std::size_t>(index)].value;
    return HoxJSONNode::Make<HoxJSONFactory>(aKey, self);
}

HoxJSONNode HoxJSONObject::GetElement(int aIndex, const HoxJSONNode& self) {
    if (aIndex >= 0 && aIndex < NumChildren()) return _entries[static_cast<std::size_t>(aIndex)].value;
    return HoxJSONNode::Make<HoxJSONFactory>(self);
}

void HoxJSONObject::SetMember(std::string_view aKey, HoxJSONNode aValue) {
    std::string key(aKey);
    if (aValue.Get()) aValue->SetKey(key);
    Insert(std::move(key), std::move(aValue));
}

void HoxJSONObject::SetElement(int aIndex, HoxJSONNode aValue) {
    if (aIndex < 0 || aIndex >= NumChildren()) return;
    Entry& entry = _entries[static_cast<std::size_t>(aIndex)];
    if (aValue.Get()) aValue->SetKey(entry.key);
    entry.value = std::move(aValue);
}

std::vector<HoxJSONNode> HoxJSONObject::Children() const {
    std::vector<HoxJSONNode> values;
    values.reserve(_entries.size());
    for (const Entry& entry : _entries) values.push_back(entry.value);
    return values;
}

void HoxJSONObject::WriteCompact(std::string& out) const {
    out += "{ ";
    bool first = true;
    for (const Entry& entry : _entries) {
        if (!first) out += ", ";
        first = false;
        out += '"';
        AppendEscaped(out, entry.key);
        out += "\": ";
        entry.value->WriteCompact(out);
    }
    out += " }";
}

void HoxJSONObject::WriteExport(std::string& out, std::string& prefix) const {
    out += '{';
    const std::size_t outer = prefix.size();
    prefix += "   ";
    bool first = true;
    for (const Entry& entry : _entries) {
        if (!first) out += ", ";
        first = false;
        out += '\n';
        out += prefix;
        out += '"';
        AppendEscaped(out, entry.key);
        out += "\": ";
        entry.value->WriteExport(out, prefix);
    }
    prefix.resize(outer);
    out += '\n';
    out += prefix;
    out += '}';
}

void HoxJSONObject::Serialize(HoxBinaryWriter& aWriter) const {
    aWriter.WriteTag(HoxJSONBinaryTag::Object);
    aWriter.WriteInt32(NumChildren());
    for (const Entry& entry : _entries) {
        aWriter.WriteString(entry.key);
        entry.value->Serialize(aWriter);
    }
}

}  // namespace Hoxmire
