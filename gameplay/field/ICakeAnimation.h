#pragma once
// An animation preset played on an item.
#include <functional>

#include "platform/motion/Sequence.h"
#include "platform/core/Transform.h"

namespace Scorvale {

class ICakeAnimation {
public:
    virtual ~ICakeAnimation() = default;
    // Starts the preset on the item and returns its sequence; the callback (when given) runs
    // when the sequence completes.
    virtual Engine::Sequence& Play(Engine::Transform& item, std::function<void()> callback) = 0;
};

}  // namespace Scorvale
