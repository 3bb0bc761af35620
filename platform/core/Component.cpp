/*
 * Passes a component's requests on: its scene object answers for the transform and name, and the
 * current runtime carries out activation and routines.
 */
#include "platform/core/Component.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace Engine {

Component::~Component() = default;

// Precondition: the component is attached to an object, since _object starts out null.
Transform& Component::GetTransform() const { return _object->GetTransform(); }
const std::string& Component::Name() const { return _object->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || !IsAlive()) return;
    _enabled = enabled;
    Runtime& rt = Runtime::Current();
    if (enabled) {
        // On an inactive object only the flag changes; no activation is requested.
        if (_object->ActiveInHierarchy()) rt.ActivateComponents({this});
    } else {
        rt.DeactivateComponents({this});
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !_onEnabled) return {};  // an inactive component cannot run routines
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    // With no current runtime this does nothing instead of asking for one.
    if (Runtime::HasCurrent()) Runtime::Current().StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (Runtime::HasCurrent()) Runtime::Current().StopRoutinesOf(this);
}

}  // namespace Engine
