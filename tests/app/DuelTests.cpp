// Whole duels on the real content, headless: the player's side is played through the pointer
// (a seeded choice of aim per turn), the opponent aims by itself, every finished round becomes a
// fight, and the level ends with a death. The same seed plays the same duel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/game/GameApp.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/fighters/CharacterHealth.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/rounds/GameStats.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/field/BlockMaster.h"
#include "gameplay/shooter/Ball.h"
#include "gameplay/shooter/ShootAI.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootMaster.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/text/CaptureSink.h"
#include "utilities/camera/CameraController.h"
#include "utilities/settings/ServiceLookup.h"

namespace {

using namespace Scorvale;

// What one duel leaves behind once the app is gone. `trace` is the text by which two runs are
// compared.
struct DuelRun {
    std::string trace;
    bool playerDied = false, enemyDied = false;
    bool levelEnded = false;
    int battles = 0;
    int errors = 0;
    bool sawBattleCamera = false, cameraBackToGame = false;
    int opponentShots = 0, opponentShotsAtACandidate = 0;
};

class Duel : public ::testing::Test {
protected:
    // Play has normally stopped the app already. This second Stop matters when Play returns early,
    // and it finds _app empty otherwise.
    void TearDown() override { Stop(); }

    void Start(std::uint64_t seed) {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _dataDir = std::filesystem::temp_directory_path() / ("scorvale-duel-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dataDir);
        App::AppOptions options;
        options.headless = true;
        options.seed = seed;
        options.dataDir = _dataDir.string();
        options.assetsDir = SCORVALE_ASSETS_DIR;
        // Made before the app and dropped after it in Stop, so messages from start-up and shutdown
        // fall within its lifetime.
        _capture = std::make_unique<Engine::CaptureSink>();
        _app = std::make_unique<App::GameApp>(options);
        ASSERT_TRUE(_app->Start());
    }
    // Shuts the app down before destroying it, then resets the hooks, the scenario and the
    // injector, which live outside the app and would otherwise reach into the next run.
    void Stop() {
        if (_app) _app->Shutdown();
        _app.reset();
        _capture.reset();
        GameplayHooks::Clear();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        std::filesystem::remove_all(_dataDir);
    }
    void Frames(int n) { _app->GetRuntime().RunFrames(n); }

    // Plays the first level until it ends (or maxSeconds of game time pass) and writes down every
    // battle and every blow.
    DuelRun Play(std::uint64_t seed, int maxSeconds) {
        DuelRun run;
        Start(seed);
        // The level starts once the matchmaking has found its opponent (a few seconds).
        for (int i = 0; i < 60 * 20 && !(GameManager::Instance() && GameManager::Instance()->LevelStarted()); ++i)
            Frames(1);
        // Half a second at 60 frames per second for the started level to settle before its objects
        // are looked up.
        Frames(30);
        GameManager* flow = GameManager::Instance();
        if (!flow || !flow->levelManager || !flow->battleMaster) {
            ADD_FAILURE() << "the level has no round hub or battle hub";
            return run;
        }
        LevelManagerMaster* level = flow->levelManager.Get();
        BattleMaster* battle = flow->battleMaster.Get();
        std::ostringstream trace;
        // This listener and those below hold references to locals of this method, so they must not
        // fire after it returns. The Stop at the end sees to that.
        battle->EventStartBattle.Subscribe([&](const BattleData& data) {
            ++run.battles;
            trace << "battle " << static_cast<int>(data.roundTurn) << ":";
            // Each hit is written as type/damage, so a difference in either shows up when the
            // traces are compared.
            for (const auto& hit : data.hitData) trace << " " << static_cast<int>(hit->hitType) << "/" << hit->damage;
            trace << "\n";
        });
        for (const auto& fighter : battle->Characters()) {
            CharacterMaster* f = fighter.Get();
            const bool isPlayer = f->data->isPlayer;
            auto* health = f->GetComponent<CharacterHealth>();
            f->EventDamage.Subscribe([&trace, isPlayer, health](int amount) {
                trace << (isPlayer ? "  player" : "  enemy") << " -" << amount << " = " << health->Health() << "\n";
            });
        }
        // The opponent's aim: at the start of its turn its five candidate blocks, at its shot the
        // launcher's angle, which must point at one of them (within its aim error).
        ShootMaster* launcher = Engine::FindObjectOfType<ShootMaster>();
        auto* ai = launcher ? launcher->GetComponent<ShootAI>() : nullptr;
        std::vector<float> candidateAngles;
        // The angles are taken at the start of the round and kept until the shot. A player's round
        // leaves the list empty.
        level->EventStartRound.Subscribe([&] {
            candidateAngles.clear();
            if (!ai || level->CurrentTurn() != RoundTurn::Enemy) return;
            for (BlockMaster* block : ai->Candidates()) candidateAngles.push_back(ai->AimAt(*block, 0).EulerAngles().z);
        });
        if (launcher)
            launcher->EventShootStart.Subscribe([&] {
                if (level->CurrentTurn() != RoundTurn::Enemy) return;
                ++run.opponentShots;
                const float z = launcher->GetTransform().EulerAngles().z;
                // DeltaAngle measures across the wrap at 360: 359.9 and 0.1 degrees are 0.2 apart
                // and count as a match. The break counts a shot once even if several candidates
                // lie close together, so the two counters can be compared.
                for (float a : candidateAngles)
                    if (std::fabs(Engine::Mathf::DeltaAngle(a, z)) <= 0.25f) {
                        ++run.opponentShotsAtACandidate;
                        break;
                    }
            });
        auto* cameras = Utilities::ResolveOptional<Utilities::CameraController>().Get();
        // A generator of the test's own, seeded like the game, so the pointer positions repeat
        // along with the duel.
        Engine::Random aims(seed);
        ShootMaster* shooter = Engine::FindObjectOfType<ShootMaster>();
        auto* aim = shooter ? shooter->GetComponent<ShootAim>() : nullptr;
        const float w = static_cast<float>(Engine::Screen::Width());
        const float h = static_cast<float>(Engine::Screen::Height());
        bool wasBattle = false;
        // With 900 seconds this allows 54000 passes, so a stalled duel ends the loop. The extra
        // frames run during a press are not counted.
        for (int frame = 0; frame < maxSeconds * 60 && !flow->GameOver(); ++frame) {
            // (On the first level of a run the aim swings as a tutorial until a press takes it over.)
            if (aim && (aim->IsActive() || aim->TutorialPending()) && aim->LoadedBall() &&
                level->CurrentTurn() == RoundTurn::Player && !shooter->IsShooting()) {
                // Off the middle, where a ball can come to rest on the flat top of the indestructible
                // block under the launcher.
                const float side = aims.Range(0.15f, 0.4f);
                // Picks the left or the right side: a `side` of 0.2 gives 0.2 or 0.8 of the width.
                const float x = w * (aims.Range(0, 2) == 0 ? side : 1 - side);
                // Press in the middle, drag to the aim, release. The frames in between let the
                // game handle each event before the next is queued; the release is handled by the
                // single frame below.
                Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {w * 0.5f, h * 0.5f}});
                Frames(2);
                Engine::Input::Queue({Engine::InputEvent::Kind::PointerMove, {x, h * 0.5f}});
                Frames(2);
                Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {x, h * 0.5f}});
            }
            Frames(1);
            if (cameras) {
                const bool battleNow = cameras->ActiveCamera() == Utilities::VirtualCameraName::Battle;
                // Latches, so one frame on the battle camera is enough.
                run.sawBattleCamera |= battleNow;
                // Counts only a direct change, with the battle camera active on the previous pass
                // and the game camera on this one.
                if (wasBattle && cameras->ActiveCamera() == Utilities::VirtualCameraName::Game) run.cameraBackToGame = true;
                wasBattle = battleNow;
            }
        }
        // Still false when the time ran out, which adds the state of the stuck round to the trace
        // below.
        run.levelEnded = flow->GameOver();
        for (const auto& fighter : battle->Characters()) {
            // A fighter's handle may be empty by now; its flag then stays false.
            if (!fighter) continue;
            (fighter->data->isPlayer ? run.playerDied : run.enemyDied) = fighter->IsDead();
        }
        if (!run.levelEnded) {
            trace << "stalled: turn " << static_cast<int>(level->CurrentTurn()) << " shooting " << shooter->IsShooting()
                  << " aim " << (aim && aim->IsActive()) << " balls";
            for (const auto& hit : level->HitsData()) trace << " " << static_cast<int>(hit->hitType);
            for (const auto& ball : level->Balls())
                if (ball) trace << " at " << ball->GetTransform().Position().x << "," << ball->GetTransform().Position().y;
            trace << "\n";
        }
        trace << "turns " << GameStats::turnsInRound << " blocks " << GameStats::blocksDestroyed << "\n";
        run.trace = trace.str();
        // Has to be read before Stop, which destroys the capture.
        run.errors = static_cast<int>(_capture->Count(Engine::LogLevel::Error));
        for (const auto& entry : _capture->Entries())
            if (entry.level == Engine::LogLevel::Error) ADD_FAILURE() << entry.message;
        Stop();
        return run;
    }

    // Members are destroyed in reverse order, so even without Stop the app would go before the
    // capture.
    std::filesystem::path _dataDir;
    std::unique_ptr<Engine::CaptureSink> _capture;
    std::unique_ptr<App::GameApp> _app;
};

