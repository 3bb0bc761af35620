#pragma once
// The settings registry: a scene component that publishes a list of data assets (game settings,
// fighter data, leagues, skins, libraries) into one run-wide registry, and the lookup by type.
//
// The list comes from a SettingsRegistry asset: the component's `registry` field, or, when the
// scene leaves it empty, the asset at DefaultRegistryPath. The component declares no execution
// order of its own: it must come before, in the scene, every component that asks the registry
// while being created.
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "utilities/settings/SettingsRegistry.h"

namespace Scorvale::Utilities {

class Settings : public Engine::Component {
public:
    static constexpr const char* DefaultRegistryPath = "Settings/SettingsRegistry";

    // Content: the published list; null means DefaultRegistryPath.
    std::shared_ptr<SettingsRegistry> registry;

    // The first published asset whose run-time type is exactly T (an asset of a type derived
    // from T does not match), or null: also before any Settings component was created.
    template <class T>
    static std::shared_ptr<T> GetReference() {
        return std::static_pointer_cast<T>(GetReference(typeid(T)));
    }
    static std::shared_ptr<Engine::DataAsset> GetReference(const std::type_info& type);

    // Whether a Settings component has published a list in this run.
    static bool HasRegistry();
    // The published list (empty before the first Settings component).
    static const std::vector<std::shared_ptr<Engine::DataAsset>>& References();
    // Forgets the published list, as at the start of a run (tests and tools).
    static void ClearRegistry();

    static void DescribeFields(Engine::FieldTable<Settings>& t) { t.Field("registry", &Settings::registry); }

protected:
    // Replaces the run-wide list wholesale with this component's list, and loads the saved
    // fields of each saved asset in it.
    void Awake() override;
};

}  // namespace Scorvale::Utilities
