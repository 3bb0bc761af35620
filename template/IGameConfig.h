#pragma once
// What the start-up object needs of the configuration component: its update event and its
// integer-list reader.
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace Kestrune {

class IGameConfig {
public:
    virtual ~IGameConfig() = default;
    virtual Engine::Event<>& EventConfigUpdate() = 0;
    // Fills values from the item's "/"-separated numbers; positions it cannot fill keep theirs.
    virtual void GetConfigAsInt(std::string_view configId, std::vector<int>& values) = 0;
};

}  // namespace Kestrune
