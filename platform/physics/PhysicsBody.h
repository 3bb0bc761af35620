#pragma once
// Internal to the physics layer: one Bullet collision object and the components it stands for.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Collider;
class Rigidbody;
class Scene;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::Detail {

struct PhysicsWorld;

// The local values of a transform and all its parents, to see cheaply whether a world pose may
// have changed without computing it. Every link is watched (Transform::Watch), so while no watched
// transform was written the chain matches at once; then versions decide, and only a link whose
// transform was written is compared by value, so writing an equal value still matches.
class TransformChain {
public:
    // Refreshes the versions of links found unchanged by value.
    [[nodiscard]] bool Matches(const Transform& t);
    void Capture(const Transform& t);
    void Invalidate() {
        _links.clear();
        _generation = 0;
    }
    // Whether a link of the chain (the transform itself included) is `t`.
    [[nodiscard]] bool Contains(const Transform& t) const;

private:
    struct Link {
        const Transform* transform;
        std::uint64_t version;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> _links;
    std::uint64_t _generation = 0;  // Transform::WatchedGeneration when last found or made current
};

enum class BodyMotion { Static, Kinematic, Dynamic };

// One collision object: either a Rigidbody with its solid colliders (a compound shape when more
// than one, or one off-centre), or one standalone collider: static, or a trigger (a trigger on a
// rigidbody follows its own transform as a kinematic object).
struct PhysicsBody {
    PhysicsWorld* world = nullptr;
    Scene* scene = nullptr;
    SceneObject* object = nullptr;     // whose transform gives the pose
    Rigidbody* rigidbody = nullptr;    // the owner, for a body
    Rigidbody* attached = nullptr;     // the body a standalone trigger moves with
    std::vector<Collider*> colliders;  // by creation order; child i of a compound shape
    BodyMotion motion = BodyMotion::Static;
    bool trigger = false;
    int layer = 0;
    bool inWorld = false;
    // The next step must set the bounds even while the object sleeps (it came or was moved).
    bool boundsStale = true;
    void MarkBoundsStale();
    bool shapeDirty = true;
    bool compound = false;
    Vector3 builtScale{};
    Vector3 preStepVelocity{};
    TransformChain chain;

    std::unique_ptr<btCollisionObject> collisionObject;  // a btRigidBody for a Rigidbody
    std::vector<std::shared_ptr<btCollisionShape>> shapes;  // shared by colliders of one size
    std::unique_ptr<btCompoundShape> compoundShape;

    PhysicsBody() = default;
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    [[nodiscard]] btRigidBody* RigidBody() const { return btRigidBody::upcast(collisionObject.get()); }
    [[nodiscard]] Collider* ColliderForChild(int childIndex) const;
    // The rigidbody reported to the other side of a contact.
    [[nodiscard]] Rigidbody* ReportedRigidbody() const { return rigidbody ? rigidbody : attached; }

    // World pose of the collision object from the transforms.
    void ReadPose(Vector3& position, Quaternion& rotation) const;
    // Builds shapes and flags from the components and (re)inserts the object into its world.
    void Rebuild();
    // Before a step: picks up moved transforms, scale and layer changes. `unmoved`: the caller
    // knows the chain still matches, so it is not looked at.
    void SyncBeforeStep(bool unmoved = false);
    // After a step: writes a dynamic body's pose to its transform.
    void WriteBack();
    // Pushes the Rigidbody's settings (mass, factors, damping, gravity, CCD) to Bullet.
    void ApplyBodySettings();
    // What the pair filter needs, packed into the collision filter group of the object's
    // broadphase proxy whenever the body enters a world (a change of layer, kind or trigger makes
    // it enter anew), so the filter decides a pair from the two proxies without reaching the
    // objects. The mask lets every group through: with a filter set, Bullet asks only the filter
    // about pairs, and its swept tests pass every group on to it.
    struct FilterBits {
        static constexpr int LayerMask = 0x3f;  // the layer; 63 for one outside the matrix
        static constexpr int MotionShift = 6;   // BodyMotion, two bits
        static constexpr int Trigger = 1 << 8;
        static constexpr int Reported = 1 << 9;  // has a rigidbody to report
        static constexpr int Ours = 1 << 10;     // set on every body, so a group is never empty
        [[nodiscard]] static int Of(const PhysicsBody& b);
        [[nodiscard]] static BodyMotion Motion(int bits) { return static_cast<BodyMotion>((bits >> MotionShift) & 3); }
    };
    void AddToWorld();
    void RemoveFromWorld();
    // Unlinks every component, so none points here any more.
    void Unlink();
};

}  // namespace Engine::Detail
