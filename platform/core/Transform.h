#pragma once
// Placement of a scene object and its place in the hierarchy.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine {

class SceneObject;

// World values are derived from the parent chain on every read; the hierarchy is shallow in this
// game, so nothing is cached.
//
// Change counting: every write to the local values or the parent (even of an equal value) gives
// the transform a new Version(), drawn from one counter shared by all transforms, so Generation()
// is unchanged exactly while no transform anywhere was written. A new transform starts with a
// version no other transform ever had. Readers use these to skip comparing poses.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner), _version(++s_generation) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& GetSceneObject() const { return *_owner; }

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p) {
        _localPosition = p;
        Touch();
    }
    [[nodiscard]] Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q) {
        _localRotation = q;
        Touch();
    }
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) {
        _localScale = s;
        Touch();
    }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(const Vector3& p);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // World scale, ignoring the parents' rotations (exact without skew).
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Matrix4x4 LocalToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    [[nodiscard]] Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    [[nodiscard]] Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::Up(); }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::Right(); }
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vector3::Up());

    // Hierarchy. Moving an object keeps its world placement unless worldPositionStays is false.
    [[nodiscard]] Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    // Finds a descendant by a "/"-separated path of names, or nullptr.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] Transform& Root();

    // Changes when this transform's local values or parent are written (not its parents').
    [[nodiscard]] std::uint64_t Version() const { return _version; }
    // Changes when any transform is written or made.
    [[nodiscard]] static std::uint64_t Generation() { return s_generation; }
    // Changes when any transform gets a new parent.
    [[nodiscard]] static std::uint64_t HierarchyGeneration() { return s_hierarchyGeneration; }
    // Changes when any transform gets a new parent or a new place among its siblings.
    [[nodiscard]] static std::uint64_t OrderGeneration() { return s_orderGeneration; }
    // Changes when a watched transform is written. A reader that follows a few transforms (the
    // physics bodies and their parents) watches them and skips its checks while this stands,
    // however much else moves. Watching is for good: a reader that stops caring leaves the mark,
    // which costs it at most a needless check, and never has to reach a transform gone since.
    void Watch() const { _watched = true; }
    [[nodiscard]] static std::uint64_t WatchedGeneration() { return s_watchedGeneration; }

private:
    void Touch() {
        _version = ++s_generation;
        if (_watched) s_watchedGeneration = _version;
    }
    inline static std::uint64_t s_generation = 0;
    inline static std::uint64_t s_watchedGeneration = 0;
    inline static std::uint64_t s_hierarchyGeneration = 0;
    inline static std::uint64_t s_orderGeneration = 0;
    friend class SceneObject;
    friend class Runtime;
    friend class Scene;
    SceneObject* _owner;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale{1, 1, 1};
    std::uint64_t _version;
    mutable bool _watched = false;
};

}  // namespace Engine
