/*
 * Creates the injection container and publishes it through HoxInject before Configure receives it.
 */
#include "framework/HoxAbstractBootstrapper.h"

#include "framework/HoxInject.h"

namespace Hoxmire {

void HoxAbstractBootstrapper::Awake() {
    _container = std::make_shared<HoxInjectContainer>();
    HoxInject::SetInjector(_container);
    Configure(*_container);
}

}  // namespace Hoxmire
