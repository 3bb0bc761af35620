#pragma once
// Configuration values and A/B decisions by id. The component holds the items set in its scene;
// an item is a plain value (Config) or an A/B test whose current key selects one of its
// Decision components. An id's name is its item's name. A process-wide table of debug keys
// overrides any item's value. It was made to take updated values from a remote-configuration
// service and then raise EventConfigUpdate; nothing delivers such an update in this build, so
// the values are the scene's (or the debug overrides).
//
// The queries are static and may be made from anywhere once the component exists; before that
// they answer with an empty item. Every line is written with the sender "[RemoteConfig]".
// Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/math/EnumNames.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "template/IGameConfig.h"
#include "template/config/Decision.h"

namespace Kestrune {

class RemoteConfig : public Engine::Component, public IGameConfig {
public:
    enum class Kind { ABTest = 0, Config = 1 };

    struct DecisionItem {
        std::string key;
        Engine::Handle<Decision> decision;
        static void DescribeFields(Engine::FieldTable<DecisionItem>& t) {
            t.Field("key", &DecisionItem::key).Field("decision", &DecisionItem::decision);
        }
    };

    struct ConfigItem {
        Kind kind = Kind::ABTest;
        // Matched exactly against the id's name.
        std::string name;
        // The value; for an A/B test the key of the default decision.
        std::string defaultValue;
        std::string comment;
        bool isEditComment = false;
        bool isOpened = false;
        std::vector<DecisionItem> decisions;
        static void DescribeFields(Engine::FieldTable<ConfigItem>& t) {
            t.Field("kind", &ConfigItem::kind)
                .Field("name", &ConfigItem::name)
                .Field("defaultValue", &ConfigItem::defaultValue)
                .Field("comment", &ConfigItem::comment)
                .Field("isEditComment", &ConfigItem::isEditComment)
                .Field("isOpened", &ConfigItem::isOpened)
                .Field("decisions", &ConfigItem::decisions);
        }
    };

    // --- content fields ---
    std::vector<ConfigItem> configs;

    static void DescribeFields(Engine::FieldTable<RemoteConfig>& t) { t.Field("configs", &RemoteConfig::configs); }

    // The live component; null (and a silent assert) before one exists or after it is destroyed.
    [[nodiscard]] static RemoteConfig* Current();
    [[nodiscard]] static bool IsInitialized();

    // Each query takes an id by name or as any enumeration with a name table.
    // A copy of the item of that name; the empty item when not initialised (silently) or when no
    // item has the name (with the error line "Can't find `<name>` test! (-1)").
    [[nodiscard]] static ConfigItem GetConfigItem(std::string_view configId);
    // The debug override of the item, else its value (empty for the empty item); warns when the
    // item is not a plain value.
    [[nodiscard]] static std::string GetConfig(std::string_view configId);
    // The value split at every separator (empty pieces kept) into result; when the piece count
    // differs from result's size, a warning and result keeps the caller's values.
    static void GetConfig(std::string_view configId, char separator, std::vector<std::string>& result);
    // The value as a decimal integer (blanks around allowed), -1 when it does not parse.
    [[nodiscard]] static int GetConfigAsInt(std::string_view configId);
    // Like the split form; only the pieces that parse overwrite the caller's values.
    static void GetConfigAsInt(std::string_view configId, char separator, std::vector<int>& result);
    // The decision the test selects (debug key first, then the default key), or null.
    [[nodiscard]] static Decision* GetDecision(std::string_view configId);
    // The debug override, else the item's value (no kind check).
    [[nodiscard]] static std::string GetKey(std::string_view configId);
    // The keys of the test's decisions in order; empty when not initialised.
    [[nodiscard]] static std::vector<std::string> GetKeys(std::string_view configId);
    // Sets the override of that item for the rest of the process.
    static void SetDebugKey(std::string_view configId, std::string_view value);
    // The one-shot callback of the next update; nothing when not initialised.
    static void OnConfigUpdate(std::function<void()> callback);

    template <Hoxmire::NamedEnum E>
    [[nodiscard]] static ConfigItem GetConfigItem(E id) { return GetConfigItem(Hoxmire::EnumToText(id)); }
    template <Hoxmire::NamedEnum E>
    [[nodiscard]] static std::string GetConfig(E id) { return GetConfig(Hoxmire::EnumToText(id)); }
    template <Hoxmire::NamedEnum E>
    static void GetConfig(E id, char separator, std::vector<std::string>& result) {
        GetConfig(Hoxmire::EnumToText(id), separator, result);
    }
    template <Hoxmire::NamedEnum E>
    [[nodiscard]] static int GetConfigAsInt(E id) { return GetConfigAsInt(Hoxmire::EnumToText(id)); }
    template <Hoxmire::NamedEnum E>
    static void GetConfigAsInt(E id, char separator, std::vector<int>& result) {
        GetConfigAsInt(Hoxmire::EnumToText(id), separator, result);
    }
    template <Hoxmire::NamedEnum E>
    [[nodiscard]] static Decision* GetDecision(E id) { return GetDecision(Hoxmire::EnumToText(id)); }
    template <Hoxmire::NamedEnum E>
    [[nodiscard]] static std::string GetKey(E id) { return GetKey(Hoxmire::EnumToText(id)); }
    template <Hoxmire::NamedEnum E>
    [[nodiscard]] static std::vector<std::string> GetKeys(E id) { return GetKeys(Hoxmire::EnumToText(id)); }
    template <Hoxmire::NamedEnum E>
    static void SetDebugKey(E id, std::string_view value) { SetDebugKey(Hoxmire::EnumToText(id), value); }

    // The update handler a remote-configuration service would call: raises EventConfigUpdate,
    // then the one-shot callback.
    void RemoteConfigUpdatedHandler();

    // --- IGameConfig ---
    Engine::Event<>& EventConfigUpdate() override { return _eventConfigUpdate; }
    void GetConfigAsInt(std::string_view configId, std::vector<int>& values) override {
        GetConfigAsInt(configId, '/', values);
    }

    // Forgets the debug overrides (tests; the game keeps them for the process).
    static void ClearDebugKeys();

protected:
    void Awake() override;

private:
    Engine::Event<> _eventConfigUpdate;
    Engine::OneShot<> _configUpdateCallback;
};

}  // namespace Kestrune

template <>
struct Engine::EnumNames<Kestrune::RemoteConfig::Kind> {
    static std::vector<std::pair<Kestrune::RemoteConfig::Kind, std::string_view>> Table() {
        return {{Kestrune::RemoteConfig::Kind::ABTest, "ABTest"}, {Kestrune::RemoteConfig::Kind::Config, "Config"}};
    }
};
