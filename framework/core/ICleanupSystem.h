#pragma once
// Phase: clean-up after a tick; skipped while the owning scenario is disabled.
namespace Hoxmire {

class ICleanupSystem {
public:
    virtual ~ICleanupSystem() = default;
    virtual void Cleanup() = 0;
};

}  // namespace Hoxmire
