#include "framework/inject/HoxAbstractBootstrapper.h"

#include "framework/inject/HoxInject.h"

namespace Hoxmire {

void HoxAbstractBootstrapper::Awake() {
    _container = std::make_shared<HoxInjectContainer>();
    HoxInject::SetInjector(_container);
    Configure(*_container);
}

}  // namespace Hoxmire
