#pragma once
// The battle hub of a level: its two fighters, the start of a battle (a finished round's hits)
// and its completion.
#include <vector>

#include "framework/inject/InjectTable.h"
#include "gameplay/rounds/BattleData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class CharacterMaster;
class GameManager;

class BattleMaster : public Engine::Component {
public:
    [[nodiscard]] const std::vector<Engine::Handle<CharacterMaster>>& Characters() const { return _characters; }
    void AddCharacter(CharacterMaster* character);

    Engine::Event<const BattleData&> EventStartBattle;
    Engine::Event<> EventBattleComplete;

    void CallEventStartBattle(const BattleData& battleData) { EventStartBattle.Invoke(battleData); }
    void CallEventBattleComplete() { EventBattleComplete.Invoke(); }

    static void DescribeInjections(Hoxmire::InjectTable<BattleMaster>& t);

protected:
    void Awake() override;

private:
    Engine::Handle<GameManager> _gameManager;
    std::vector<Engine::Handle<CharacterMaster>> _characters;
};

}  // namespace Scorvale
