#pragma once
// The analytics hub: game code reports an event by id, optionally with name/value parameters,
// and the hub forwards it to every registered adapter. The hub is ready once every adapter
// reports ready; until then events wait in a queue and are replayed in order. Adapters are
// registered when the hub's component is created; this build registers AnalyticsSdkAdapter.
// The settings come from the data asset "Kestrune/StatsSettings".
//
// Mostly static: Track may be called at any time, also before the component exists. Ready is
// reached once per process. Lines are written with the sender "[StatsWrapper]"; the SDK key is
// never among them. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/math/EnumNames.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/text/TextFormat.h"
#include "template/stats/IAdapter.h"
#include "template/stats/StatsSettings.h"
#include "template/stats/TrackId.h"

namespace Kestrune {

class StatsWrapper : public Engine::Component {
public:
    static constexpr const char* SETTINGS_PATH = "Kestrune/StatsSettings";
    [[nodiscard]] static const char* Version() { return "2.0"; }

    // An event queued before readiness; properties empty for the plain form.
    struct PendingItem {
        std::string id;
        TrackProperties properties;
        bool hasProperties = false;
    };

    // --- events: an id is any enumeration with a name table, or its name ---
    template <Hoxmire::NamedEnum E>
    static void Track(E id) {
        Track(std::string_view(Hoxmire::EnumToText(id)));
    }
    template <Hoxmire::NamedEnum E, class V>
    static void Track(E id, std::string_view name, const V& value) {
        TrackPair(Hoxmire::EnumToText(id), name, ValueText(value));
    }
    template <Hoxmire::NamedEnum E>
    static void Track(E id, const TrackProperties& properties) {
        Track(std::string_view(Hoxmire::EnumToText(id)), properties);
    }
    static void Track(std::string_view id);
    static void Track(std::string_view id, const TrackProperties& properties);
    static void TrackPair(std::string_view id, std::string_view name, std::string_view value);

    static void Spent(std::string_view itemName, int cost, std::string_view currency = "coin");
    static void SetUserProperty(std::string_view key, std::string_view value);

    // The first adapter with that id, or null.
    [[nodiscard]] static IAdapter* GetAdapter(AdapterId id);
    [[nodiscard]] static bool IsReady();
    [[nodiscard]] static const std::vector<PendingItem>& PendingList();

    // Loads the settings asset on first use; null (with the error line when loading failed)
    // when it is missing. Set replaces them.
    static std::shared_ptr<StatsSettings> Settings();
    static void SetSettings(std::shared_ptr<StatsSettings> settings);

    // The live component, null after it is destroyed.
    [[nodiscard]] static StatsWrapper* Current();
    // Raised once when every adapter is ready.
    Engine::Event<>& EventReady() { return _eventReady; }

    // Back to a fresh process: no adapters, no queue, not ready, no settings (tests).
    static void ResetState();

    // A value as the text it is sent as: numbers in the current culture's default text, booleans
    // "True"/"False", texts unchanged.
    template <class V>
    static std::string ValueText(const V& value) {
        if constexpr (std::is_convertible_v<const V&, std::string_view>)
            return std::string(std::string_view(value));
        else
            return Engine::ToText(value);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    template <class T>
    static void Register();
    static void InitializeAdapters();
    static void ApplyPending();
    Engine::Routine WaitForInitialization();

    Engine::Event<> _eventReady;
};

}  // namespace Kestrune
