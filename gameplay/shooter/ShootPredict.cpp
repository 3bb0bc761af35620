#include "gameplay/shooter/ShootPredict.h"

#include <memory>
#include <vector>

#include "gameplay/field/BlockDestroyDuplicate.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/physics/Collider.h"
#include "platform/content/Instantiate.h"
#include "platform/text/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/content/TypeRegistry.h"

namespace Scorvale {

void ShootPredict::DescribeInjections(Hoxmire::InjectTable<ShootPredict>& t) {
    t.Field<LevelManagerMaster>(&ShootPredict::_levelManager).Field<GameManager>(&ShootPredict::_gameManager);
}

void ShootPredict::Awake() {
    _shootMaster = Engine::Handle<ShootMaster>(GetComponent<ShootMaster>());
    InjectLevel(this, "ShootPredict");
    if (!_gameManager) _gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    Engine::Physics::SetAutoSimulation(false);
    _currentScene = Engine::SceneManager::GetActiveScene();
    _currentPhysicsScene = Engine::Handle<Engine::PhysicsScene>(&Engine::Physics::GetPhysicsScene(_currentScene));
    _predictionScene = Engine::SceneManager::CreateScene("Prediction", Engine::LocalPhysicsMode::Physics3D);
    if (!_predictionScene) return;
    Engine::PhysicsScene& prediction = Engine::Physics::GetPhysicsScene(_predictionScene);
    // The preview must fly exactly as a real shot does.
    prediction.CopySettingsFrom(Engine::Physics::GetPhysicsScene(_currentScene));
    _predictionPhysicsScene = Engine::Handle<Engine::PhysicsScene>(&prediction);
}

void ShootPredict::OnEnable() {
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
    for (const auto* handle : {&playerLineRenderer, &enemyLineRenderer})
        if (Engine::LineRenderer* line = handle->Get()) line->DropPendingFill();
    DestroyAllObstacles();
    if (_dummy) Engine::Destroy(_dummy.Get());
    if (_predictionPhysicsScene && _predictionScene) Engine::SceneManager::UnloadSceneAsync(_predictionScene);
}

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

namespace {

// Leaves only the colliders and rigidbodies of a tree, and the objects that carry them: the copy
// must fly as the ball does and act on nothing it touches.
void StripToPhysics(Engine::SceneObject& root) {
    std::vector<Engine::SceneObject*> bare;
    root.VisitPreOrder(true, [&](const Engine::SceneObject& o) {
        auto& object = const_cast<Engine::SceneObject&>(o);
        for (const auto& c : object.Components())
            if (!dynamic_cast<Engine::Collider*>(c.get()) && !dynamic_cast<Engine::Rigidbody*>(c.get()))
                Engine::Destroy(c.get());
        if (&object != &root && !object.GetComponentInChildren<Engine::Collider>(true)) bare.push_back(&object);
        return true;
    });
    for (Engine::SceneObject* o : bare) Engine::Destroy(o);
}

}  // namespace

Engine::SceneObject* ShootPredict::PreviewBall(const Engine::ObjectTemplate& subject) {
    if (_dummy && _dummySubject == &subject) return _dummy.Get();
    // A pending line flies the copy it was aimed with.
    FlushPendingLines();
    if (_dummy) Engine::Destroy(_dummy.Get());
    _dummy.Reset();
    _dummyBody.Reset();
    _dummySubject = nullptr;
    Engine::SceneObject* dummy = Engine::Instantiate(subject);
    if (!dummy) return nullptr;
    StripToPhysics(*dummy);
    Engine::SceneManager::MoveObjectToScene(dummy, _predictionScene);
    dummy->SetActive(false);
    _dummy = Engine::Handle<Engine::SceneObject>(dummy);
    _dummyBody = Engine::Handle<Engine::Rigidbody>(dummy->GetComponent<Engine::Rigidbody>());
    _dummyScale = dummy->GetTransform().LocalScale();
    _dummySubject = &subject;
    return dummy;
}

void ShootPredict::Predict(const Engine::ObjectTemplate& subject, Engine::Vector3 currentPosition, Engine::Vector3 force) {
    if (!_currentPhysicsScene || !_predictionPhysicsScene) return;
    if (!PreviewBall(subject)) return;
    Engine::LineRenderer* line = GetLineRenderer();
    if (!line) return;
    line->SetPositionCount(0);
    // The line's pattern repeats once per line width, however wide the content makes it.
    if (line->Width() > 0) line->SetTextureScale({1 / line->Width(), 1});
    // The flight waits for the first read of the line: the launcher turns and the finger drags
    // every frame, and headless runs (or frames where a newer aim replaces this one before it is
    // drawn) never look at the line, so they do not pay for stepping the copy. The copy is made
    // above, not in the fill, since the fill may run while the frame is drawn.
    const int points = maxIterations;
    line->SetPendingFill([self = Engine::Handle<ShootPredict>(this), currentPosition, force, points](Engine::LineRenderer& l) {
        if (self) self->Fly(l, currentPosition, force, points);
    });
}

void ShootPredict::Fly(Engine::LineRenderer& line, Engine::Vector3 currentPosition, Engine::Vector3 force, int points) {
    if (!_predictionPhysicsScene || !_dummy) return;
    Engine::Transform& t = _dummy->GetTransform();
    t.SetPosition(currentPosition);
    t.SetRotation(Engine::Quaternion::Identity());
    t.SetLocalScale(_dummyScale);
    Engine::Rigidbody* body = _dummyBody.Get();
    if (body) {
        body->SetKinematic(false);
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(Engine::Vector3::Zero());
    }
    // Entering the world makes a new body there, so nothing of an earlier preview (velocity,
    // contacts, solver state) carries over: the path is the one a newly made copy would take.
    _dummy->SetActive(true);
    if (body) body->AddForce(force, Engine::ForceMode::Impulse);
    line.SetPositionCount(points);
    if (points >= 1) line.SetPosition(0, t.Position());
    const float step = Engine::Time::FixedDeltaTime();
    for (int i = 1; i < points; ++i) {
        _predictionPhysicsScene->Simulate(step);
        if (!_dummy) break;
        line.SetPosition(i, _dummy->GetTransform().Position());
    }
    if (_dummy) _dummy->SetActive(false);
}

void ShootPredict::FlushPendingLines() {
    for (const auto* handle : {&playerLineRenderer, &enemyLineRenderer})
        if (Engine::LineRenderer* line = handle->Get(); line && line->HasPendingFill()) (void)line->Positions();
}

void ShootPredict::HidePredict() {
    if (Engine::LineRenderer* line = GetLineRenderer()) {
        line->SetEnabled(false);
        line->DropPendingFill();
    }
}

void ShootPredict::OnLevelComplete(bool) { HidePredict(); }

void ShootPredict::DestroyAllObstacles() {
    // A pending line was aimed at the field as it stands now.
    FlushPendingLines();
    for (auto& o : _dummyObstacles)
        if (o) Engine::Destroy(o.Get());
    _dummyObstacles.clear();
}

Engine::SceneObject* ShootPredict::CopyCollider(Engine::Collider& collider) {
    const Engine::TypeRegistry::Entry* entry = Engine::TypeRegistry::FindOf(collider);
    if (!entry) {
        Engine::Log::Error("ShootPredict: the collider type of '" + collider.Name() + "' is not registered; not copied");
        return nullptr;
    }
    Engine::SceneObject& source = collider.GetSceneObject();
    const Engine::Transform& from = source.GetTransform();
    Engine::SceneObject* copy = Engine::SceneObject::Create(source.Name() + "(Preview)", nullptr);
    copy->SetActive(false);
    copy->SetLayer(source.Layer());
    copy->SetTag(source.Tag());
    copy->GetTransform().SetPosition(from.Position());
    copy->GetTransform().SetRotation(from.Rotation());
    copy->GetTransform().SetLocalScale(from.LossyScale());
    std::unique_ptr<Engine::EngineObject> made = entry->create();
    auto* shape = dynamic_cast<Engine::Collider*>(made.get());
    if (!shape) {
        Engine::Destroy(copy);
        return nullptr;
    }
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
