/*
 * Runs the money console command against a real GameManager and watches both the reply text and
 * the set-money event. The manager is built by hand, given a balance of 120 and registered in the
 * injection container before the command runs. The console, the injector and the current
 * preferences are global, so the test resets them at its end.
 */
#include "gameplay/console/MoneyCheat.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "gameplay/flow/GameManager.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/Runtime.h"
#include "utilities/variables/IntVariable.h"

namespace {

TEST(MoneyCheat, ShowsTheBalanceAndSetsANewOneNeverBelowZero) {
    Engine::PrefsStore store;
    Engine::Prefs::SetCurrent(&store);
    Engine::Runtime runtime;
    auto container = std::make_shared<Hoxmire::HoxInjectContainer>();
    Hoxmire::HoxInject::SetInjector(container);
    Engine::SceneObject* object = Engine::SceneObject::Create("GameManager");
    // Kept inactive until money has its variable, so the component is not activated with a null
    // one.
    object->SetActive(false);
    auto* manager = object->AddComponent<Scorvale::GameManager>();
    manager->money = std::make_shared<Scorvale::Utilities::IntVariable>();
    manager->money->SetName("Money");
    manager->money->SetValue(120);
    object->SetActive(true);
    container->RegisterSingleton<Scorvale::GameManager>(manager);
    std::vector<std::int32_t> set;
    manager->EventSetMoney.Subscribe([&](std::int32_t v) { set.push_back(v); });

    Engine::DebugConsole::Reset();
    Scorvale::RegisterGameplayConsoleCheats();
    EXPECT_EQ(Engine::DebugConsole::RunLine("Cheats/Money"), "Cheats/Money value=120");
    EXPECT_EQ(Engine::DebugConsole::RunLine("Cheats/Money 500"), "ok: Cheats/Money value=500");
    // The reply is not compared here; the event list below shows that -40 was raised to 0.
    Engine::DebugConsole::RunLine("Cheats/Money -40");
    EXPECT_EQ(set, (std::vector<std::int32_t>{500, 0}));

    Engine::DebugConsole::Reset();
    Hoxmire::HoxInject::SetInjector(nullptr);
    Engine::Prefs::SetCurrent(nullptr);
}

}  // namespace
