#include "framework/json/HoxJSONNode.h"

#include "framework/json/HoxJSONArray.h"
#include "framework/json/HoxJSONError.h"
#include "framework/json/HoxJSONItem.h"
#include "framework/json/HoxJSONObject.h"
#include "framework/extensions/StringExtension.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

HoxJSONNode::HoxJSONNode(HoxJSONItem* item) noexcept : _item(item) {
    if (_item) ++_item->_refs;
}

HoxJSONNode::HoxJSONNode(const HoxJSONNode& other) noexcept : _item(other._item) {
    if (_item) ++_item->_refs;
}

HoxJSONNode& HoxJSONNode::operator=(const HoxJSONNode& other) noexcept {
    HoxJSONNode copy(other);
    std::swap(_item, copy._item);
    return *this;
}

HoxJSONNode& HoxJSONNode::operator=(HoxJSONNode&& other) noexcept {
    HoxJSONNode moved(std::move(other));
    std::swap(_item, moved._item);
    return *this;
}

HoxJSONNode::~HoxJSONNode() {
    if (_item && --_item->_refs == 0) delete _item;
}

HoxJSONItem* HoxJSONNode::operator->() const {
    if (!_item) throw HoxJSONError("HoxJSON: use of an empty node reference");
    return _item;
}

HoxJSONItem& HoxJSONNode::operator*() const { return *operator->(); }

HoxJSONArray* HoxJSONNode::Array() const noexcept {
    return _item && _item->Kind() == HoxJSONKind::Array ? static_cast<HoxJSONArray*>(_item) : nullptr;
}

HoxJSONObject* HoxJSONNode::Object() const noexcept {
    return _item && _item->Kind() == HoxJSONKind::Object ? static_cast<HoxJSONObject*>(_item) : nullptr;
}

bool HoxJSONNode::IsPlaceholder() const noexcept { return _item && _item->Kind() == HoxJSONKind::Placeholder; }

bool HoxJSONNode::IsNull() const noexcept { return !_item || IsPlaceholder(); }

HoxJSONNode HoxJSONNode::operator[](std::string_view key) const { return (*this)->GetMember(key, *this); }

HoxJSONNode HoxJSONNode::operator[](int index) const { return (*this)->GetElement(index, *this); }

void HoxJSONNode::Set(std::string_view key, HoxJSONNode value) const { (*this)->SetMember(key, std::move(value)); }

void HoxJSONNode::Set(int index, HoxJSONNode value) const { (*this)->SetElement(index, std::move(value)); }

HoxJSONNode HoxJSONNode::AsArray() const { return (*this)->AsArray(*this); }

HoxJSONNode HoxJSONNode::AsObject() const { return (*this)->AsObject(*this); }

namespace {

// One step of a query: null or a placeholder means the step found nothing.
HoxJSONNode Step(const HoxJSONNode& node, std::string_view piece) {
    std::int32_t index = 0;
    if (Engine::TryParseIntInvariant(piece, index)) return node[index];
    return node[piece];
}

}  // namespace

HoxJSONNode HoxJSONNode::Query(std::string_view path) const {
    HoxJSONNode node = *this;
    for (std::string_view piece : StringExtension::Split(path, '.')) {
        if (node.IsNull()) return nullptr;
        node = Step(node, piece);
    }
    return node.IsNull() ? nullptr : node;
}

bool HoxJSONNode::QueryCheck(std::string_view path) const { return !Query(path).IsNull(); }

bool operator==(const HoxJSONNode& a, const HoxJSONNode& b) noexcept {
    if (a._item == b._item) return true;
    return (a.IsPlaceholder() && b.IsEmpty()) || (b.IsPlaceholder() && a.IsEmpty());
}

}  // namespace Hoxmire
