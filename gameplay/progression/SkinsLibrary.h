#pragma once
// The sequence of unlockable skins with the saved progress of the one being unlocked
// ("<asset name>_skin_index", "<asset name>_skin_progress", from 0 to 1).
#include <vector>

#include "gameplay/progression/SkinData.h"
#include "platform/content/FieldTable.h"
#include "utilities/saving/SaveableScriptable.h"

namespace Scorvale {

class SkinsLibrary : public Utilities::SaveableScriptable {
public:
    std::vector<SkinData> skins;

    // Once per won level: a complete skin (progress exactly 1) hands over to the next one; the
    // current skin then gains 1 / roundsToOpen (0.95 or more snaps to 1) and the library saves.
    // With every skin unlocked the progress becomes 0 in memory and nothing is saved, so the
    // store keeps the last skin complete.
    void IncreaseProgress();
    // skins[index], or null when every skin is unlocked.
    [[nodiscard]] const SkinData* GetCurrentSkin() const;
    [[nodiscard]] float GetProgress() const;
    // The progress before the last step (0 without a current skin).
    [[nodiscard]] float GetPrevProgress() const;
    [[nodiscard]] int SkinIndex() const;

    void DescribeSavedFields(Utilities::SavedFieldTable& t) override {
        SaveableScriptable::DescribeSavedFields(t);
        t.Field("skin_index", _skinIndex);
        t.Field("skin_progress", _skinProgress);
    }
    static void DescribeFields(Engine::FieldTable<SkinsLibrary>& t) { t.Field("skins", &SkinsLibrary::skins); }

protected:
    // The saved index and progress are outside input: back into range (see the .cpp).
    void Init() override;

private:
    int _skinIndex = 0;
    float _skinProgress = 0;
};

}  // namespace Scorvale
