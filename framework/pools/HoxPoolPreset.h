#pragma once
// A list of pools to make: one item per scene-object template, with its initial size, growth and
// capacity. Loaded by path as a data asset (kind "HoxPoolPreset").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "platform/content/ObjectTemplate.h"

namespace Hoxmire {

class HoxPoolPreset : public Engine::DataAsset {
public:
    struct Item {
        // The template's resource path (content field "template"); a template made in code may
        // be given through `sample` instead, which wins.
        std::string templatePath;
        std::shared_ptr<const Engine::ObjectTemplate> sample;
        std::int32_t initialSize = 0;
        bool isGrow = false;
        bool isLimitCapacity = false;
        std::int32_t maxCapacity = 0;
        bool isOpened = false;  // the editing tool's fold-out state; unused by the pools

        // The template, loaded on first use; null with a logged error when the path loads none.
        [[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> Template() const;

        static void DescribeFields(Engine::FieldTable<Item>& t) {
            t.Field("template", &Item::templatePath)
                .Field("initialSize", &Item::initialSize)
                .Field("isGrow", &Item::isGrow)
                .Field("isLimitCapacity", &Item::isLimitCapacity)
                .Field("maxCapacity", &Item::maxCapacity)
                .Field("isOpened", &Item::isOpened);
        }
    };

    std::vector<Item> items;

    static void DescribeFields(Engine::FieldTable<HoxPoolPreset>& t) { t.Field("items", &HoxPoolPreset::items); }
};

}  // namespace Hoxmire