TEST_F(Duel, TurnsAlternateUntilAFighterDiesTheSameWayTwiceUnderOneSeed) {
    const DuelRun first = Play(7, 900);
    ASSERT_TRUE(first.levelEnded) << first.trace;
    // For two bools "not equal" means exactly one is true, so a double death fails as well as
    // none.
    EXPECT_NE(first.playerDied, first.enemyDied) << "exactly one fighter dies\n" << first.trace;
    EXPECT_GE(first.battles, 2) << first.trace;
    EXPECT_NE(first.trace.find("battle 1:"), std::string::npos) << first.trace;
    EXPECT_NE(first.trace.find("battle 2:"), std::string::npos) << "the opponent took turns\n" << first.trace;
    // Without this, the next check would hold for 0 of 0 shots.
    EXPECT_GE(first.opponentShots, 1);
    EXPECT_EQ(first.opponentShotsAtACandidate, first.opponentShots) << "each opponent shot aims at one of its five best blocks";
    EXPECT_TRUE(first.sawBattleCamera);
    EXPECT_TRUE(first.cameraBackToGame);
    EXPECT_EQ(first.errors, 0);

    // Play starts a new app on an emptied data folder, so nothing saved by the first duel can
    // steer the second.
    const DuelRun second = Play(7, 900);
    // Covers every battle, blow and health value in order, and the closing counts of turns and
    // blocks.
    EXPECT_EQ(second.trace, first.trace);
}

}  // namespace
