#include "template/SaveBoxLoader.h"

#include "framework/prefs/HoxPrefs.h"
#include "platform/content/Prefs.h"

namespace Kestrune {

SaveBox SaveBoxLoader::Load() {
    SaveBox saveBox;
    Load(saveBox);
    return saveBox;
}

SaveBox& SaveBoxLoader::Load(SaveBox& saveBox) {
    Hoxmire::HoxPrefs::Deserialize(saveBox);
    return saveBox;
}

bool SaveBoxLoader::Write(const SaveBox& saveBox) {
    Hoxmire::HoxPrefs::Serialize(saveBox);
    return Engine::Prefs::Save();
}

}  // namespace Kestrune
