/*
 * Turns contacts into lost hit points and their effects. A contact from the hub reaches
 * OnCollision, which raises EventDamage on the same hub; Damage answers that event, so a laser
 * beam that raises it directly takes the same path. Damage lowers _health at once, while the new
 * colour or the removal waits for ChangeAfterDelay. The hub's destroyed flag turns away hits that
 * arrive between the last one and the removal.
 */
#include "gameplay/field/BlockHealth.h"

#include <string>

#include "gameplay/shooter/Ball.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/LevelInject.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "platform/render/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Tween.h"

namespace Scorvale {

void BlockHealth::DescribeInjections(Hoxmire::InjectTable<BlockHealth>& t) {
    t.Field<LevelManagerMaster>(&BlockHealth::_levelManager).Field<GameManager>(&BlockHealth::_gameManager);
}

void BlockHealth::Awake() {
    _blockMaster = Engine::Handle<BlockMaster>(GetComponent<BlockMaster>());
    _gameSettings = GameplayHooks::GameSettings();
    _collider = Engine::Handle<Engine::Collider>(GetComponentInChildren<Engine::Collider>(true));
    InjectLevel(this, "BlockHealth");
    // Three colours give three hit points. A block without data stays at 0, and OnCollision then
    // ignores its contacts.
    if (_blockMaster && _blockMaster->data) _health = static_cast<int>(_blockMaster->data->healthMaterials.size());
}

void BlockHealth::OnEnable() {
    if (!_blockMaster) return;
    _onCollision = _blockMaster->EventCollision.Subscribe([this](const Engine::Collision& c) { OnCollision(c); });
    _onDamage = _blockMaster->EventDamage.Subscribe([this](Ball* b) { Damage(b); });
}

void BlockHealth::OnDisable() {
    if (!_blockMaster) return;
    _blockMaster->EventCollision.Unsubscribe(_onCollision);
    _blockMaster->EventDamage.Unsubscribe(_onDamage);
}

// Waits for Start because the hub looks up its mesh renderer in its own Awake, which may run after
// this one's.
void BlockHealth::Start() { UpdateMaterial(); }

void BlockHealth::OnCollision(const Engine::Collision& collision) {
    if (_blockMaster->IsDestroyed() || _health <= 0) return;
    Ball* ball = Ball::From(collision);
    if (!ball) return;
    _blockMaster->CallEventDamage(ball);
}

void BlockHealth::Damage(Ball* ball) {
    if (!_blockMaster || _blockMaster->IsDestroyed() || !ball) return;
    const BlockData& data = *_blockMaster->data;
    if (!data.isCantDestroy) {
        _health -= 1;
        if (_health <= 0) {
            _health = 0;
            // The flag goes up now, not after the delay, so a second ball striking meanwhile
            // scores nothing. The destroying hit itself still runs on to the score and the
            // feedback below.
            _blockMaster->CallEventDestroyed();
        }
    }
    UpdateScore(ball);
    if (GameplayHooks::blockFeedback)
        GameplayHooks::blockFeedback(data, GetTransform().Position());
    else
        GameplayHooks::WarnMissing("blockFeedback");
    Punch();
    StartRoutine(ChangeAfterDelay());
}

void BlockHealth::Punch() {
    // Only the drawn face swells: scaling the block itself would rebuild its collider mid-contact.
    Engine::Transform* face = GetTransform().Find("Face");
    if (!face || _destroyed) return;
    // Blendable and back to nothing at the end, so quick hits stack and the face always returns
    // to its own size.
    constexpr float Swell = 0.16f, HalfTime = 0.06f;
    Engine::Tween::ScaleBy(*face, Engine::Vector3{Swell, Swell, 0}, HalfTime)
        .SetEase(Engine::Ease::OutQuad)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

void BlockHealth::UpdateScore(Ball* ball) {
    const BlockData& data = *_blockMaster->data;
    if (_levelManager) _levelManager->CallEventIncreaseScore(ball->BallIndex(), data.score);
    // A score of 0 or less is still reported to the round hub above, but shows no label.
    if (data.score < 1) return;
    if (GameplayHooks::scoreLabel)
        GameplayHooks::scoreLabel(data.score, ConvertToGuiCamera(GetTransform().Position() + labelOffset));
    else
        GameplayHooks::WarnMissing("scoreLabel");
}

Engine::Routine BlockHealth::ChangeAfterDelay() {
    co_await Engine::WaitForSeconds{_gameSettings.blockDestroyDelay};
    // Each hit runs its own wait, and _health is read only when the wait ends: two quick hits on a
    // block of 3 points can both draw the colour for 1.
    if (_health == 0)
        HideAndDestroy();
    else if (!_blockMaster->data->isCantDestroy)
        UpdateMaterial();
}

void BlockHealth::UpdateMaterial() {
    if (!_blockMaster || !_blockMaster->data || _health < 1) return;
    const auto& materials = _blockMaster->data->healthMaterials;
    if (static_cast<std::size_t>(_health) > materials.size()) return;
    // With 2 points left the colour is materials[1]; the checks above keep the index inside the
    // list.
    if (Engine::MeshRenderer* renderer = _blockMaster->GetMeshRenderer())
        renderer->SetColor(materials[static_cast<std::size_t>(_health - 1)]);
    // A design may draw its hit points as numbers ("Symbol/Hp1".."Symbol/HpN", on the block or
    // its "Face"): only the one of
    // the hit points left shows, so the count reads without its colour.
    Engine::Transform* face = GetTransform().Find("Face");
    const Engine::Transform& drawn = face ? *face : GetTransform();
    for (std::size_t n = 1; n <= materials.size(); ++n)
        if (Engine::Transform* number = drawn.Find("Symbol/Hp" + std::to_string(n)))
            number->GetSceneObject().SetActive(static_cast<int>(n) == _health);
}

void BlockHealth::HideAndDestroy() {
    // Two quick hits on a block of 2 points leave two waits that both find 0; the second one stops
    // here.
    if (_destroyed) return;
    _destroyed = true;
    // The collider goes at the start of the shrink, not with the object at its end, so the
    // shrinking block is no longer in a ball's way.
    if (_collider) Engine::Destroy(_collider.Get());
    Engine::SceneObject* object = &GetSceneObject();
    Engine::Handle<Engine::SceneObject> handle(object);
    // The object may be gone before the tween completes, so the callback holds a handle and checks
    // it.
    Engine::Tween::Scale(GetTransform(), 0.0f, 0.12f).SetEase(Engine::Ease::InCirc).OnComplete([handle] {
        if (handle) Engine::Destroy(handle.Get());
    });
}

Engine::Vector3 BlockHealth::ConvertToGuiCamera(Engine::Vector3 position) const {
    Engine::Camera* field = _gameManager && _gameManager->vellupCamera ? _gameManager->vellupCamera.Get() : nullptr;
    Engine::Camera* main = Engine::Camera::Main();
    // Without both cameras the world position is returned unchanged.
    if (!field || !main) return position;
    const Engine::Vector3 screen = field->WorldToScreenPoint(position);
    return main->ScreenToWorldPoint(screen);
}

}  // namespace Scorvale
