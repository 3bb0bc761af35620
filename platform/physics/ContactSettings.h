#pragma once
// Internal to the physics layer (and to a bare Bullet world that is to behave as ours): how
// contacts are solved.
//
// Bullet solves contacts it found while the shapes are still a hair apart, and those its swept
// test predicts for a fast body within the step, by closing the gap without any bounce. The real
// impact a step later then has no approach speed left, so whether a ball bounces would depend on
// where the step fell against the moment of impact. Here only contacts whose shapes meet are
// solved: the impact step sees the full approach speed and bounces by the restitution every time,
// and a contact callback about it runs after it was solved. The overlap is pushed out apart from
// the velocity (split impulse at every depth), so how deep a step happened to sink the ball in
// does not change how fast it leaves. Fast bodies still stop at the surface through Bullet's swept
// motion clamp, so they do not pass through thin shapes.
#include <btBulletDynamicsCommon.h>

namespace Engine::Detail {

inline void ApplyContactSettings(btContactSolverInfo& info) {
    info.m_splitImpulse = 1;
    info.m_splitImpulsePenetrationThreshold = 0;
}

inline void ApplyContactSettings(btCollisionObject& object) { object.setContactProcessingThreshold(0); }

}  // namespace Engine::Detail
