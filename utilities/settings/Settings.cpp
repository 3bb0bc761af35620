/*
 * Publishes data assets into one process-wide list and looks them up by run-time type. Awake
 * builds the new list aside, swaps it in whole and then loads the saved assets; the static lookups
 * read whichever list was published last.
 */
#include "utilities/settings/Settings.h"

#include <optional>
#include <string>
#include <typeindex>

#include "platform/text/Log.h"
#include "platform/content/Resources.h"
#include "utilities/saving/SaveableScriptable.h"

namespace Scorvale::Utilities {

namespace {

// Unset until the first Settings component is created; lives for the whole run.
std::optional<std::vector<std::shared_ptr<Engine::DataAsset>>>& Registry() {
    // The optional tells "never published" from "published but empty": after a failed registry
    // load HasRegistry still returns true.
    static std::optional<std::vector<std::shared_ptr<Engine::DataAsset>>> registry;
    return registry;
}

}  // namespace

void Settings::Awake() {
    std::shared_ptr<SettingsRegistry> list = registry;
    if (!list) list = Engine::Resources::Load<SettingsRegistry>(DefaultRegistryPath);
    std::vector<std::shared_ptr<Engine::DataAsset>> published;
    if (list) {
        for (std::size_t i = 0; i < list->references.size(); ++i) {
            const auto& asset = list->references[i];
            if (!asset) {
                Engine::Log::Error("Settings: entry " + std::to_string(i) + " of the registry \"" + list->Name() +
                                   "\" is empty and is left out");
                continue;
            }
            published.push_back(asset);
        }
    } else {
        Engine::Log::Error(std::string("Settings: no registry list (\"") + DefaultRegistryPath +
                           "\" could not be loaded); no data asset is published");
    }
    // Published before the saved fields load, so a lookup made during that loading already sees
    // the new list.
    Registry() = std::move(published);
    for (const auto& asset : *Registry())
        if (auto* saved = dynamic_cast<SaveableScriptable*>(asset.get())) saved->EnsureLoaded();
}

std::shared_ptr<Engine::DataAsset> Settings::GetReference(const std::type_info& type) {
    const auto& registry = Registry();
    if (!registry) return nullptr;
    // Dereferencing makes typeid report the object's dynamic type; the exact match is what makes
    // the template's static_pointer_cast valid.
    for (const auto& asset : *registry)
        if (asset && std::type_index(typeid(*asset)) == std::type_index(type)) return asset;
    return nullptr;
}

bool Settings::HasRegistry() { return Registry().has_value(); }

const std::vector<std::shared_ptr<Engine::DataAsset>>& Settings::References() {
    // Static, so the returned reference outlives the call.
    static const std::vector<std::shared_ptr<Engine::DataAsset>> none;
    return Registry() ? *Registry() : none;
}

void Settings::ClearRegistry() { Registry().reset(); }

}  // namespace Scorvale::Utilities
