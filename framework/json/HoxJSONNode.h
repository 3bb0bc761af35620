#pragma once
// A shared reference to a JSON node (HoxJSONItem and its kinds). Nodes are counted intrusively and
// without synchronisation: a tree belongs to one thread at a time.
//
// The indexers live here rather than on the node because reading a missing member hands back a
// placeholder (HoxJSONFactory) that must keep its parent alive until it attaches to it:
//
//     HoxJSONNode root = HoxJSONNode::Make<HoxJSONObject>();
//     root["a"]["b"]->SetAsInt(5);   // builds a -> b on the way
//     if (root["missing"] == nullptr) ...  // a placeholder compares equal to null
#include <cstddef>
#include <string_view>
#include <utility>

namespace Hoxmire {

class HoxJSONItem;
class HoxJSONArray;
class HoxJSONObject;

class HoxJSONNode {
public:
    HoxJSONNode() noexcept = default;
    HoxJSONNode(std::nullptr_t) noexcept {}  // NOLINT: null converts implicitly, as a reference would
    // Takes a new reference to item (which may be null).
    explicit HoxJSONNode(HoxJSONItem* item) noexcept;
    HoxJSONNode(const HoxJSONNode& other) noexcept;
    HoxJSONNode(HoxJSONNode&& other) noexcept : _item(std::exchange(other._item, nullptr)) {}
    HoxJSONNode& operator=(const HoxJSONNode& other) noexcept;
    HoxJSONNode& operator=(HoxJSONNode&& other) noexcept;
    ~HoxJSONNode();

    template <class T, class... A>
    static HoxJSONNode Make(A&&... args) {
        return HoxJSONNode(new T(std::forward<A>(args)...));
    }

    [[nodiscard]] HoxJSONItem* Get() const noexcept { return _item; }
    // Throws HoxJSONError on an empty reference.
    HoxJSONItem* operator->() const;
    HoxJSONItem& operator*() const;
    // The node as its kind, or nullptr.
    [[nodiscard]] HoxJSONArray* Array() const noexcept;
    [[nodiscard]] HoxJSONObject* Object() const noexcept;

    // Empty, or a placeholder for a missing member.
    [[nodiscard]] bool IsNull() const noexcept;
    [[nodiscard]] bool IsPlaceholder() const noexcept;
    [[nodiscard]] bool IsEmpty() const noexcept { return _item == nullptr; }

    // Member by key, element by position; a placeholder when there is none (see the kinds).
    HoxJSONNode operator[](std::string_view key) const;
    HoxJSONNode operator[](int index) const;
    // The indexers' set forms.
    void Set(std::string_view key, HoxJSONNode value) const;
    void Set(int index, HoxJSONNode value) const;
    // This node when it is an array (object), a new empty one attached by a placeholder, else empty.
    [[nodiscard]] HoxJSONNode AsArray() const;
    [[nodiscard]] HoxJSONNode AsObject() const;

    // Dotted paths from this node: "b.0" is member b, then its element 0. A piece that is a
    // decimal integer indexes by position, any other by key; "" is one empty key. Query gives
    // empty as soon as a step finds nothing; QueryCheck says whether every step found a node.
    [[nodiscard]] HoxJSONNode Query(std::string_view path) const;
    [[nodiscard]] bool QueryCheck(std::string_view path) const;

    // Same node, or one side a placeholder and the other empty.
    friend bool operator==(const HoxJSONNode& a, const HoxJSONNode& b) noexcept;
    friend bool operator==(const HoxJSONNode& a, std::nullptr_t) noexcept { return a.IsNull(); }

private:
    HoxJSONItem* _item = nullptr;
};

}  // namespace Hoxmire
