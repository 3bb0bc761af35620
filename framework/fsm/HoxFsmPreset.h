#pragma once
// A state machine's description: states (each a template carrying a HoxFsmState), the allowed
// transitions between them by position, and typed properties for the states and tools.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/math/Vector2.h"

namespace Hoxmire {

class HoxFsmPreset : public Engine::DataAsset {
public:
    enum class PropKind { Bool = 0, Int = 1, Float = 2, Trigger = 3 };

    struct StateItem {
        std::string name;
        // The template's resource path (content field "template"); `sample`, set in code, wins.
        std::string templatePath;
        std::shared_ptr<const Engine::ObjectTemplate> sample;
        Engine::Vector2 position;  // the state's place in an editing tool's graph
        bool isDefault = false;

        [[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> Template() const;

        static void DescribeFields(Engine::FieldTable<StateItem>& t) {
            t.Field("name", &StateItem::name)
                .Field("template", &StateItem::templatePath)
                .Field("position", &StateItem::position)
                .Field("isDefault", &StateItem::isDefault);
        }
    };
    struct TransitionItem {
        std::int32_t fromStateIndex = 0;
        std::int32_t toStateIndex = 0;
        static void DescribeFields(Engine::FieldTable<TransitionItem>& t) {
            t.Field("fromStateIndex", &TransitionItem::fromStateIndex).Field("toStateIndex", &TransitionItem::toStateIndex);
        }
    };
    struct PropItem {
        std::string name;
        PropKind kind = PropKind::Bool;
        bool boolValue = false;
        std::int32_t intValue = 0;
        float floatValue = 0;
        static void DescribeFields(Engine::FieldTable<PropItem>& t) {
            t.Field("name", &PropItem::name)
                .Field("kind", &PropItem::kind)
                .Field("boolValue", &PropItem::boolValue)
                .Field("intValue", &PropItem::intValue)
                .Field("floatValue", &PropItem::floatValue);
        }
    };

    std::vector<StateItem> states;
    std::vector<TransitionItem> transitions;
    std::vector<PropItem> properties;

    static void DescribeFields(Engine::FieldTable<HoxFsmPreset>& t) {
        t.Field("states", &HoxFsmPreset::states)
            .Field("transitions", &HoxFsmPreset::transitions)
            .Field("properties", &HoxFsmPreset::properties);
    }
};

}  // namespace Hoxmire

template <>
struct Engine::EnumNames<Hoxmire::HoxFsmPreset::PropKind> {
    static std::vector<std::pair<Hoxmire::HoxFsmPreset::PropKind, std::string_view>> Table() {
        using K = Hoxmire::HoxFsmPreset::PropKind;
        return {{K::Bool, "Bool"}, {K::Int, "Int"}, {K::Float, "Float"}, {K::Trigger, "Trigger"}};
    }
};
