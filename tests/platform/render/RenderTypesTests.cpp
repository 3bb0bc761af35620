/*
 * Writes an effect template to a temporary folder, loads and instantiates it, then clones the live
 * result, checking that duration and loop survive both steps. The particle type has to be
 * registered before the template is loaded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/CaptureSink.h"
#include "platform/content/Instantiate.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace Engine {
namespace {

// Effect templates set a particle system's cycle from content; a clone of a live effect (a
// pool's new instance) keeps it.
TEST(RenderTypes, ParticleSystemTakesDurationAndLoopFromContentAndClones) {
    Runtime runtime;
    CaptureSink log;
    RegisterRenderTypes();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("scorvale-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Pool");
    std::ofstream(root / "Pool" / "burst.json") << R"({"kind":"template","root":{"name":"burst",
        "components":[{"type":"ParticleSystem","fields":{"duration":0.5,"loop":true}}]}})";
    Resources::SetRoot(root);

    auto tmpl = Resources::LoadTemplate("Pool/burst");
    // On failure the last captured log message is shown, which says more than an empty template.
    ASSERT_TRUE(tmpl) << (log.Entries().empty() ? "" : log.Entries().back().message);
    SceneObject* effect = Instantiate(*tmpl);
    auto* particles = effect->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->Duration(), 0.5f);
    EXPECT_TRUE(particles->Loop());

    auto* copy = Instantiate(effect)->GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Duration(), 0.5f);
    EXPECT_TRUE(copy->Loop());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // The root is static and outlives this test, so it is pointed elsewhere before the folder is
    // deleted.
    Resources::SetRoot("assets");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Engine
