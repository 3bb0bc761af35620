/*
 * Loads the player record and clamps its level position, writing it back only when a value was out
 * of range.
 */
#include "gameplay/flow/FlowSave.h"

#include "platform/text/Log.h"
#include "platform/text/TextFormat.h"
#include "template/SaveBoxLoader.h"

namespace Scorvale {

Kestrune::SaveBox LoadFlowSaveBox() {
    Kestrune::SaveBox box = Kestrune::SaveBoxLoader::Load();
    if (box.levelIndex < 0 || box.displayLevelIndex < 1) {
        Engine::Log::Warning(Engine::Format("GameManager: the saved level position ({0}, shown as {1}) is out of range; "
                                            "it starts again from the first level",
                                            box.levelIndex, box.displayLevelIndex));
        // Each value is corrected alone: -3 and 0 become 0 and 1, while 5 and 0 become 5 and 1.
        // The warning comes first so that it shows the values as loaded.
        box.levelIndex = box.levelIndex < 0 ? 0 : box.levelIndex;
        box.displayLevelIndex = box.displayLevelIndex < 1 ? 1 : box.displayLevelIndex;
        Kestrune::SaveBoxLoader::Write(box);
    }
    return box;
}

}  // namespace Scorvale
