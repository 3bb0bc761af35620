#pragma once
// Physics layers 0..31 and the matrix of which layers collide with which.
#include <array>
#include <cstdint>

namespace Engine {

inline constexpr int PhysicsLayerCount = 32;
// A layer mask has bit n set for layer n.
inline constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

[[nodiscard]] constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < PhysicsLayerCount; }
// The mask of one layer; 0 for a layer outside 0..31.
[[nodiscard]] constexpr std::uint32_t LayerBit(int layer) {
    return IsValidLayer(layer) ? (std::uint32_t{1} << layer) : 0u;
}
[[nodiscard]] constexpr bool IsInLayerMask(int layer, std::uint32_t mask) { return (LayerBit(layer) & mask) != 0; }

// Symmetric: layers a and b collide iff b and a do. Every pair collides until told otherwise.
class CollisionMatrix {
public:
    CollisionMatrix() { _rows.fill(AllLayers); }
    // Layers outside 0..31 never collide.
    [[nodiscard]] bool Collides(int a, int b) const {
        return IsValidLayer(a) && IsValidLayer(b) && (_rows[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
    }
    // Returns false (and changes nothing) for a layer outside 0..31.
    bool SetIgnore(int a, int b, bool ignore) {
        if (!IsValidLayer(a) || !IsValidLayer(b)) return false;
        Set(a, b, !ignore);
        Set(b, a, !ignore);
        return true;
    }
    // The layers that layer a collides with.
    [[nodiscard]] std::uint32_t Row(int a) const { return IsValidLayer(a) ? _rows[static_cast<std::size_t>(a)] : 0u; }

private:
    void Set(int a, int b, bool on) {
        auto& row = _rows[static_cast<std::size_t>(a)];
        row = on ? (row | LayerBit(b)) : (row & ~LayerBit(b));
    }
    std::array<std::uint32_t, PhysicsLayerCount> _rows{};
};

}  // namespace Engine
