/*
 * Creates the missing node when a placeholder is first used for more than a lookup. Each operation
 * forwards to _attached if that is set. Otherwise it builds the kind of node the operation implies
 * (object for a key, array for an element, value for a scalar) and hands it to Attach. If the
 * parent is a placeholder too, its Add does the same one level up, so writing 5 through
 * root["a"]["b"] first puts an object holding "b" under "a".
 */
#include "framework/json/HoxJSONFactory.h"

#include "framework/json/HoxJSONArray.h"
#include "framework/json/HoxJSONData.h"
#include "framework/json/HoxJSONObject.h"

namespace Hoxmire {

void HoxJSONFactory::Attach(const HoxJSONNode& aNode) {
    _attached = aNode;
    if (_parentItem.IsEmpty()) return;
    // The flag, not an empty _key, tells a member from a new element, because an empty string can
    // be a member's key.
    if (_hasKey)
        _parentItem->Add(_key, aNode);
    else
        _parentItem->Add(aNode);
    _parentItem = nullptr;
}

HoxJSONNode HoxJSONFactory::AttachValue() {
    // A placeholder that attached once keeps its node, so later writes through it still land.
    if (_attached.IsEmpty()) Attach(HoxJSONNode::Make<HoxJSONData>());
    return _attached;
}

void HoxJSONFactory::Add(HoxJSONNode aItem) {
    if (!_attached.IsEmpty()) return _attached->Add(std::move(aItem));
    HoxJSONNode array = HoxJSONNode::Make<HoxJSONArray>();
    // The item goes in before the array is attached, so the parent receives an array that already
    // holds it.
    array->Add(std::move(aItem));
    Attach(array);
}

void HoxJSONFactory::Add(std::string_view aKey, HoxJSONNode aItem) {
    if (!_attached.IsEmpty()) return _attached->Add(aKey, std::move(aItem));
    HoxJSONNode object = HoxJSONNode::Make<HoxJSONObject>();
    object->Add(aKey, std::move(aItem));
    Attach(object);
}

HoxJSONNode HoxJSONFactory::GetMember(std::string_view aKey, const HoxJSONNode& self) {
    if (!_attached.IsEmpty()) return _attached[aKey];
    // Looking up a member here creates nothing real. The new placeholder keeps this one as its
    // parent and attaches through it later.
    return HoxJSONNode::Make<HoxJSONFactory>(aKey, self);
}

HoxJSONNode HoxJSONFactory::GetElement(int aIndex, const HoxJSONNode& self) {
    if (!_attached.IsEmpty()) return _attached[aIndex];
    // The index is dropped, because a write through the new placeholder appends to its parent.
    return HoxJSONNode::Make<HoxJSONFactory>(self);
}

void HoxJSONFactory::SetMember(std::string_view aKey, HoxJSONNode aValue) {
    if (!_attached.IsEmpty()) return _attached.Set(aKey, std::move(aValue));
    HoxJSONNode object = HoxJSONNode::Make<HoxJSONObject>();
    object.Set(aKey, std::move(aValue));
    Attach(object);
}

// With nothing attached yet, the index is ignored: setting index 3 makes a new array with the
// value at position 0.
void HoxJSONFactory::SetElement(int aIndex, HoxJSONNode aValue) {
    if (!_attached.IsEmpty()) return _attached.Set(aIndex, std::move(aValue));
    HoxJSONNode array = HoxJSONNode::Make<HoxJSONArray>();
    array->Add(std::move(aValue));
    Attach(array);
}

// A placeholder that has already attached another kind of node is not turned into an array; that
// node answers the call.
HoxJSONNode HoxJSONFactory::AsArray(const HoxJSONNode&) {
    if (!_attached.IsEmpty()) return _attached.AsArray();
    HoxJSONNode array = HoxJSONNode::Make<HoxJSONArray>();
    Attach(array);
    return array;
}

HoxJSONNode HoxJSONFactory::AsObject(const HoxJSONNode&) {
    if (!_attached.IsEmpty()) return _attached.AsObject();
    HoxJSONNode object = HoxJSONNode::Make<HoxJSONObject>();
    Attach(object);
    return object;
}

const std::string& HoxJSONFactory::Value() { return AttachValue()->Value(); }
void HoxJSONFactory::SetValue(std::string aValue) { AttachValue()->SetValue(std::move(aValue)); }

// Reading also writes: an empty text is replaced by "0", so the default becomes part of the tree.
// A text that is already there is left alone.
std::int32_t HoxJSONFactory::AsInt() {
    HoxJSONNode node = AttachValue();
    if (node->ValueText().empty()) node->SetAsInt(0);
    return node->AsInt();
}
void HoxJSONFactory::SetAsInt(std::int32_t aValue) { AttachValue()->SetAsInt(aValue); }

float HoxJSONFactory::AsFloat() {
    HoxJSONNode node = AttachValue();
    if (node->ValueText().empty()) node->SetAsFloat(0.0f);
    return node->AsFloat();
}
void HoxJSONFactory::SetAsFloat(float aValue) { AttachValue()->SetAsFloat(aValue); }

double HoxJSONFactory::AsDouble() {
    HoxJSONNode node = AttachValue();
    if (node->ValueText().empty()) node->SetAsDouble(0.0);
    return node->AsDouble();
}
void HoxJSONFactory::SetAsDouble(double aValue) { AttachValue()->SetAsDouble(aValue); }

// Stores "False" in an empty node in the same way, so a missing flag appears in the tree once it
// is read.
bool HoxJSONFactory::AsBool() {
    HoxJSONNode node = AttachValue();
    if (node->ValueText().empty()) node->SetAsBool(false);
    return node->AsBool();
}
void HoxJSONFactory::SetAsBool(bool aValue) { AttachValue()->SetAsBool(aValue); }

}  // namespace Hoxmire
