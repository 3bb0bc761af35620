#pragma once
// The scenario of the screen controllers. It creates and owns them; each is added to the scenario
// at priority 0 when created (its AddedToEngine builds its view at once), so those that execute
// run every frame, in the reverse of their creation order. Controllers live as long as the menu.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/HoxScenario.h"
#include "framework/core/KeptLookup.h"
#include "template/IController.h"

namespace Kestrune {

class Menu : public Hoxmire::HoxScenario {
public:
    Menu() : HoxScenario("Menu") {}
    ~Menu() override;

    template <class T>
    T* Create() {
        static_assert(std::derived_from<T, IController>, "a controller implements IController");
        static_assert(std::derived_from<T, Hoxmire::ISystem>, "a controller is a framework system");
        auto owned = std::make_unique<T>();
        T* controller = owned.get();
        _controllers.push_back(std::move(owned));
        _version = NextVersion();
        Add(static_cast<Hoxmire::ISystem*>(controller), 0);
        return controller;
    }
    // Creates the controller the catalog holds under that name; null, with a warning naming it,
    // when this build has none.
    IController* Create(std::string_view controllerName);

    // The first created controller that is a T, or null.
    template <class T>
    T* GetController() const {
        return Hoxmire::FirstOfKindKept<T>(_version, _controllers, [](const auto& c) { return c.get(); });
    }
    template <class T>
    bool ContainsController() const {
        return GetController<T>() != nullptr;
    }
    // Removes the first T from the scenario (its RemovedFromEngine destroys the view) and
    // destroys it.
    template <class T>
    void DestroyController() {
        for (auto it = _controllers.begin(); it != _controllers.end(); ++it) {
            if (auto* t = dynamic_cast<T*>(it->get())) {
                Remove(static_cast<Hoxmire::ISystem*>(t));
                // Off the list before it goes, so nothing finds it while it is destroyed.
                std::unique_ptr<IController> owned = std::move(*it);
                _controllers.erase(it);
                _version = NextVersion();
                return;
            }
        }
    }

    [[nodiscard]] const std::vector<std::unique_ptr<IController>>& Controllers() const { return _controllers; }

private:
    static std::uint64_t NextVersion() {
        static std::atomic<std::uint64_t> versions{0};
        return ++versions;
    }
    std::vector<std::unique_ptr<IController>> _controllers;
    std::uint64_t _version = NextVersion();
};

}  // namespace Kestrune
