/*
 * Draws the path a shot would take by flying a copy of the ball through a second physics scene.
 * Awake creates that scene, EventUpdatePredictScene fills it with copies of the level's colliders,
 * and EventPredict runs the ball through it and writes its positions to a line. The real scene is
 * stepped by hand in FixedUpdate, so a preview can run many steps at once without moving the game
 * itself.
 */
#include "gameplay/ShootPredict.h"

#include <memory>

#include "gameplay/BlockDestroyDuplicate.h"
#include "gameplay/BlockMaster.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelInject.h"
#include "gameplay/LevelManagerMaster.h"
#include "gameplay/ShootMaster.h"
#include "platform/Collider.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"

namespace Scorvale {

void ShootPredict::DescribeInjections(Hoxmire::InjectTable<ShootPredict>& t) {
    t.Field<LevelManagerMaster>(&ShootPredict::_levelManager).Field<GameManager>(&ShootPredict::_gameManager);
}

void ShootPredict::Awake() {
    _shootMaster = Engine::Handle<ShootMaster>(GetComponent<ShootMaster>());
    InjectLevel(this, "ShootPredict");
    // Fallback for a level whose injection failed or left the reference empty; it must come after
    // InjectLevel.
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    // With automatic simulation off, the real scene advances through the Simulate call in
    // FixedUpdate, so the two belong together.
    Engine::Physics::SetAutoSimulation(false);
    _currentScene = Engine::SceneManager::GetActiveScene();
    _currentPhysicsScene = Engine::Handle<Engine::PhysicsScene>(&Engine::Physics::GetPhysicsScene(_currentScene));
    // The scene gets a physics world of its own; in a shared one, each preview step would also
    // move the real balls and blocks.
    _predictionScene = Engine::SceneManager::CreateScene("Prediction", Engine::LocalPhysicsMode::Physics3D);
    // Leaves _predictionPhysicsScene empty, which Predict and CopyAllObstacles check before doing
    // anything.
    if (!_predictionScene) return;
    Engine::PhysicsScene& prediction = Engine::Physics::GetPhysicsScene(_predictionScene);
    // The preview must fly exactly as a real shot does.
    prediction.CopySettingsFrom(Engine::Physics::GetPhysicsScene(_currentScene));
    _predictionPhysicsScene = Engine::Handle<Engine::PhysicsScene>(&prediction);
}

void ShootPredict::OnEnable() {
    // The handles tested here are set in Awake; a source that is missing then is simply not
    // listened to.
    if (_shootMaster) {
        _onPredict = _shootMaster->EventPredict.Subscribe([this] { Predict(); });
        _onHide = _shootMaster->EventHidePredict.Subscribe([this] { HidePredict(); });
        _onUpdateScene = _shootMaster->EventUpdatePredictScene.Subscribe([this] { CopyAllObstacles(); });
    }
    if (_levelManager) _onRoundFinished = _levelManager->EventRoundFinished.Subscribe([this] { HidePredict(); });
    if (_gameManager) _onLevelComplete = _gameManager->EventLevelComplete.Subscribe([this](bool s) { OnLevelComplete(s); });
}

void ShootPredict::OnDisable() {
    if (_shootMaster) {
        _shootMaster->EventPredict.Unsubscribe(_onPredict);
        _shootMaster->EventHidePredict.Unsubscribe(_onHide);
        _shootMaster->EventUpdatePredictScene.Unsubscribe(_onUpdateScene);
    }
    if (_levelManager) _levelManager->EventRoundFinished.Unsubscribe(_onRoundFinished);
    if (_gameManager) _gameManager->EventLevelComplete.Unsubscribe(_onLevelComplete);
}

void ShootPredict::FixedUpdate() {
    if (_currentPhysicsScene) _currentPhysicsScene->Simulate(Engine::Time::FixedDeltaTime());
}

void ShootPredict::OnDestroy() {
    DestroyAllObstacles();
    if (_predictionPhysicsScene && _predictionScene) Engine::SceneManager::UnloadSceneAsync(_predictionScene);
}

// Chosen anew on each call from the current turn; without a level manager it is the enemy's line.
Engine::LineRenderer* ShootPredict::GetLineRenderer() const {
    const bool player = _levelManager && _levelManager->CurrentTurn() == RoundTurn::Player;
    return player ? playerLineRenderer.Get() : enemyLineRenderer.Get();
}

void ShootPredict::Predict() {
    Engine::LineRenderer* line = GetLineRenderer();
    if (line && !line->Enabled()) line->SetEnabled(true);
    if (!_shootMaster || !_shootMaster->firePoint) return;
    const auto subject = _shootMaster->BallTemplate();
    if (!subject) return;
    Predict(*subject, _shootMaster->firePoint->GetTransform().Position(), _shootMaster->CalculateForce());
}

void ShootPredict::Predict(const Engine::ObjectTemplate& subject, Engine::Vector3 currentPosition, Engine::Vector3 force) {
    if (!_currentPhysicsScene || !_predictionPhysicsScene) return;
    if (!_dummy) {
        Engine::SceneObject* dummy = Engine::Instantiate(subject);
        if (!dummy) return;
        // Instantiate does not take a target scene, so the copy has to be moved before it is
        // stepped, or Simulate on the prediction scene would not touch it.
        Engine::SceneManager::MoveObjectToScene(dummy, _predictionScene);
        _dummy = Engine::Handle<Engine::SceneObject>(dummy);
    }
    Engine::Transform& t = _dummy->GetTransform();
    t.SetPosition(currentPosition);
    t.SetRotation(Engine::Quaternion::Identity());
    Engine::Rigidbody* body = _dummy->GetComponent<Engine::Rigidbody>();
    if (body) {
        // A copy is always shot from rest, whatever an earlier preview left in it.
        body->SetKinematic(false);
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(Engine::Vector3::Zero());
        // An impulse acts once and is divided by the mass: a force of 10 on a body of mass 2
        // starts it at speed 5.
        body->AddForce(force, Engine::ForceMode::Impulse);
    }
    Engine::LineRenderer* line = GetLineRenderer();
    if (line) {
        line->SetPositionCount(0);
        line->SetPositionCount(maxIterations);
    }
    if (maxIterations >= 1 && line) line->SetPosition(0, t.Position());
    // The same step as FixedUpdate uses; another length would integrate to a slightly different
    // path than the real shot's.
    const float step = Engine::Time::FixedDeltaTime();
    // Point 0 is the start, so there is one step fewer than points: 50 iterations at 0.02 s make
    // 49 steps, or 0.98 s of flight.
    for (int i = 1; i < maxIterations; ++i) {
        _predictionPhysicsScene->Simulate(step);
        // A step can end with the copy destroyed, which empties the handle, so it is tested before
        // its position is read.
        if (!_dummy) break;
        if (line) line->SetPosition(i, _dummy->GetTransform().Position());
    }
    if (_dummy) Engine::Destroy(_dummy.Get());
    _dummy.Reset();
}

void ShootPredict::HidePredict() {
    if (Engine::LineRenderer* line = GetLineRenderer()) line->SetEnabled(false);
}

void ShootPredict::OnLevelComplete(bool) { HidePredict(); }

void ShootPredict::DestroyAllObstacles() {
    // A copy may already be gone by itself, leaving an empty handle in the list.
    for (auto& o : _dummyObstacles)
        if (o) Engine::Destroy(o.Get());
    _dummyObstacles.clear();
}

// Builds a bare object with the collider's shape, layer, tag and world pose. Returns nullptr when
// the type is unregistered, the created object is no collider, or the block behind it is already
// destroyed.
Engine::SceneObject* ShootPredict::CopyCollider(Engine::Collider& collider) {
    const Engine::TypeRegistry::Entry* entry = Engine::TypeRegistry::FindOf(collider);
    if (!entry) {
        Engine::Log::Error("ShootPredict: the collider type of '" + collider.Name() + "' is not registered; not copied");
        return nullptr;
    }
    Engine::SceneObject& source = collider.GetSceneObject();
    const Engine::Transform& from = source.GetTransform();
    Engine::SceneObject* copy = Engine::SceneObject::Create(source.Name() + "(Preview)", nullptr);
    // Kept inactive until it is complete and moved, so the half-built copy does not collide in the
    // real scene.
    copy->SetActive(false);
    copy->SetLayer(source.Layer());
    copy->SetTag(source.Tag());
    copy->GetTransform().SetPosition(from.Position());
    copy->GetTransform().SetRotation(from.Rotation());
    // The copy has no parent, so the world scale becomes its local one: 0.5 under a parent scaled
    // by 2 is copied as 1.
    copy->GetTransform().SetLocalScale(from.LossyScale());
    std::unique_ptr<Engine::EngineObject> made = entry->create();
    auto* shape = dynamic_cast<Engine::Collider*>(made.get());
    if (!shape) {
        Engine::Destroy(copy);
        return nullptr;
    }
    // Ownership passes to the unique_ptr handed to AddComponent; without the release, two owners
    // would delete the same collider.
    made.release();
    entry->copy(collider, *shape, Engine::CloneMap{});
    copy->AddComponent(std::unique_ptr<Engine::Component>(shape));
    if (source.GetComponent<BlockDestroyDuplicate>()) {
        auto* duplicate = copy->AddComponent<BlockDestroyDuplicate>();
        duplicate->SetOriginal(source.GetComponentInParent<BlockMaster>());
        if (!copy->IsAlive()) return nullptr;  // its block is already destroyed
    }
    Engine::SceneManager::MoveObjectToScene(copy, _predictionScene);
    copy->SetActive(true);
    return copy;
}

void ShootPredict::CopyAllObstacles() {
    // Rebuilt from nothing each time, so repeated updates do not stack copies on top of each
    // other.
    DestroyAllObstacles();
    if (!_predictionPhysicsScene || !_levelManager || !_levelManager->obstacles) return;
    // Only the shapes are copied, never the behaviour around them: a copy cannot score, catch or
    // collect anything, and it stands in the world at the scale the original has there.
    for (Engine::Collider* collider : _levelManager->obstacles->GetComponentsInChildren<Engine::Collider>()) {
        if (!collider->Enabled()) continue;
        if (Engine::SceneObject* copy = CopyCollider(*collider)) _dummyObstacles.emplace_back(copy);
    }
}

}  // namespace Scorvale
