#include "framework/json/HoxJSONArray.h"

#include <algorithm>

#include "framework/json/HoxJSONBinary.h"
#include "framework/json/HoxJSONData.h"
#include "framework/json/HoxJSONFactory.h"

namespace Hoxmire {

void HoxJSONArray::Add(std::string_view, std::string_view aValue) { _list.push_back(HoxJSONNode::Make<HoxJSONData>(aValue)); }

void HoxJSONArray::Add(std::string_view, HoxJSONNode aItem) { _list.push_back(std::move(aItem)); }

HoxJSONNode HoxJSONArray::Remove(std::string_view aKey) {
    const auto it = std::find_if(_list.begin(), _list.end(),
                                 [&](const HoxJSONNode& item) { return item.Get() && item->Key() == aKey; });
    if (it == _list.end()) return nullptr;
    HoxJSONNode removed = std::move(*it);
    _list.erase(it);
    return removed;
}

HoxJSONNode HoxJSONArray::Remove(int aIndex) {
    if (aIndex < 0 || aIndex >= NumChildren()) return nullptr;
    HoxJSONNode removed = std::move(_list[static_cast<std::size_t>(aIndex)]);
    _list.erase(_list.begin() + aIndex);
    return removed;
}

HoxJSONNode HoxJSONArray::RemoveItem(const HoxJSONNode& aItem) {
    const auto it = std::find_if(_list.begin(), _list.end(),
                                 [&](const HoxJSONNode& item) { return item.Get() == aItem.Get(); });
    if (it == _list.end()) return nullptr;
    HoxJSONNode removed = std::move(*it);
    _list.erase(it);
    return removed;
}

HoxJSONNode HoxJSONArray::GetMember(std::string_view aKey, const HoxJSONNode& self) {
    return HoxJSONNode::Make<HoxJSONFactory>(aKey, self);
}

HoxJSONNode HoxJSONArray::GetElement(int aIndex, const HoxJSONNode& self) {
    if (aIndex >= 0 && aIndex < NumChildren()) return _list[static_cast<std::size_t>(aIndex)];
    return HoxJSONNode::Make<HoxJSONFactory>(self);
}

void HoxJSONArray::SetMember(std::string_view, HoxJSONNode aValue) { _list.push_back(std::move(aValue)); }

void HoxJSONArray::SetElement(int aIndex, HoxJSONNode aValue) {
    if (aIndex >= 0 && aIndex < NumChildren())
        _list[static_cast<std::size_t>(aIndex)] = std::move(aValue);
    else
        _list.push_back(std::move(aValue));
}

void HoxJSONArray::WriteCompact(std::string& out) const {
    out += "[ ";
    bool first = true;
    for (const HoxJSONNode& item : _list) {
        if (!first) out += ", ";
        first = false;
        item->WriteCompact(out);
    }
    out += " ]";
}

void HoxJSONArray::WriteExport(std::string& out, std::string& prefix) const {
    out += '[';
    const std::size_t outer = prefix.size();
    prefix += "   ";
    bool first = true;
    for (const HoxJSONNode& item : _list) {
        if (!first) out += ", ";
        first = false;
        out += '\n';
        out += prefix;
        item->WriteExport(out, prefix);
    }
    prefix.resize(outer);
    out += '\n';
    out += prefix;
    out += ']';
}

void HoxJSONArray::Serialize(HoxBinaryWriter& aWriter) const {
    aWriter.WriteTag(HoxJSONBinaryTag::Array);
    aWriter.WriteInt32(NumChildren());
    for (const HoxJSONNode& item : _list) item->Serialize(aWriter);
}

}  // namespace Hoxmire
