/*
 * Filters a collider's contacts down to those of balls and reports them through the BlockMaster
 * found among the parents. Enter and stay share one short window, held in _ignoreUntil, in which
 * further contacts are refused; a contact that lasts is reported through a delayed routine
 * instead.
 */
#include "gameplay/field/BlockCollisions.h"

#include "gameplay/field/BlockMaster.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Scorvale {

void BlockCollisions::Awake() {
    _blockMaster = Engine::Handle<BlockMaster>(GetComponentInParent<BlockMaster>());
    _collider = Engine::Handle<Engine::Collider>(GetComponent<Engine::Collider>());
}

void BlockCollisions::OnEnable() {
    if (_blockMaster)
        _onDisableCollider = _blockMaster->EventDisableCollider.Subscribe([this](float d) { DisableCollider(d); });
}

void BlockCollisions::OnDisable() {
    if (_blockMaster) _blockMaster->EventDisableCollider.Unsubscribe(_onDisableCollider);
    // Routines stop with the component; a lasting contact starts a fresh delay when it comes back.
    _stayRoutine = {};
    _windowRoutine = {};
    // EndWindow no longer runs after a disable, so the collider is given back to queries here.
    if (_collider) _collider->SetHitByQueries(true);
}

bool BlockCollisions::Accepts(const Engine::Collision& collision) const {
    if (!_blockMaster) return false;
    const Engine::SceneObject* other = collision.GetSceneObject();
    if (!other || !Engine::IsInLayerMask(other->Layer(), BALL_MASK)) return false;
    if (IsIgnoringContacts()) return false;
    return !_blockMaster->IsDestroyed();
}

bool BlockCollisions::IsIgnoringContacts() const { return Engine::Time::TimeAsDouble() < _ignoreUntil; }

void BlockCollisions::IgnoreContacts(float duration) {
    _ignoreUntil = Engine::Time::TimeAsDouble() + duration;
    if (!_collider) return;
    _collider->SetHitByQueries(false);
    // One routine is enough, as it rereads _ignoreUntil: calls with 0.1 at 5.0 and 5.05 s move the
    // end from 5.1 to 5.15.
    if (!_windowRoutine) _windowRoutine = StartRoutine(EndWindow());
}

Engine::Routine BlockCollisions::EndWindow() {
    // A contact inside the window makes it longer: wait until its latest end.
    while (IsIgnoringContacts())
        co_await Engine::WaitForSeconds{static_cast<float>(_ignoreUntil - Engine::Time::TimeAsDouble())};
    if (_collider) _collider->SetHitByQueries(true);
    _windowRoutine = {};
}

void BlockCollisions::OnCollisionEnter(const Engine::Collision& collision) {
    if (!Accepts(collision)) return;
    // Opened before the event, so the window already holds while the listeners react.
    IgnoreContacts(0.1f);
    _blockMaster->CallEventCollision(collision);
}

void BlockCollisions::OnCollisionStay(const Engine::Collision& collision) {
    if (!Accepts(collision)) return;
    IgnoreContacts(0.1f);
    // After an enter at 2.0 s stays are refused until 2.1; the next one starts the delay, and
    // later ones renew the window without starting a second routine while one is pending.
    if (_stayRoutine) return;
    _stayCollision = collision;
    _stayRoutine = StartRoutine(DelayedCollision());
}

// Leaves out Accepts on purpose of its window test: a ball that parts inside the window must still
// cancel the pending report.
void BlockCollisions::OnCollisionExit(const Engine::Collision& collision) {
    if (!_blockMaster) return;
    const Engine::SceneObject* other = collision.GetSceneObject();
    if (!other || !Engine::IsInLayerMask(other->Layer(), BALL_MASK)) return;
    if (_stayRoutine) StopRoutine(_stayRoutine);
    _stayRoutine = {};
}

Engine::Routine BlockCollisions::DelayedCollision() {
    co_await Engine::WaitForSeconds{STAY_EVENT_DELAY};
    // The ball may have been caught or destroyed meanwhile: its stored contact is stale then.
    if (!_stayCollision || !_stayCollision->GetSceneObject() || !_blockMaster || _blockMaster->IsDestroyed()) co_return;
    // Fired without asking Accepts, since the stays of the same contact keep reopening the window
    // and would hold it back.
    _blockMaster->CallEventCollision(*_stayCollision);
}

void BlockCollisions::DisableCollider(float duration) {
    if (!_collider) return;
    _collider->SetEnabled(false);
    StartRoutine(EnableLater(duration));
}

Engine::Routine BlockCollisions::EnableLater(float duration) {
    co_await Engine::WaitForSeconds{duration};
    if (_collider) _collider->SetEnabled(true);
}

}  // namespace Scorvale
