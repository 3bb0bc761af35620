#pragma once
// The member table of an injectable class: the C++ form of its [Inject] fields and properties.
// A class lists them in a static function; the container reads the table once per class.
//
//   class LobbyController : public ISystem, public IController {
//   public:
//       static void DescribeInjections(Hoxmire::InjectTable<LobbyController>& t) {
//           t.Field<Game>(&LobbyController::_game)
//            .Field<LevelManager>(&LobbyController::_levelManager, "main");
//           t.Property<GameManager>(&LobbyController::SetGameManager);
//       }
//   private:
//       Game* _game = nullptr;                         // raw pointer or Engine::Handle<Game>
//       Engine::Handle<LevelManager> _levelManager;
//   };
//
// Fields are injected before properties, each group in the order listed. An empty key means the
// registration made without a key. A class with no DescribeInjections has no injected members; a
// derived class that wants its base's members calls Base::DescribeInjections on the same table.
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Handle.h"

namespace Hoxmire {

// One injected member: the type to resolve, the key, and how to store the resolved pointer
// (`value` points at an object of `type`) into an object of the describing class.
struct InjectMember {
    std::type_index type;
    std::string key;
    std::function<void(void* object, void* value)> assign;
};

struct InjectMembers {
    std::vector<InjectMember> fields;
    std::vector<InjectMember> properties;
};

template <class T>
class InjectTable {
public:
    template <class M, class C>
    requires std::derived_from<T, C> InjectTable& Field(M* C::*member, std::string key = {}) {
        _members.fields.push_back({typeid(M), std::move(key), [member](void* object, void* value) {
                                       static_cast<T*>(object)->*member = static_cast<M*>(value);
                                   }});
        return *this;
    }
    template <class M, class C>
    requires std::derived_from<T, C> InjectTable& Field(Engine::Handle<M> C::*member, std::string key = {}) {
        _members.fields.push_back({typeid(M), std::move(key), [member](void* object, void* value) {
                                       static_cast<T*>(object)->*member = Engine::Handle<M>(static_cast<M*>(value));
                                   }});
        return *this;
    }
    template <class M, class C>
    requires std::derived_from<T, C> InjectTable& Property(void (C::*setter)(M*), std::string key = {}) {
        _members.properties.push_back({typeid(M), std::move(key), [setter](void* object, void* value) {
                                           (static_cast<T*>(object)->*setter)(static_cast<M*>(value));
                                       }});
        return *this;
    }

    [[nodiscard]] const InjectMembers& Members() const { return _members; }

private:
    InjectMembers _members;
};

template <class T>
concept HasInjections = requires(InjectTable<T>& table) {
    T::DescribeInjections(table);
};

template <class T>
InjectMembers DescribeInjectionsOf() {
    InjectTable<T> table;
    if constexpr (HasInjections<T>) T::DescribeInjections(table);
    return table.Members();
}

}  // namespace Hoxmire
