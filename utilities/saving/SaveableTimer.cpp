/*
 * Keeps named timers that are measured against a world clock, and stores them as JSON so that they
 * carry on in a later run. Init picks or creates the one served instance, and the static calls go
 * through it. Awake loads the stored list, StartTimer appends to it, and Update raises the events
 * and removes timers that have ended. Stopping only marks a timer; the list shrinks at the end of
 * Update, so its indexes stay valid while listeners run. Both events and the clock are static and
 * do not depend on an instance.
 */
#include "utilities/saving/SaveableTimer.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "framework/debug/HoxDebug.h"
#include "platform/content/JsonUtility.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "utilities/saving/PrefsHelper.h"

namespace Scorvale::Utilities {

namespace {
constexpr const char* SENDER = "[SaveableTimer]";
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

// A function-local static is built at first use, so the clock can be set at any time during
// start-up without relying on the order of static initialisation.
SaveableTimer::WorldClock& ClockSlot() {
    static SaveableTimer::WorldClock clock;
    return clock;
}

Engine::Handle<SaveableTimer>& InstanceSlot() {
    static Engine::Handle<SaveableTimer> instance;
    return instance;
}

std::int64_t DeviceLocalTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // One microsecond is ten ticks, hence the factor 10. tm_gmtoff is the local offset from UTC in
    // seconds: a device one hour ahead adds 3600 seconds' worth of ticks.
    return UNIX_EPOCH_TICKS + sinceEpoch * 10 + static_cast<std::int64_t>(local.tm_gmtoff) * SaveableTimer::TICKS_PER_SECOND;
}

// Logs an error and returns null when no instance is served; the callers then do nothing, or
// report the timer as not active.
SaveableTimer* Served() {
    SaveableTimer* instance = InstanceSlot().Get();
    if (!instance) Hoxmire::HoxDebug::Error("SaveableTimer.Init() has not run: no timer is served", SENDER);
    return instance;
}
}  // namespace

SaveableTimer::Timer::Timer(std::string timerName, float seconds, bool looped)
    : isActive(true), name(std::move(timerName)), startTime(GetWorldTime()), duration(seconds), isLooped(looped) {}

// Start times are compared with later readings, so a clock set through SetWorldClock must count
// the same ticks from the same origin for as long as timers made with it are kept.
std::int64_t SaveableTimer::Timer::GetWorldTime() {
    const WorldClock& clock = ClockSlot();
    return clock ? clock() : DeviceLocalTicks();
}

std::int64_t SaveableTimer::Timer::DurationTicks() const {
    // Written as a negated comparison so that NaN also counts as no duration.
    if (!(duration > 0)) return 0;
    // Rounds to whole milliseconds before going to ticks: 1.5 seconds becomes 1500 ms and then
    // 15,000,000 ticks, while 0.0004 seconds rounds to 0 and is refused by StartTimer.
    return std::llround(static_cast<double>(duration) * 1000.0) * (TICKS_PER_SECOND / 1000);
}

float SaveableTimer::Timer::GetTimeElapsed() const {
    // The subtraction is done on integers first. Tick counts since year 1 are too large for a
    // double to hold exactly, but the difference is small enough to convert.
    return static_cast<float>(static_cast<double>(GetWorldTime() - startTime) / TICKS_PER_SECOND);
}

Engine::Event<const std::string&>& SaveableTimer::OnComplete() {
    static Engine::Event<const std::string&> event;
    return event;
}

Engine::Event<const std::string&, float>& SaveableTimer::OnUpdate() {
    static Engine::Event<const std::string&, float> event;
    return event;
}

void SaveableTimer::SetWorldClock(WorldClock clock) { ClockSlot() = std::move(clock); }

void SaveableTimer::Init() {
    // Repeated calls change nothing while an instance is served.
    if (InstanceSlot()) return;
    SaveableTimer* found = Engine::FindObjectOfType<SaveableTimer>();
    if (!found) found = Engine::SceneObject::Create("SaveableTimer")->AddComponent<SaveableTimer>();
    InstanceSlot() = Engine::Handle<SaveableTimer>(found);
    // Climbs to the topmost object, since a timer found in the scene may sit below others, and it
    // is the root that is kept across scene loads.
    Engine::SceneObject* root = &found->GetSceneObject();
    while (root->GetTransform().Parent()) root = &root->GetTransform().Parent()->GetSceneObject();
    Engine::SceneManager::DontDestroyOnLoad(root);
}

SaveableTimer* SaveableTimer::Instance() { return InstanceSlot().Get(); }

