/*
 * Keeps a list of clip states, the current one last, and turns it into one pose per step. Advance
 * moves the weights by their fade rates and drops states that have faded out, then moves the older
 * states in time, then the current one with its events and end callback, and finally calls
 * ApplyPose. Play and Stop raise _serial; Advance compares it with the value it began with after
 * the callouts, to learn whether a callback changed the list. Arrange and PoseHolds let ApplyPose
 * skip its work while nothing has changed.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/SameBits.h"

namespace Engine {

namespace {
// Stops a runaway loop when a looped clip is very short against a long step.
constexpr int MAX_PASSES_PER_STEP = 16;

// Depth first, each child before its own subtree: the first match wins when names repeat, and the
// root itself is not tested.
Transform* FindByName(Transform& root, const std::string& name) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (child->GetSceneObject().Name() == name) return child;
        if (Transform* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

void ClipState::SetTime(float seconds) {
    const float length = _clip->Length();
    _time = std::clamp(seconds, 0.0f, length);
    // RaisePassed leaves out an event at exactly `from`, so time 0 needs a mark below 0 for an
    // event at 0 to be raised. After a jump to 0.5, an event at 0.5 counts as passed.
    _eventsFrom = _time > 0 ? _time : -1;
    // Moving an ended clip back clears the flag, so it plays on. A jump to the end sets it, and
    // Advance then skips the state without running its end callback.
    _ended = !_clip->Loop() && _time >= length && length >= 0 && seconds >= length;
}

ClipState* ClipPlayer::Play(std::shared_ptr<const AnimationClip> clip, float fadeDuration, FadeMode) {
    if (!clip) return nullptr;
    ++_serial;
    std::shared_ptr<ClipState> state;
    // A clip has at most one state here. One already in the list is taken out and pushed back last
    // below, which makes it current while it keeps its weight.
    for (auto it = _states.begin(); it != _states.end(); ++it)
        if ((*it)->_clip == clip) {
            state = *it;
            _states.erase(it);
            break;
        }
    if (!state) {
        state = std::make_shared<ClipState>(std::move(clip));
        state->_id = ++_nextStateId;
    }
    if (state->_ended) {
        state->_time = 0;
        state->_eventsFrom = -1;
        state->_ended = false;
    }
    state->_stopping = false;
    const bool instant = fadeDuration <= 0;
    if (instant) {
        state->_weight = 1;
        state->_fadeRate = 0;
    } else {
        // The rate is that of a full climb from 0 to 1. A state played again at weight 0.4 with a
        // 0.5 s fade gets rate 2 and is at full weight after 0.3 s.
        state->_fadeRate = 1.0f / fadeDuration;
    }
    for (auto& other : _states) {
        // Without this, a clip played again before it had faded out would still run the callback
        // set for its earlier play.
        other->_onEnd.Clear();
        if (instant) {
            other->_weight = 0;
            other->_stopping = true;
        } else {
            other->_fadeRate = -1.0f / fadeDuration;
        }
    }
    if (instant) _states.clear();
    _states.push_back(state);
    return state.get();
}

// When a callback inside Advance calls this, the raised serial ends the event walk, and ApplyPose
// finds no weighted state and writes nothing.
void ClipPlayer::Stop() {
    ++_serial;
    for (auto& state : _states) state->_stopping = true;
    _states.clear();
}

ClipState* ClipPlayer::StateOf(const AnimationClip& clip) const {
    for (const auto& state : _states)
        if (state->_clip.get() == &clip) return state.get();
    return nullptr;
}

ClipState* ClipPlayer::CurrentState() const { return _states.empty() ? nullptr : _states.back().get(); }

void ClipPlayer::Update() { Advance(Time::DeltaTime()); }

void ClipPlayer::Advance(float seconds) {
    if (_states.empty()) return;
    const std::uint64_t serial = _serial;
    // Fading and moving on first, for every state; then the current state's callouts, which may
    // change the states.
    for (auto& state : _states) {
        state->_weight = std::clamp(state->_weight + state->_fadeRate * seconds, 0.0f, 1.0f);
        if (state->_weight >= 1 && state->_fadeRate > 0) state->_fadeRate = 0;
    }
    // The rate is tested too, because a clip just starting to fade in may also have weight 0 and
    // must stay.
    std::erase_if(_states, [](const std::shared_ptr<ClipState>& s) { return s->_fadeRate < 0 && s->_weight <= 0; });
    if (_states.empty()) return;

    // Holds its own reference, since a callback may take this state out of the list while the loop
    // below still uses it.
    std::shared_ptr<ClipState> current = _states.back();
    for (auto& state : _states) {
        if (state == current || state->_ended) continue;
        const float length = state->_clip->Length();
        float t = state->_time + seconds * state->_speed;
        // Time 2.3 in a looped clip of length 1 becomes 0.3. A looped clip of length 0 cannot
        // wrap, so it takes the other branch and is marked ended.
        if (state->_clip->Loop() && length > 0)
            t = std::fmod(t, length);
        else if (t >= length) {
            t = length;
            state->_ended = true;
        }
        state->_time = t;
    }
    if (!current->_ended) {
        const float length = current->_clip->Length();
        float remaining = seconds * current->_speed;
        float from = current->_eventsFrom;
        float t = current->_time;
        // Each pass runs at most to the end of the clip. With length 1, time 0.9 and a step of
        // 0.3, the first pass raises events in (0.9, 1] and the second, from time 0, those up to
        // 0.2. If the passes run out, the rest of the step is dropped and the clip stands at 0.
        for (int pass = 0; pass < MAX_PASSES_PER_STEP; ++pass) {
            const float end = t + remaining;
            if (end < length) {
                current->_time = end;
                RaisePassed(current, from, end, serial);
                if (_serial == serial) current->_eventsFrom = end;
                break;
            }
            // The end of the clip is reached in this step.
            current->_time = current->_clip->Loop() ? 0 : length;
            RaisePassed(current, from, length, serial);
            if (_serial != serial) break;
            if (!current->_clip->Loop()) {
                // Marked before the callback runs: if that plays the same clip again, Play sees it
                // as ended and restarts it from 0. Nothing may be written to the state after the
                // callback, or the restart would be undone.
                current->_ended = true;
                current->_eventsFrom = length;
                current->_onEnd.Invoke();
                break;
            }
            current->_onEnd.Invoke();
            // A clip of length 0 uses up none of the remaining time and would otherwise run
            // through every pass.
            if (_serial != serial || length <= 0) break;
            remaining = end - length;
            t = 0;
            from = -1;
            current->_eventsFrom = -1;
        }
    }
    ApplyPose();
}

// The range is open at `from` and closed at `to`, so two steps meeting at 0.5 raise an event at
// 0.5 once, in the earlier step.
void ClipPlayer::RaisePassed(const std::shared_ptr<ClipState>& state, float from, float to, std::uint64_t serial) {
    for (const ClipEvent& e : state->_clip->Events()) {
        if (e.time <= from || e.time > to) continue;
        EventClipEvent.Invoke(e);
        if (_serial != serial || state->_stopping) return;
    }
}

// A found part is remembered by name and searched for again once its handle reads null. The
// remembered part's name is not checked again, so it is still returned after a rename. A miss is
// not remembered, so each call for an absent part walks the whole tree.
Transform* ClipPlayer::FindPart(const std::string& name) {
    auto it = _parts.find(name);
    if (it != _parts.end() && it->second) return &it->second->GetTransform();
    Transform* found = FindByName(GetTransform(), name);
    if (!found) return nullptr;
    _parts[name] = Handle<SceneObject>(&found->GetSceneObject());
    return found;
}

// Gives each distinct part name one PartMix and notes in _mixOf where each track's pose goes. A
// state with tracks arm and leg followed by one with leg and head gives the mixes arm, leg, head,
// with _mixOf {0, 1} and {1, 2}.
bool ClipPlayer::Arrange() {
    std::size_t weighted = 0;
    bool same = true;
    for (const auto& state : _states) {
        if (state->_weight <= 0) continue;
        // A clip given new tracks since (its asset reloaded) is arranged again.
        same = same && weighted < _arranged.size() && _arranged[weighted] == state->_id &&
               state->_arrangedTracks == state->_clip->Tracks().data() && state->_mixOf.size() == state->_clip->Tracks().size();
        ++weighted;
    }
    // The count catches a state that has gone from the end of the list, which the loop cannot
    // notice.
    if (same && weighted == _arranged.size()) return false;
    _arranged.clear();
    _mixes.clear();
    for (const auto& state : _states) {
        if (state->_weight <= 0) continue;
        _arranged.push_back(state->_id);
        const std::vector<ClipTrack>& tracks = state->_clip->Tracks();
        state->_parts.resize(tracks.size());
        state->_mixOf.resize(tracks.size());
        state->_arrangedTracks = tracks.data();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const ClipTrack& track = tracks[i];
            auto it = std::find_if(_mixes.begin(), _mixes.end(),
                                   [&](const PartMix& m) { return m.part == &track.part || *m.part == track.part; });
            if (it == _mixes.end()) {
                PartMix added;
                added.part = &track.part;
                // Points into the state's _parts, so that vector must not be resized again while
                // _mixes is in use.
                added.found = &state->_parts[i];
                it = _mixes.insert(it, added);
            }
            state->_mixOf[i] = static_cast<std::size_t>(it - _mixes.begin());
        }
    }
    return true;
}

bool ClipPlayer::PoseHolds() const {
    if (!_poseWhole) return false;
    for (const auto& state : _states)
        if (state->_weight > 0 && (!SameBits(state->_time, state->_posedTime) || !SameBits(state->_weight, state->_posedWeight)))
            return false;
    for (const PartMix& m : _mixes) {
        const SceneObject* o = m.found->Get();
        if (!o || &o->GetTransform() != m.posed || m.posed->Version() != m.posedVersion) return false;
    }
    return true;
}

void ClipPlayer::ApplyPose() {
    // Reads the weighted states' times and weights and the parts' current local values; writes
    // the parts' local position and rotation, each the weighted mix of the poses the states give
    // it (in the order the states name it), topped up by its current value while the weights add
    // up to less than 1. A write of the value already there is left out, so a figure at rest
    // leaves its transforms untouched.
    if (!Arrange() && PoseHolds()) return;
    for (PartMix& m : _mixes) {
        m.positionWeight = m.rotationWeight = 0;
        m.position = Vector3{};
        m.rotation = Quaternion::Identity();
    }
    for (const auto& state : _states) {
        const float w = state->_weight;
        if (w <= 0) continue;
        state->_posedTime = state->_time;
        state->_posedWeight = w;
        const std::size_t tracks = state->_clip->Tracks().size();
        for (std::size_t i = 0; i < tracks; ++i) {
            const PartPose pose = state->_clip->SampleTrack(i, state->_time);
            PartMix& m = _mixes[state->_mixOf[i]];
            if (pose.hasPosition) {
                m.position = m.position + pose.position * w;
                m.positionWeight += w;
            }
            // Slerp takes two rotations at a time, so each new one is blended in by its share of
            // the weight so far. After weight 0.25, one of weight 0.75 goes in at 0.75 / 1.
            m.rotation = m.rotationWeight <= 0 ? pose.rotation
                                               : Quaternion::Slerp(m.rotation, pose.rotation, w / (m.rotationWeight + w));
            m.rotationWeight += w;
        }
    }
    _poseWhole = true;
    for (PartMix& m : _mixes) {
        // The state keeps the part it was given; a part gone since is looked up again.
        Transform* t = nullptr;
        if (SceneObject* o = m.found->Get()) {
            t = &o->GetTransform();
        } else if ((t = FindPart(*m.part))) {
            *m.found = Handle<SceneObject>(&t->GetSceneObject());
        }
        m.posed = t;
        if (!t) {
            _poseWhole = false;  // the part may come later
            continue;
        }
        if (m.positionWeight > 0) {
            // Only a sum above 1 is scaled down: weights 1 and 0.5 divide by 1.5. A sum of 0.4 is
            // left as it is and gets 0.6 of the current position below.
            Vector3 p = m.position * (1.0f / std::max(m.positionWeight, 1.0f));
            if (m.positionWeight < 1) p = p + t->LocalPosition() * (1 - m.positionWeight);
            if (!SameBits(p, t->LocalPosition())) t->SetLocalPosition(p);
        }
        if (m.rotationWeight > 0) {
            const Quaternion q = m.rotationWeight < 1 ? Quaternion::Slerp(t->LocalRotation(), m.rotation, m.rotationWeight)
                                                      : m.rotation;
            if (!SameBits(q, t->LocalRotation())) t->SetLocalRotation(q);
        }
        // A partial weight blends in the part's own pose, so the result can differ next frame even
        // at the same times and weights; PoseHolds must then not skip it.
        if ((m.positionWeight > 0 && m.positionWeight < 1) || (m.rotationWeight > 0 && m.rotationWeight < 1))
            _poseWhole = false;
        m.posedVersion = t->Version();
    }
}

}  // namespace Engine
