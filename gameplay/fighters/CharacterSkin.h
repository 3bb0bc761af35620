#pragma once
// Shows the worn skin: of every skin's part objects only those the fighter wears stay on (the
// player's saved skin names, the opponent's from the level's stats).
#include <string>
#include <vector>

#include "gameplay/difficulty/LevelStats.h"
#include "gameplay/fighters/BodyPart.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class CharacterMaster;

struct BodyPartRef {
    BodyPart bodyPart = BodyPart::Head;
    Engine::Handle<Engine::SceneObject> reference;

    static void DescribeFields(Engine::FieldTable<BodyPartRef>& t) {
        t.Field("bodyPart", &BodyPartRef::bodyPart).Field("reference", &BodyPartRef::reference);
    }
};

struct CharacterSkinRef {
    std::string name;
    std::vector<BodyPartRef> bodyParts;

    static void DescribeFields(Engine::FieldTable<CharacterSkinRef>& t) {
        t.Field("name", &CharacterSkinRef::name).Field("bodyParts", &CharacterSkinRef::bodyParts);
    }
};

class CharacterSkin : public Engine::Component {
public:
    std::vector<CharacterSkinRef> skinReferences;

    void UpdateSkin();
    void HideAllParts();
    // Engine::NullReferenceError when no skin has the name; a skin without that part shows
    // nothing for it.
    void UpdateSkinPart(BodyPart bodyPart, const std::string& skinName);

    static void DescribeFields(Engine::FieldTable<CharacterSkin>& t) {
        t.Field("skinReferences", &CharacterSkin::skinReferences);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Handle<CharacterMaster> _characterMaster;
    LevelStats _levelStats;
    Engine::SubscriptionId _onUpdate = 0;
};

}  // namespace Scorvale
