#pragma once
// A clip: how the named parts of a figure move over a length of time, and the moments at which it
// calls out (animation events). Content form, an asset of type "AnimationClip":
//
//   {"length": 0.6, "loop": false,
//    "tracks": [{"part": "RightArm", "keys": [{"time": 0, "position": [0.2, 0.5, 0], "rotation": [0, 0, -80]},
//                                            {"time": 0.3, "position": [0.4, 0.5, 0], "rotation": [0, 0, 0]}]}],
//    "events": [{"time": 0.3, "function": "Attack", "intParameter": 1}]}
//
// A track poses one part (a descendant of the player's object, found by name) by keys of local
// position and local rotation (Euler degrees), read between the keys by straight lines and turns
// along the shorter way, held beyond the first and the last key. A track with "position": false
// leaves the part's position alone. Keys and events are sorted by time when read.
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine {

struct ClipKey {
    float time = 0;
    Vector3 position;
    Vector3 rotation;  // Euler degrees

    static void DescribeFields(FieldTable<ClipKey>& t) {
        t.Field("time", &ClipKey::time).Field("position", &ClipKey::position).Field("rotation", &ClipKey::rotation);
    }
};

struct ClipTrack {
    std::string part;
    bool position = true;
    std::vector<ClipKey> keys;

    static void DescribeFields(FieldTable<ClipTrack>& t) {
        t.Field("part", &ClipTrack::part).Field("position", &ClipTrack::position).Field("keys", &ClipTrack::keys);
    }
};

// A call-out at a moment of the clip: the listeners get the function name and its argument.
struct ClipEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;

    static void DescribeFields(FieldTable<ClipEvent>& t) {
        t.Field("time", &ClipEvent::time).Field("function", &ClipEvent::function).Field("intParameter", &ClipEvent::intParameter);
    }
};

// A part's local pose at one moment.
struct PartPose {
    bool hasPosition = true;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
};

class AnimationClip : public DataAsset {
public:
    [[nodiscard]] float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds > 0 ? seconds : 0; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    void SetTracks(std::vector<ClipTrack> tracks);
    [[nodiscard]] const std::vector<ClipEvent>& Events() const { return _events; }
    void SetEvents(std::vector<ClipEvent> events);

    // The pose of one track at a time (clamped to the track's keys); a track without keys is the
    // identity pose without a position.
    [[nodiscard]] static PartPose Sample(const ClipTrack& track, float time);
    // The same for the clip's own track `track` (an index into Tracks()), its keys' turns worked
    // out once when the tracks were set.
    [[nodiscard]] PartPose SampleTrack(std::size_t track, float time) const;
    // How many events call `function`.
    [[nodiscard]] int CountEvents(const std::string& function) const;

    static void DescribeFields(FieldTable<AnimationClip>& t) {
        t.Property("length", &AnimationClip::Length, &AnimationClip::SetLength)
            .Property("loop", &AnimationClip::Loop, &AnimationClip::SetLoop)
            .Property("tracks", &AnimationClip::Tracks, &AnimationClip::SetTracks)
            .Property("events", &AnimationClip::Events, &AnimationClip::SetEvents);
    }

private:
    float _length = 1;
    bool _loop = false;
    std::vector<ClipTrack> _tracks;
    std::vector<std::vector<Quaternion>> _keyTurns;  // per track, per key: its rotation
    // A track whose keys all hold one pose samples to one of two poses: the key's own at or
    // beyond the ends, and the blend of the key with itself in between (bit for bit what reading
    // between two equal keys gives, whatever the time).
    struct Still {
        bool still = false;
        PartPose ends, inner;
    };
    std::vector<Still> _still;  // per track
    std::vector<ClipEvent> _events;
};

}  // namespace Engine
