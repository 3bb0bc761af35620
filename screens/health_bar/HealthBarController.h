#pragma once
// The fighters' health bars over the 3D scene: one of the screen controllers. It owns the layer
// view, hands out bars by index and moves each to the screen point of its world position every
// frame it is fed. Every operation ignores an index outside the list (a released bar's -1).
#include <string>
#include <string_view>

#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "screens/health_bar/HealthBarView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Engine {
class Camera;
class UIRoot;
}

namespace Scorvale::Screens {

class HealthBarController : public Kestrune::IController, public Hoxmire::ISystem {
public:
    static constexpr std::string_view VIEW_PATH = "UI/HealthBarView/HealthBarView";

    static void DescribeInjections(Hoxmire::InjectTable<HealthBarController>& t) {
        t.Field(&HealthBarController::_game);
    }

    // Clears hideThenFull, then fades the layer in.
    void Show() override;
    void Hide() override;

    int RequestBar(HealthBarKind aKind);
    void ReleaseBar(int aIndex);
    void ReleaseAllBars();
    void UpdateBarWorld(int aBarIndex, float aValue, Engine::Vector3 aWorldPosition);
    void UpdateBar(int aBarIndex, float aValue, Engine::Vector3 aPosition);
    void SetPositionWorld(int aIndex, Engine::Vector3 aWorldPosition);
    void SetPosition(int aIndex, Engine::Vector3 aPosition);
    void SetVisible(int aIndex, bool value);
    HealthBarController& SetFlag(int aBarIndex, Flags flag);
    HealthBarController& SetPlayerName(int aBarIndex, const std::string& text);
    HealthBarController& SetScale(int aBarIndex, float value);
    [[nodiscard]] Engine::Vector3 ConvertToUICoordinates(Engine::Vector3 worldPosition);

    void AddedToEngine() override;
    void RemovedFromEngine() override;

    [[nodiscard]] HealthBarView* View() const { return _view.Get(); }

private:
    Kestrune::Game* _game = nullptr;
    Engine::Handle<HealthBarView> _view;
    Engine::Handle<Engine::Camera> _worldCamera;
    Engine::Handle<Engine::UIRoot> _root;  // the game's root, once seen to be one
    [[nodiscard]] Engine::UIRoot* Root();
};

}  // namespace Scorvale::Screens
