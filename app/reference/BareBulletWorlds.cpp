// The yardstick for the game's memory: what a game written straight on Bullet holds for the same
// bodies. Two worlds, as the game has (the field and its copy for the trajectory preview), each
// with Bullet's default configuration, the field's static boxes and trigger spheres and a stream
// of balls that are launched again when they leave the field, so contacts keep coming and going
// for the whole run. scripts/peak_memory.py runs it beside the game and compares peak RSS.
//
//   scorvale_bare_bullet --seconds S [--worlds W] [--boxes B] [--spheres N] [--balls M]
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape box{{0.45f, 0.2f, 0.5f}};
    btBoxShape wall{{0.2f, 8.0f, 0.5f}};
    btSphereShape trigger{0.3f};
    btSphereShape ball{0.12f};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> balls;

    World(int boxes, int spheres, int ballCount) {
        world.setGravity({0, -9.81f, 0});
        auto addStatic = [&](btCollisionShape* shape, btVector3 at, float turn, bool isTrigger) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape);
            btTransform t(btQuaternion({0, 0, 1}, turn), at);
            o->setWorldTransform(t);
            o->setRestitution(0.6f);
            if (isTrigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            statics.push_back(std::move(o));
        };
        addStatic(&wall, {-3.2f, 4, 0}, 0, false);
        addStatic(&wall, {3.2f, 4, 0}, 0, false);
        for (int i = 0; i < boxes; ++i)
            addStatic(&box, {-2.4f + 1.2f * static_cast<float>(i % 5), 1.0f + 1.1f * static_cast<float>(i / 5), 0},
                      (i % 2 ? 0.44f : -0.44f), false);
        for (int i = 0; i < spheres; ++i) addStatic(&trigger, {-2.0f + 1.0f * static_cast<float>(i), -1.0f, 0}, 0, true);
        btVector3 inertia;
        ball.calculateLocalInertia(1, inertia);
        for (int i = 0; i < ballCount; ++i) {
            motions.push_back(std::make_unique<btDefaultMotionState>());
            balls.push_back(std::make_unique<btRigidBody>(1, motions.back().get(), &ball, inertia));
            balls.back()->setRestitution(0.6f);
            balls.back()->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(balls.back().get());
            Launch(*balls.back(), i);
        }
    }
    static void Launch(btRigidBody& b, int i) {
        btTransform t;
        t.setIdentity();
        t.setOrigin({-2.5f + 0.17f * static_cast<float>(i % 30), 11.0f, 0});
        b.setWorldTransform(t);
        b.setLinearVelocity({(i % 2 ? 1.5f : -1.5f), -2.0f, 0});
    }
    void Step(int frame) {
        world.stepSimulation(1.0f / 60.0f, 1, 1.0f / 60.0f);
        for (std::size_t i = 0; i < balls.size(); ++i)
            if (balls[i]->getWorldTransform().getOrigin().y() < -3.0f) Launch(*balls[i], static_cast<int>(i) + frame);
    }
};

int Arg(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = Arg(argc, argv, "--seconds", 60);
    const int worldCount = Arg(argc, argv, "--worlds", 2);
    const int boxes = Arg(argc, argv, "--boxes", 40);
    const int spheres = Arg(argc, argv, "--spheres", 5);
    const int balls = Arg(argc, argv, "--balls", 30);
    if (seconds <= 0 || worldCount <= 0 || boxes < 0 || spheres < 0 || balls < 0) {
        std::fprintf(stderr, "usage: scorvale_bare_bullet --seconds S [--worlds W] [--boxes B] [--spheres N] [--balls M]\n");
        return 2;
    }
    std::vector<std::unique_ptr<World>> worlds;
    for (int i = 0; i < worldCount; ++i) worlds.push_back(std::make_unique<World>(boxes, spheres, balls));
    for (int frame = 0; frame < seconds * 60; ++frame)
        for (auto& w : worlds) w->Step(frame);
    return 0;
}
