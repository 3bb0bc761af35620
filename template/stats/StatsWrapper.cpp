/*
 * Keeps the hub's state in one process-wide object, apart from the component, so static calls work
 * with or without a live instance. Awake registers and initialises the adapters, then OnEnable
 * starts a routine that polls them until all are ready. That routine sets the ready flag, replays
 * the queue and raises the event, in that order. Tracked events go into the queue before the flag
 * is set and straight to the trackers after it; spending and user properties are never queued.
 */
#include "template/stats/StatsWrapper.h"

#include <exception>

#include "framework/debug/HoxDebug.h"
#include "platform/content/Resources.h"
#include "template/stats/AnalyticsSdkAdapter.h"

namespace Kestrune {

namespace {
constexpr const char* SENDER = "[StatsWrapper]";

// The adapters vector owns the objects; the three raw-pointer lists are views of the same objects
// by interface. They must be filled and cleared together, or a list would point at a destroyed
// adapter.
struct Hub {
    Engine::Handle<StatsWrapper> current;
    std::shared_ptr<StatsSettings> settings;
    bool isReady = false;
    std::vector<std::unique_ptr<IAdapter>> adapters;
    std::vector<ITracker*> trackers;
    std::vector<ICurrencyTracker*> currencyTrackers;
    std::vector<IUserProperty*> userProperties;
    std::vector<StatsWrapper::PendingItem> pendingList;
};

// Built on the first call, so an event tracked before any component exists already finds a queue.
Hub& H() {
    static Hub hub;
    return hub;
}

// For example, level 1 with turns_count 4 gives "level=1,turns_count=4"; an empty list gives an
// empty text.
std::string PairsText(const TrackProperties& properties) {
    std::string text;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (i) text += ',';
        text += properties[i].first + "=" + properties[i].second;
    }
    return text;
}
}  // namespace

template <class T>
void StatsWrapper::Register() {
    static_assert(std::is_base_of_v<IAdapter, T>, "an analytics adapter must implement IAdapter");
    auto adapter = std::make_unique<T>();
    // Taken before the move empties the unique_ptr. The adapter sits on the heap, so the pointer
    // stays valid when the vector grows.
    T* raw = adapter.get();
    Hub& h = H();
    h.adapters.push_back(std::move(adapter));
    // The interfaces are checked at compile time: AnalyticsSdkAdapter lands among the trackers and
    // the user property sinks, but not among the currency trackers.
    if constexpr (std::is_base_of_v<ITracker, T>) h.trackers.push_back(raw);
    if constexpr (std::is_base_of_v<ICurrencyTracker, T>) h.currencyTrackers.push_back(raw);
    if constexpr (std::is_base_of_v<IUserProperty, T>) h.userProperties.push_back(raw);
}

void StatsWrapper::Awake() {
    H().current = Engine::Handle<StatsWrapper>(this);
    Register<AnalyticsSdkAdapter>();
    InitializeAdapters();
}

void StatsWrapper::OnEnable() {
    // Routines run on enabled components only, so the wait begins here, right after the set-up.
    if (!H().isReady) StartRoutine(WaitForInitialization());
}

void StatsWrapper::OnDestroy() {
    // Clears the handle only if it still refers to this component, so destroying an older instance
    // does not unset a newer one.
    if (H().current.Get() == this) H().current = {};
}

StatsWrapper* StatsWrapper::Current() { return H().current.Get(); }

void StatsWrapper::InitializeAdapters() {
    for (const auto& adapter : H().adapters) adapter->Initialize();
}

Engine::Routine StatsWrapper::WaitForInitialization() {
    // The adapters present when the wait begins; each is waited for in turn, once per frame.
    const std::size_t count = H().adapters.size();
    // The hub's first look comes before the adapters initialise and finds them not ready, so the
    // queue is replayed on a later frame at the earliest.
    co_await Engine::NextFrame{};
    // An adapter that is already ready costs no extra frame, so the wait lasts as long as the
    // slowest one. The adapter is looked up again after each suspension.
    for (std::size_t i = 0; i < count; ++i)
        while (!H().adapters[i]->IsReady()) co_await Engine::NextFrame{};
    // Must precede ApplyPending, which returns at once while the flag is false. Listeners run
    // last, so events they track follow the queued ones.
    H().isReady = true;
    ApplyPending();
    _eventReady.Invoke();
}

