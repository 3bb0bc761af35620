/*
 * Answers configuration queries from the items of the registered component, with a process-wide
 * map of debug keys laid over them. Awake puts the component into a static slot; the queries look
 * up an item by name, copy it and then let a debug key replace its default value. List values are
 * split at a separator and must match the size the caller expects. For an A/B test the resulting
 * key picks a Decision, with the default key as the second try.
 */
#include "template/config/RemoteConfig.h"

#include "framework/debug/HoxDebug.h"
#include "platform/text/TextFormat.h"

namespace Kestrune {

namespace {
constexpr const char* SENDER = "[RemoteConfig]";

Engine::Handle<RemoteConfig>& CurrentSlot() {
    static Engine::Handle<RemoteConfig> current;
    return current;
}

// The transparent comparator std::less<> lets find take a string_view without building a temporary
// string.
std::map<std::string, std::string, std::less<>>& DebugKeys() {
    static std::map<std::string, std::string, std::less<>> keys;
    return keys;
}

const char* KindName(RemoteConfig::Kind kind) { return kind == RemoteConfig::Kind::Config ? "Config" : "ABTest"; }

std::vector<std::string> Split(const std::string& value, char separator) {
    // Starting with one piece means the result is never empty: "" gives one empty piece, and
    // "1//3" split at '/' gives "1", "" and "3".
    std::vector<std::string> pieces(1);
    for (const char c : value) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// Leaves out untouched when parsing fails; the list form of GetConfigAsInt relies on that to keep
// the caller's value.
bool ParseInt(std::string_view text, int& out) {
    std::int32_t value = 0;
    if (!Engine::TryParseIntInvariant(text, value)) return false;
    out = value;
    return true;
}

}  // namespace

void RemoteConfig::Awake() {
    // The last component to awake takes the slot.
    CurrentSlot() = Engine::Handle<RemoteConfig>(this);
    Hoxmire::HoxDebug::Verbose("Initialized.", SENDER);
}

RemoteConfig* RemoteConfig::Current() {
    RemoteConfig* current = CurrentSlot().Get();
    Hoxmire::HoxDebug::Assert(current == nullptr, "Not initialized yet!");
    return current;
}

// Reads the slot directly because Current would assert when it is empty.
bool RemoteConfig::IsInitialized() { return CurrentSlot().Get() != nullptr; }

RemoteConfig::ConfigItem RemoteConfig::GetConfigItem(std::string_view configId) {
    const RemoteConfig* current = CurrentSlot().Get();
    if (!current) return {};
    // The first match wins, so a later item with the same name is not reached.
    for (const ConfigItem& item : current->configs)
        if (item.name == configId) return item;
    Hoxmire::HoxDebug::Error(Engine::Format("Can't find `{0}` test! ({1})", configId, -1), SENDER);
    return {};
}

std::string RemoteConfig::GetConfig(std::string_view configId) {
    const ConfigItem item = GetConfigItem(configId);
    // Only a warning: the value is still returned. The empty item has kind ABTest, so an unknown
    // id is warned about here too.
    if (item.kind != Kind::Config)
        Hoxmire::HoxDebug::Warning(Engine::Format("Requesting `{0}` as config value but it's a `{1}` value.", configId,
                                                  KindName(item.kind)),
                                   SENDER);
    // The override is consulted after the lookup, so it also works for an id with no item, though
    // the lookup's messages still appear.
    const auto& keys = DebugKeys();
    if (const auto it = keys.find(configId); it != keys.end()) return it->second;
    return item.defaultValue;
}

void RemoteConfig::GetConfig(std::string_view configId, char separator, std::vector<std::string>& result) {
    const std::string value = GetConfig(configId);
    std::vector<std::string> pieces = Split(value, separator);
    // The incoming size of result is the expected count. With three elements passed in, "1/2" is
    // rejected and all three stay as they were.
    if (pieces.size() != result.size()) {
        Hoxmire::HoxDebug::Warning("Length of config values is not equals to server version! (value=" + value + ")",
                                   SENDER);
        return;
    }
    result = std::move(pieces);
}

int RemoteConfig::GetConfigAsInt(std::string_view configId) {
    int value = -1;
    // A configured value of -1 cannot be told apart from a failed parse.
    return ParseInt(GetConfig(configId), value) ? value : -1;
}

void RemoteConfig::GetConfigAsInt(std::string_view configId, char separator, std::vector<int>& result) {
    const std::string value = GetConfig(configId);
    const std::vector<std::string> pieces = Split(value, separator);
    if (pieces.size() != result.size()) {
        Hoxmire::HoxDebug::Warning("Length of config values is not equals to server version! (value=" + value + ")",
                                   SENDER);
        return;
    }
    // With result holding 5, 6, 7 and the value "1/x/3", the outcome is 1, 6, 3.
    for (std::size_t i = 0; i < pieces.size(); ++i) ParseInt(pieces[i], result[i]);
}

Decision* RemoteConfig::GetDecision(std::string_view configId) {
    if (!IsInitialized()) return nullptr;
    const ConfigItem item = GetConfigItem(configId);
    // An unknown id passes this check, as the empty item is an ABTest; having no decisions, it
    // ends in null below.
    if (item.kind != Kind::ABTest) {
        Hoxmire::HoxDebug::Warning(Engine::Format("Requesting `{0}` as ABTest value but it's a `{1}` value.", configId,
                                                  KindName(item.kind)),
                                   SENDER);
        return nullptr;
    }
    std::string key = item.defaultValue;
    std::string suffix = "`.";
    const auto& keys = DebugKeys();
    if (const auto it = keys.find(configId); it != keys.end()) {
        key = it->second;
        suffix = "` by debug key.";
    }
    Hoxmire::HoxDebug::Verbose("Select decision `" + key + suffix, SENDER);
    // A matching key ends the search even when its handle yields null; the default is tried only
    // if no key matches.
    for (const DecisionItem& decision : item.decisions)
        if (decision.key == key) return decision.decision.Get();
    Hoxmire::HoxDebug::Warning("Can't find `" + key + "` decision! Try to select default decision.", SENDER);
    // Matters when a debug key names no decision: with decisions A and B, default "A" and debug
    // key "C", the result is A.
    key = item.defaultValue;
    for (const DecisionItem& decision : item.decisions)
        if (decision.key == key) {
            Hoxmire::HoxDebug::Verbose("Selected default `" + key + "` decision.", SENDER);
            return decision.decision.Get();
        }
    return nullptr;
}

std::string RemoteConfig::GetKey(std::string_view configId) {
    const auto& keys = DebugKeys();
    // Checked before the item, so an overridden id that has no item gives no error line here,
    // unlike in GetConfig.
    if (const auto it = keys.find(configId); it != keys.end()) return it->second;
    return GetConfigItem(configId).defaultValue;
}

std::vector<std::string> RemoteConfig::GetKeys(std::string_view configId) {
    if (!IsInitialized()) return {};
    std::vector<std::string> keys;
    // The loop binds directly to a member of the returned temporary, which keeps the whole item
    // alive until the loop ends.
    for (const DecisionItem& decision : GetConfigItem(configId).decisions) keys.push_back(decision.key);
    return keys;
}

void RemoteConfig::SetDebugKey(std::string_view configId, std::string_view value) {
    // The id is not checked against the items, and a second call for the same id replaces the
    // first value.
    DebugKeys().insert_or_assign(std::string(configId), std::string(value));
    Hoxmire::HoxDebug::Verbose(Engine::Format("Set debug key `{0}` for `{1}` test.", value, configId), SENDER);
}

void RemoteConfig::ClearDebugKeys() { DebugKeys().clear(); }

void RemoteConfig::OnConfigUpdate(std::function<void()> callback) {
    // Without a live component the callback is dropped, not kept for a later one, so register it
    // after Awake.
    if (RemoteConfig* current = CurrentSlot().Get()) current->_configUpdateCallback.Set(std::move(callback));
}

void RemoteConfig::RemoteConfigUpdatedHandler() {
    Hoxmire::HoxDebug::Verbose("The configuration arrived from the remote-configuration service.", SENDER);
    _eventConfigUpdate.Invoke();
    _configUpdateCallback.Invoke();
}

}  // namespace Kestrune
