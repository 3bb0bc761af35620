#pragma once
// The flying-label layer: a view stretched over the UI root that holds the label pools, one per
// label item (a label template, its kind and how many copies to make).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

struct LabelItem {
    // Resource path of the label's template ("UI/FlyingLabelsView/ScoreLabel"); stored as
    // "template".
    std::string labelTemplate;
    std::string kind;
    std::int32_t quantity = 0;

    static void DescribeFields(Engine::FieldTable<LabelItem>& t) {
        t.Field("template", &LabelItem::labelTemplate).Field("kind", &LabelItem::kind).Field("quantity", &LabelItem::quantity);
    }
};

class FlyingLabelsView : public UIElement {
public:
    std::vector<LabelItem> labels;

    static void DescribeFields(Engine::FieldTable<FlyingLabelsView>& t) {
        t.Base<UIElement>().Field("labels", &FlyingLabelsView::labels);
    }
};

}  // namespace Scorvale::Screens
