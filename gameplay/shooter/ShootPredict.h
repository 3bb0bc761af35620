#pragma once
// The aim preview: a second physics world ("Prediction") with inert copies of the field's
// colliders, into which a copy of the ball is shot with a real shot's impulse and stepped by hand;
// its positions make the line of the side that aims. It also steps the main physics world at
// every fixed step, having switched automatic stepping off for good.
#include <vector>

#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/render/LineRenderer.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"

namespace Scorvale {

class GameManager;
class LevelManagerMaster;
class ShootMaster;

class ShootPredict : public Engine::Component {
public:
    // Points of the line; the copy is stepped maxIterations - 1 times.
    int maxIterations = 60;
    Engine::Handle<Engine::LineRenderer> playerLineRenderer;
    Engine::Handle<Engine::LineRenderer> enemyLineRenderer;

    // The player's line on the player's turn, else the opponent's.
    [[nodiscard]] Engine::LineRenderer* GetLineRenderer() const;

    // The line of a real shot from the fire point.
    void Predict();
    // Drops the copy of subject at currentPosition with the impulse force into the prediction world
    // and writes its path into the side's line, when the line's points are first read. Nothing without valid worlds. The copy is made once
    // per subject (only its colliders and rigidbody, so a preview acts on nothing it touches) and
    // kept out of the world between previews; every preview starts it from rest, as a new copy.
    void Predict(const Engine::ObjectTemplate& subject, Engine::Vector3 currentPosition, Engine::Vector3 force);
    void HidePredict();
    void OnLevelComplete(bool showDebriefingWindow);
    // Rebuilds the copies from every active collider under the round hub's obstacles.
    void CopyAllObstacles();
    void DestroyAllObstacles();

    [[nodiscard]] Engine::Scene* PredictionScene() const { return _predictionPhysicsScene ? _predictionScene : nullptr; }
    [[nodiscard]] const std::vector<Engine::Handle<Engine::SceneObject>>& DummyObstacles() const { return _dummyObstacles; }

    static void DescribeFields(Engine::FieldTable<ShootPredict>& t) {
        t.Field("maxIterations", &ShootPredict::maxIterations)
            .Field("playerLineRenderer", &ShootPredict::playerLineRenderer)
            .Field("enemyLineRenderer", &ShootPredict::enemyLineRenderer);
    }
    static void DescribeInjections(Hoxmire::InjectTable<ShootPredict>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::SceneObject* CopyCollider(Engine::Collider& collider);
    // The bare, inactive copy of subject in the prediction scene, made on first use.
    Engine::SceneObject* PreviewBall(const Engine::ObjectTemplate& subject);
    // Steps the copy from currentPosition with the impulse force and writes points positions of its path.
    void Fly(Engine::LineRenderer& line, Engine::Vector3 currentPosition, Engine::Vector3 force, int points);
    // Works out pending lines before what they were aimed with changes.
    void FlushPendingLines();

    Engine::Scene* _currentScene = nullptr;
    Engine::Handle<Engine::PhysicsScene> _currentPhysicsScene;
    Engine::Scene* _predictionScene = nullptr;
    Engine::Handle<Engine::PhysicsScene> _predictionPhysicsScene;
    std::vector<Engine::Handle<Engine::SceneObject>> _dummyObstacles;
    Engine::Handle<Engine::SceneObject> _dummy;
    const Engine::ObjectTemplate* _dummySubject = nullptr;
    Engine::Handle<Engine::Rigidbody> _dummyBody;
    Engine::Vector3 _dummyScale{1, 1, 1};
    Engine::Handle<ShootMaster> _shootMaster;
    Engine::Handle<LevelManagerMaster> _levelManager;
    Engine::Handle<GameManager> _gameManager;
    Engine::SubscriptionId _onPredict = 0, _onHide = 0, _onUpdateScene = 0, _onRoundFinished = 0, _onLevelComplete = 0;
};

}  // namespace Scorvale
