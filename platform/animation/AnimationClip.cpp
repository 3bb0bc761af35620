/*
 * Stores a clip's tracks and events and reads poses from them. SetTracks sorts the keys, turns
 * their Euler angles into quaternions once, and works out ready poses for tracks that never
 * change. SampleTrack relies on those caches, while the static Sample converts angles as it goes
 * and so works on a track of no clip. Both end in SampleKeys, so the rules for reading between
 * keys live in one place.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/SameBits.h"

namespace Engine {

namespace {

// `turn(i)` is key i's rotation as a quaternion.
template <class Turn>
PartPose SampleKeys(const ClipTrack& track, float time, Turn turn) {
    PartPose pose;
    pose.hasPosition = track.position;
    const auto& keys = track.keys;
    if (keys.empty()) {
        pose.hasPosition = false;
        return pose;
    }
    // A lone key answers for every time, as there is no second key to blend with.
    if (time <= keys.front().time || keys.size() == 1) {
        pose.position = keys.front().position;
        pose.rotation = turn(0);
        return pose;
    }
    if (time >= keys.back().time) {
        pose.position = keys.back().position;
        pose.rotation = turn(keys.size() - 1);
        return pose;
    }
    // Finds the first key strictly later than time. With keys at 0, 0.3 and 0.6, time 0.3 gives i
    // = 2 and f = 0, exactly the middle key; time 0.4 gives f = 1/3 of the way to the last.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    const auto i = static_cast<std::size_t>(after - keys.begin());
    const ClipKey& b = *after;
    const ClipKey& a = *(after - 1);
    const float span = b.time - a.time;
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    pose.position = a.position + (b.position - a.position) * f;
    pose.rotation = Quaternion::Slerp(turn(i - 1), turn(i), f);
    return pose;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether every key holds the same pose, to the bit, and reading between two of them gives one
// pose whatever the time: a position plus a zero difference, a turn blended with itself along
// the straight line (a unit turn; the arc's sines would depend on the time).
bool IsStill(const ClipTrack& track, const std::vector<Quaternion>& turns) {
    // The turns run parallel to the keys, so this also guards turns.front() below.
    if (track.keys.empty()) return false;
    const ClipKey& first = track.keys.front();
    // An infinite position minus itself is not a number, so blending it would not give the key
    // back.
    if (!Finite(first.position) || Quaternion::Dot(turns.front(), turns.front()) <= 0.9995f) return false;
    for (std::size_t k = 1; k < track.keys.size(); ++k)
        if (!SameBits(track.keys[k].position, first.position) || !SameBits(turns[k], turns.front())) return false;
    return true;
}

}  // namespace

void AnimationClip::SetTracks(std::vector<ClipTrack> tracks) {
    // Stable, so keys sharing a time keep their given order, and a track can jump at that moment
    // from the first to the last of them.
    for (ClipTrack& track : tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    _tracks = std::move(tracks);
    // Both caches are indexed like _tracks and must be rebuilt whenever it changes.
    _keyTurns.clear();
    _still.clear();
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        const ClipTrack& track = _tracks[i];
        std::vector<Quaternion>& turns = _keyTurns.emplace_back();
        for (const ClipKey& key : track.keys) turns.push_back(Quaternion::Euler(key.rotation));
        Still& still = _still.emplace_back();
        still.still = IsStill(track, turns);
        // The poses stay at their defaults, which SampleTrack does not read for a moving track.
        if (!still.still) continue;
        const auto turn = [&](std::size_t k) { return turns[k]; };
        still.ends = SampleKeys(track, track.keys.front().time, turn);
        // Any time between the ends would do; the midpoint serves. With keys at 0 and 0.6 it
        // samples at 0.3.
        still.inner = SampleKeys(track, 0.5f * (track.keys.front().time + track.keys.back().time), turn);
    }
}

void AnimationClip::SetEvents(std::vector<ClipEvent> events) {
    std::stable_sort(events.begin(), events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    _events = std::move(events);
}


PartPose AnimationClip::Sample(const ClipTrack& track, float time) {
    // Converts only the keys the sample uses, two at most.
    return SampleKeys(track, time, [&](std::size_t i) { return Quaternion::Euler(track.keys[i].rotation); });
}

PartPose AnimationClip::SampleTrack(std::size_t track, float time) const {
    if (track < _still.size() && _still[track].still) {
        const ClipTrack& t = _tracks[track];
        const Still& still = _still[track];
        // The same inclusive bounds as in SampleKeys, so the shortcut picks the pose the full
        // reading would give.
        return time <= t.keys.front().time || time >= t.keys.back().time ? still.ends : still.inner;
    }
    const std::vector<Quaternion>& turns = _keyTurns[track];
    return SampleKeys(_tracks[track], time, [&](std::size_t i) { return turns[i]; });
}

int AnimationClip::CountEvents(const std::string& function) const {
    return static_cast<int>(
        std::count_if(_events.begin(), _events.end(), [&](const ClipEvent& e) { return e.function == function; }));
}

}  // namespace Engine
