#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace Engine {

void AnimationClip::SetTracks(std::vector<ClipTrack> tracks) {
    for (ClipTrack& track : tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    _tracks = std::move(tracks);
}

void AnimationClip::SetEvents(std::vector<ClipEvent> events) {
    std::stable_sort(events.begin(), events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    _events = std::move(events);
}

PartPose AnimationClip::Sample(const ClipTrack& track, float time) {
    PartPose pose;
    pose.hasPosition = track.position;
    const auto& keys = track.keys;
    if (keys.empty()) {
        pose.hasPosition = false;
        return pose;
    }
    if (time <= keys.front().time || keys.size() == 1) {
        pose.position = keys.front().position;
        pose.rotation = Quaternion::Euler(keys.front().rotation);
        return pose;
    }
    if (time >= keys.back().time) {
        pose.position = keys.back().position;
        pose.rotation = Quaternion::Euler(keys.back().rotation);
        return pose;
    }
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *after;
    const ClipKey& a = *(after - 1);
    const float span = b.time - a.time;
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    pose.position = a.position + (b.position - a.position) * f;
    pose.rotation = Quaternion::Slerp(Quaternion::Euler(a.rotation), Quaternion::Euler(b.rotation), f);
    return pose;
}

int AnimationClip::CountEvents(const std::string& function) const {
    return static_cast<int>(
        std::count_if(_events.begin(), _events.end(), [&](const ClipEvent& e) { return e.function == function; }));
}

}  // namespace Engine
