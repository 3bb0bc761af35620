/*
 * Moves the record between memory and the preferences store, correcting numbers on the way in
 * only.
 */
#include "template/SaveBoxLoader.h"

#include "framework/prefs/HoxPrefs.h"
#include "platform/content/Prefs.h"
#include "platform/text/Log.h"

#include <string>

namespace Kestrune {

SaveBox SaveBoxLoader::Load() {
    SaveBox saveBox;
    Load(saveBox);
    return saveBox;
}

namespace {
// Clamps in place: a stored levelIndex of -5 becomes 0. The store keeps the old number until the
// next Write.
void KeepInRange(std::int32_t& value, std::int32_t low, std::int32_t high, const char* key) {
    if (value >= low && value <= high) return;
    const std::int32_t kept = value < low ? low : high;
    Engine::Log::Warning(std::string("SaveBox: the saved ") + key + " " + std::to_string(value) +
                         " is out of range; using " + std::to_string(kept));
    value = kept;
}
}  // namespace

SaveBox& SaveBoxLoader::Load(SaveBox& saveBox) {
    Hoxmire::HoxPrefs::Deserialize(saveBox);
    KeepInRange(saveBox.levelIndex, 0, SaveBox::MAX_LEVEL, "levelIndex");
    // One higher at both ends than levelIndex, because the displayed number counts from 1.
    KeepInRange(saveBox.displayLevelIndex, 1, SaveBox::MAX_LEVEL + 1, "displayLevelIndex");
    KeepInRange(saveBox.leadboardPlace, 1, SaveBox::MAX_PLACE, "leadboardPlace");
    return saveBox;
}

bool SaveBoxLoader::Write(const SaveBox& saveBox) {
    // Serialize must come first, as Save flushes what the store holds by then.
    Hoxmire::HoxPrefs::Serialize(saveBox);
    return Engine::Prefs::Save();
}

}  // namespace Kestrune
