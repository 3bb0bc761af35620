#pragma once
// The plain scenario: the root scenario of HoxEngine and the game's scenarios are these.
#include <string>

#include "framework/core/HoxBaseScenario.h"

namespace Hoxmire {

class HoxScenario : public HoxBaseScenario {
public:
    explicit HoxScenario(std::string name = "Systems") : HoxBaseScenario(std::move(name)) {}
};

}  // namespace Hoxmire
