#pragma once
// The run's one name generator, loaded on first use from the name data "Kestrune/NameData".
// GetLite reads only the names list (and returns a full generator when one is cached); GetFull
// reads all four lists and replaces a lite generator. A missing or unreadable asset logs an error
// with the reason and leaves that list empty, so every getter of it returns "".
#include <memory>

#include "template/NameGenerator.h"

namespace Kestrune {

class NameGeneratorLoader {
public:
    NameGeneratorLoader() = delete;

    static constexpr const char* DataPath = "Kestrune/NameData";

    // Shared, so a holder keeps its generator when GetFull replaces the cached one.
    static std::shared_ptr<NameGenerator> GetLite();
    static std::shared_ptr<NameGenerator> GetFull();
    [[nodiscard]] static bool IsFull();
    // Forgets the cached generator (tests, a new content root).
    static void Reset();
};

}  // namespace Kestrune