void StatsWrapper::ApplyPending() {
    Hub& h = H();
    if (!h.isReady || h.pendingList.empty()) return;
    // Empties the hub's queue before the replay, so the loop walks a private list and no item can
    // be sent twice.
    const std::vector<PendingItem> pending = std::exchange(h.pendingList, {});
    for (const PendingItem& item : pending) {
        // The flag, not an emptiness test, picks the overload, so an event tracked with an empty
        // property list is replayed with one.
        if (item.hasProperties)
            Track(item.id, item.properties);
        else
            Track(item.id);
    }
}

void StatsWrapper::Track(std::string_view id) {
    Hub& h = H();
    if (!h.isReady) {
        // Copies the id, since the caller's view may be gone by the time of the replay.
        h.pendingList.push_back({std::string(id), {}, false});
        return;
    }
    for (ITracker* tracker : h.trackers) tracker->Track(id);
    Hoxmire::HoxDebug::Verbose("Sent <b>" + std::string(id) + "</b>.", SENDER);
}

void StatsWrapper::TrackPair(std::string_view id, std::string_view name, std::string_view value) {
    Hub& h = H();
    if (!h.isReady) {
        // Stored as a one-element list, so a queued pair later reaches the trackers through their
        // property-list overload, not the name/value one.
        h.pendingList.push_back({std::string(id), {{std::string(name), std::string(value)}}, true});
        return;
    }
    for (ITracker* tracker : h.trackers) tracker->Track(id, name, value);
    Hoxmire::HoxDebug::Verbose(Engine::Format("Sent <b>{0}</b> ({1}={2})", id, name, value), SENDER);
}

void StatsWrapper::Track(std::string_view id, const TrackProperties& properties) {
    Hub& h = H();
    if (!h.isReady) {
        h.pendingList.push_back({std::string(id), properties, true});
        return;
    }
    for (ITracker* tracker : h.trackers) tracker->Track(id, properties);
    // The text is built only when it will be written.
    if (Hoxmire::HoxDebug::LogVerbosity() == Hoxmire::Verbosity::Verbose)
        Hoxmire::HoxDebug::Verbose("Sent <b>" + std::string(id) + "</b> (" + PairsText(properties) + ")", SENDER);
}

void StatsWrapper::Spent(std::string_view itemName, int cost, std::string_view currency) {
    // With no currency tracker registered, the log line is the only effect.
    for (ICurrencyTracker* tracker : H().currencyTrackers) tracker->Spent(itemName, cost, currency);
    Hoxmire::HoxDebug::Verbose(Engine::Format("Spent: {0} ({1}) on <b>{2}</b>.", cost, currency, itemName), SENDER);
}

void StatsWrapper::SetUserProperty(std::string_view key, std::string_view value) {
    // Goes out at once even before the hub is ready; an adapter that is not ready yet decides for
    // itself what to do, and AnalyticsSdkAdapter ignores it.
    for (IUserProperty* sink : H().userProperties) sink->SetUserProperty(key, value);
    Hoxmire::HoxDebug::Verbose("SetUserProperty: `" + std::string(key) + "`=`" + std::string(value) + "`", SENDER);
}

IAdapter* StatsWrapper::GetAdapter(AdapterId id) {
    for (const auto& adapter : H().adapters)
        if (adapter->Id() == id) return adapter.get();
    return nullptr;
}

bool StatsWrapper::IsReady() { return H().isReady; }
const std::vector<StatsWrapper::PendingItem>& StatsWrapper::PendingList() { return H().pendingList; }

std::shared_ptr<StatsSettings> StatsWrapper::Settings() {
    Hub& h = H();
    // Only a successful load is kept: after a failure the pointer stays null and the next call
    // tries again.
    if (!h.settings) {
        try {
            h.settings = Engine::Resources::Load<StatsSettings>(SETTINGS_PATH);
        } catch (const std::exception& error) {
            Hoxmire::HoxDebug::Error(Engine::Format("Error getting Settings: {0}", error.what()), SENDER);
        }
        Hoxmire::HoxDebug::Assert(h.settings == nullptr, "Can't load StatsSettings!");
    }
    return h.settings;
}

void StatsWrapper::SetSettings(std::shared_ptr<StatsSettings> settings) { H().settings = std::move(settings); }

// Replaces the whole state at once, so the adapters and the lists pointing at them go together.
void StatsWrapper::ResetState() { H() = Hub{}; }

}  // namespace Kestrune
