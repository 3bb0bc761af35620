#pragma once
// One variant of an A/B test: RemoteConfig::GetDecision hands out the component whose key the
// test currently selects, and the caller runs it.
#include "framework/debug/HoxDebug.h"
#include "platform/core/Component.h"

namespace Kestrune {

class Decision : public Engine::Component {
public:
    virtual void Execute() {}
};

// Sample variants.
class DecisionA : public Decision {
public:
    void Execute() override { Hoxmire::HoxDebug::Log("Test decision A."); }
};

class DecisionB : public Decision {
public:
    void Execute() override { Hoxmire::HoxDebug::Log("Test decision B."); }
};

}  // namespace Kestrune
