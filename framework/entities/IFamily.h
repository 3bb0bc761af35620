#pragma once
// The engine's view of a family: told about every registered entity and its component changes.
#include <typeindex>

namespace Hoxmire {

class HoxEntity;

class IFamily {
public:
    virtual ~IFamily() = default;
    virtual void ComponentAdded(HoxEntity* entity, std::type_index componentType) = 0;
    virtual void ComponentRemoved(HoxEntity* entity, std::type_index componentType) = 0;
    virtual void EntityAdded(HoxEntity* entity) = 0;
    virtual void EntityRemoved(HoxEntity* entity) = 0;
};

}  // namespace Hoxmire
