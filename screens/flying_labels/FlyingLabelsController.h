#pragma once
// Short rising texts over the 3D scene: block-hit scores ("Score"), duel damage ("Damage") and
// combo texts ("BallCombo"). One of the screen controllers; it owns the always-on layer view
// with a pool of pre-made labels per kind, turns a world point of the main camera into a layer
// position and moves every shown label up each frame until its lifetime ends.
//
// A spawn reuses the first visible label of its kind whose last spawn point lies closer than
// 0.75 world units (x and y only); otherwise it takes the first free, invisible label of the kind;
// otherwise it writes the warning "Can't spawn label `<kind>`" and shows nothing. No allocation
// per label: the pools are made when the controller joins the engine and never grow.
//
// Movement and lifetime run in scaled time.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/entities/HoxNode.h"
#include "framework/entities/HoxNodeList.h"
#include "framework/core/IExecuteSystem.h"
#include "framework/core/ISystem.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Handle.h"
#include "platform/text/TextFormat.h"
#include "platform/math/Vector3.h"
#include "screens/flying_labels/FlyingLabel.h"
#include "screens/flying_labels/FlyingLabelsView.h"
#include "template/Game.h"
#include "template/IController.h"

namespace Engine {
class Camera;
class UIRoot;
}  // namespace Engine

namespace Scorvale::Screens {

class FlyingLabelsController : public Kestrune::IController, public Hoxmire::ISystem, public Hoxmire::IExecuteSystem {
public:
    enum class ValueMode { Add = 0, Replace = 1 };
    using LabelNode = Hoxmire::HoxNode<FlyingLabel>;

    static constexpr std::string_view VIEW_PATH = "UI/FlyingLabelsView/FlyingLabelsView";
    // Spawns of one kind closer than this (world units, x and y) merge into one label.
    static constexpr float REUSE_DISTANCE = 0.75f;

    static void DescribeInjections(Hoxmire::InjectTable<FlyingLabelsController>& t) {
        t.Field(&FlyingLabelsController::_game);
    }

    // Shows the text.
    void SpawnLabel(const std::string& value, Engine::Vector3 worldPosition, const std::string& kind);
    // Shows prefix + value + postfix; a reused label in Add mode shows the sum with its value.
    void SpawnLabel(std::int32_t value, Engine::Vector3 worldPosition, const std::string& kind,
                    ValueMode valueMode = ValueMode::Add);
    // The same with any kind value, by its text form.
    template <class K>
        requires(!std::convertible_to<const K&, std::string_view>)
    void SpawnLabel(const std::string& value, Engine::Vector3 worldPosition, const K& kind) {
        SpawnLabel(value, worldPosition, Engine::Format("{0}", kind));
    }
    template <class K>
        requires(!std::convertible_to<const K&, std::string_view>)
    void SpawnLabel(std::int32_t value, Engine::Vector3 worldPosition, const K& kind,
                    ValueMode valueMode = ValueMode::Add) {
        SpawnLabel(value, worldPosition, Engine::Format("{0}", kind), valueMode);
    }

    // A world point as a position in the layer (origin at the screen centre, UI-root units).
    [[nodiscard]] Engine::Vector3 ConvertToUICoordinates(Engine::Vector3 worldPosition);

    // The layer is always on.
    void Show() override {}
    void Hide() override {}

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    [[nodiscard]] FlyingLabelsView* View() const { return _view.Get(); }
    // Every pooled label, in pool order (null entries for labels destroyed since).
    [[nodiscard]] const std::vector<Engine::Handle<FlyingLabel>>& Labels() const { return _labelsPool; }

private:
    void BuildPools();
    // The label to show for a kind at a point, and whether it was reused; null when none.
    FlyingLabel* FindLabel(const std::string& kind, Engine::Vector3 worldPosition, bool& reused) const;
    void Spawn(FlyingLabel& label, Engine::Vector3 worldPosition);
    void ShowLabel(FlyingLabel& label);
    void HideLabel(FlyingLabel& label);
    [[nodiscard]] Engine::UIRoot* UiRoot() const;

    Kestrune::Game* _game = nullptr;
    Engine::Handle<FlyingLabelsView> _view;
    std::vector<Engine::Handle<FlyingLabel>> _labelsPool;
    std::shared_ptr<Hoxmire::HoxNodeList<LabelNode>> _labelNodes;
    Engine::Handle<Engine::Camera> _worldCamera;
};

}  // namespace Scorvale::Screens
