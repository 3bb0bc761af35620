/*
 * Reduces the game's state to one 64-bit hash plus a few counts, so that runs can be compared.
 * ComputeDigest feeds scenes, then rigid bodies, then the saved store and the frame count through
 * one Hasher, and Line prints the result. The hash depends on the order of its input, so
 * reordering or adding a field changes every digest and makes earlier ones useless for comparison.
 */
#include "app/game/StateDigest.h"

#include <cstdio>
#include <cstring>

#include "platform/content/PrefsStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace Scorvale::App {

namespace {

// FNV-1a, 64 bits: small, stable across builds and machines.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            _hash ^= p[i];
            _hash *= 0x100000001B3ull;
        }
    }
    void Float(float f) {
        std::uint32_t bits = 0;
        // Hashes the bit pattern, not the value: 0.0 and -0.0 compare equal but give different
        // hashes.
        std::memcpy(&bits, &f, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Vector(Engine::Vector3 v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    void Text(const std::string& s) {
        // The length goes in first to keep neighbouring texts apart: without it "ab" then "c"
        // would hash the same as "a" then "bc".
        const std::uint64_t size = s.size();
        Bytes(&size, sizeof size);
        Bytes(s.data(), s.size());
    }
    [[nodiscard]] std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};

}  // namespace

std::string StateDigest::Line() const {
    char text[128];
    // Fits with room to spare: 16 hex digits, three numbers of up to 20 digits and the labels come
    // to 108 characters.
    std::snprintf(text, sizeof text, "digest %016llx frames=%llu objects=%zu bodies=%zu",
                  static_cast<unsigned long long>(hash), static_cast<unsigned long long>(frames), objects, bodies);
    return text;
}

StateDigest ComputeDigest(Engine::Runtime& runtime, const Engine::PrefsStore& store) {
    StateDigest digest;
    Hasher h;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        const Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        h.Text(scene->Name());
        for (const Engine::SceneObject* root : scene->RootObjects())
            root->VisitPreOrder(true, [&](const Engine::SceneObject& o) {
                const Engine::Transform& t = o.GetTransform();
                h.Text(o.Name());
                const unsigned char active = o.ActiveSelf() ? 1 : 0;
                h.Bytes(&active, 1);
                h.Vector(t.LocalPosition());
                const Engine::Quaternion q = t.LocalRotation();
                h.Float(q.x);
                h.Float(q.y);
                h.Float(q.z);
                h.Float(q.w);
                h.Vector(t.LocalScale());
                ++digest.objects;
                return true;
            });
    }
    // Bodies are hashed in the order the search returns them, so equal runs must also find them in
    // the same order.
    for (const Engine::Rigidbody* body : Engine::FindObjectsOfType<Engine::Rigidbody>(true)) {
        h.Vector(body->GetTransform().Position());
        h.Vector(body->Velocity());
        h.Vector(body->AngularVelocity());
        ++digest.bodies;
    }
    h.Text(Engine::PrefsStore::WriteText(store.Snapshot()));
    digest.frames = runtime.GetTime().frameCount;
    // The frame count is part of the hash, so two runs match only when they stopped on the same
    // frame, even if nothing moved in between.
    h.Bytes(&digest.frames, sizeof digest.frames);
    digest.hash = h.Value();
    return digest;
}

}  // namespace Scorvale::App