void SaveableTimer::StartTimer(const std::string& timerName, float duration, bool isLooped) {
    SaveableTimer* self = Served();
    if (!self) return;
    Timer timer(timerName, duration, isLooped);
    if (timer.DurationTicks() <= 0) {
        // A period of no length would complete without end.
        Hoxmire::HoxDebug::Warning("Timer `" + timerName + "` needs a duration of at least a millisecond", SENDER);
        return;
    }
    // A name has at most one active timer: starting it again marks the old one as stopped and
    // begins a new period from now.
    self->Stop(timerName);
    self->_activeTimers.timers.push_back(std::move(timer));
    self->SaveTimers();
}

void SaveableTimer::StopTimer(const std::string& timerName) {
    if (SaveableTimer* self = Served()) self->Stop(timerName);
}

bool SaveableTimer::IsActiveTimer(const std::string& timerName) {
    SaveableTimer* self = Served();
    if (!self) return false;
    for (const Timer& timer : self->_activeTimers.timers)
        if (timer.isActive && timer.name == timerName) return true;
    return false;
}

// Marks every timer of that name and erases nothing, because a listener may call this while Update
// is walking the list. Update does the removal and then saves.
void SaveableTimer::Stop(const std::string& timerName) {
    for (Timer& timer : _activeTimers.timers)
        if (timer.name == timerName) {
            timer.isActive = false;
            _needCleanUp = true;
        }
}

void SaveableTimer::Awake() { Load(); }

void SaveableTimer::OnDestroy() {
    // Clears the slot only for the served instance, so destroying a second SaveableTimer leaves
    // the first in service.
    if (InstanceSlot().Get() == this) InstanceSlot() = {};
}

void SaveableTimer::Load() {
    _activeTimers = {};
    // PrefsHelper returns an empty text when the hash does not match, so a list altered in the
    // store is dropped as a whole and loading ends here.
    const std::string text = PrefsHelper::GetString(TIMERS_PREF_NAME, "");
    if (text.empty()) return;
    std::string error;
    if (!Engine::JsonUtility::FromJsonOverwrite(text, _activeTimers, &error)) {
        // Parsing writes straight into the list, so a failure partway could leave some timers in
        // it; this clears them.
        _activeTimers = {};
        Hoxmire::HoxDebug::Warning("The saved timers could not be read (" + error + "): starting without timers",
                                   SENDER);
    }
}

void SaveableTimer::SaveTimers() { PrefsHelper::Save(TIMERS_PREF_NAME, Engine::JsonUtility::ToJson(_activeTimers)); }

void SaveableTimer::Update() {
    if (_activeTimers.timers.empty()) return;
    // Reads the timers by index: a listener that starts a timer appends to the list (which may
    // move it), and the appended timer waits for the next frame. Removal waits for the end.
    const std::size_t count = _activeTimers.timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_activeTimers.timers[i].isActive) continue;
        // A copy, because a listener may append a timer and move the list, which would leave a
        // reference to the name dangling.
        const std::string name = _activeTimers.timers[i].name;
        if (!OnUpdate().Empty()) OnUpdate().Invoke(name, _activeTimers.timers[i].GetTimeRemaining());
        // Fetched after OnUpdate for the same reason, and not used again once OnComplete has been
        // raised.
        const Timer& timer = _activeTimers.timers[i];
        const std::int64_t now = Timer::GetWorldTime();
        if (now < timer.GetFireTime()) continue;
        const std::int64_t period = timer.DurationTicks();
        // A stored period of no length (not writable through StartTimer) completes once and ends.
        const std::int64_t completed = period > 0 ? (now - timer.startTime) / period : 1;
        const bool looped = timer.isLooped && period > 0;
        // A looped timer catches up on periods that passed while the game was closed: with a
        // 10-second period and 35 seconds gone, 35 / 10 gives 3 calls.
        for (std::int64_t n = 0; n < completed; ++n) OnComplete().Invoke(name);
        Timer& after = _activeTimers.timers[i];
        // A listener may have stopped this timer in the meantime; it then goes to the other branch
        // and is removed instead of starting another period.
        if (looped && after.isActive) {
            // Moves the start by whole periods and not to the current time. In the 10-second
            // example it advances by 30 seconds, so the 5 seconds left over count towards the next
            // period.
            after.startTime += completed * period;
            SaveTimers();
        } else {
            // Only this timer: one of the same name that a listener started meanwhile goes on.
            after.isActive = false;
            _needCleanUp = true;
        }
    }
    if (!_needCleanUp) return;
    _needCleanUp = false;
    const std::size_t before = _activeTimers.timers.size();
    std::erase_if(_activeTimers.timers, [](const Timer& t) { return !t.isActive; });
    // The store is written, and flushed, only when timers were really removed, not on every frame.
    if (_activeTimers.timers.size() != before) SaveTimers();
}

}  // namespace Scorvale::Utilities
