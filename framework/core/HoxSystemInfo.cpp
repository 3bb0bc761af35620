#include "framework/core/HoxSystemInfo.h"

#include <typeinfo>

#include "framework/core/HoxBaseScenario.h"
#include "framework/debug/HoxDebugScenario.h"
#include "framework/math/HoxTypeName.h"

namespace Hoxmire {

HoxSystemInfo::HoxSystemInfo(ISystem* system)
    : _system(system),
      _isInitializeSystem(dynamic_cast<IInitializeSystem*>(system) != nullptr),
      _isExecuteSystem(dynamic_cast<IExecuteSystem*>(system) != nullptr) {
    if (auto* scenario = dynamic_cast<HoxBaseScenario*>(system)) {
        _name = scenario->Name();
    } else {
        _name = ShortTypeName(typeid(*system));
        const std::string suffix = SYSTEM_SUFFIX;
        if (_name.size() >= suffix.size() && _name.compare(_name.size() - suffix.size(), suffix.size(), suffix) == 0)
            _name.erase(_name.size() - suffix.size());
    }
}

void HoxSystemInfo::AddExecutionDuration(double milliseconds) {
    if (milliseconds < _minExecutionDuration || _minExecutionDuration == 0)
        _minExecutionDuration = milliseconds;
    else if (milliseconds > _maxExecutionDuration)
        _maxExecutionDuration = milliseconds;
    _accumulatedExecutionDuration += milliseconds;
    ++_durationCount;
}

void HoxSystemInfo::ResetDurations() {
    _accumulatedExecutionDuration = 0;
    _durationCount = 0;
    if (auto* debug = dynamic_cast<HoxDebugScenario*>(_system)) debug->ResetRecords();
}

}  // namespace Hoxmire
