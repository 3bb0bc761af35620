#pragma once
// Convenience bases for systems that only tick. HoxSimpleSystem<> has empty AddedToEngine,
// RemovedFromEngine and Execute to override. HoxSimpleSystem<T1, ... T6> walks the node list of
// HoxNode<T1, ... T6> every frame, from the last node to the first, and hands each node's
// components to UpdateNode; it takes the list when added to the engine and gives it back when
// removed. Priority and the engine are informational; the scenario keeps its own.
#include <cstdint>
#include <memory>
#include <tuple>

#include "framework/core/HoxEngine.h"
#include "framework/core/IExecuteSystem.h"
#include "framework/core/ISystem.h"
#include "framework/entities/HoxNode.h"
#include "framework/entities/HoxNodeList.h"

namespace Hoxmire {

class HoxBaseScenario;

template <class... Ts>
class HoxSimpleSystem;

template <>
class HoxSimpleSystem<> : public ISystem, public IExecuteSystem {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override {}

    [[nodiscard]] std::int32_t Priority() const { return _priority; }
    void SetPriority(std::int32_t priority) { _priority = priority; }
    // Named GetEngine rather than Engine: a member called Engine would hide the Engine namespace
    // in every derived system.
    [[nodiscard]] HoxBaseScenario* GetEngine() const { return _engine; }
    void SetEngine(HoxBaseScenario* engine) { _engine = engine; }

private:
    std::int32_t _priority = 0;
    HoxBaseScenario* _engine = nullptr;
};

template <class T1, class... Rest>
    requires(sizeof...(Rest) < 6)
class HoxSimpleSystem<T1, Rest...> : public HoxSimpleSystem<> {
public:
    using Node = HoxNode<T1, Rest...>;

    void AddedToEngine() override { _nodes = HoxEngine::GetNodes<Node>(); }
    void RemovedFromEngine() override { HoxEngine::ReleaseNodes<Node>(_nodes); }
    void Execute() override {
        if (!_nodes) return;
        // Backwards, so an UpdateNode that removes its own entity does not skip the next node.
        for (std::int32_t i = _nodes->Count() - 1; i >= 0; --i) {
            if (i >= _nodes->Count()) continue;
            Node* node = (*_nodes)[i];
            Call(*node, std::index_sequence_for<T1, Rest...>{});
        }
    }
    // One argument per component type, in order; a component destroyed since comes as null.
    virtual void UpdateNode(T1* aComp1, Rest*... aComps) {}

protected:
    std::shared_ptr<HoxNodeList<Node>> _nodes;

private:
    template <std::size_t I>
    static auto* Component(Node& node) {
        if constexpr (I == 0) return node.Component1.Get();
        else if constexpr (I == 1) return node.Component2.Get();
        else if constexpr (I == 2) return node.Component3.Get();
        else if constexpr (I == 3) return node.Component4.Get();
        else if constexpr (I == 4) return node.Component5.Get();
        else return node.Component6.Get();
    }
    template <std::size_t... I>
    void Call(Node& node, std::index_sequence<I...>) {
        UpdateNode(Component<I>(node)...);
    }
};

}  // namespace Hoxmire
