#pragma once
// A screen's controller: a plain object that owns the screen's logic and is its public face.
// Every controller is also a framework system (Hoxmire::ISystem): Menu adds it at priority 0, and
// its AddedToEngine injects its members and builds its view. Show subscribes the controller to its
// view's events (once) and shows the view; Hide undoes both. A controller must stay usable when
// its view could not be built.
namespace Kestrune {

class IController {
public:
    virtual ~IController() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Kestrune
