#include "framework/json/HoxJSON.h"

#include "framework/json/HoxJSONBinary.h"
#include "platform/content/TextAsset.h"

namespace Hoxmire {

namespace {

std::shared_ptr<const Engine::TextAsset> LoadResource(std::string_view aFileName) {
    std::string error;
    auto asset = Engine::TextAsset::Load(aFileName, error);
    if (!asset) throw HoxJSONError("HoxJSON LoadFromResources: " + error);
    return asset;
}

}  // namespace

HoxJSONNode HoxJSON::LoadFromAsStream(const Engine::TextAsset& aAsset) {
    HoxBinaryReader reader(aAsset.Bytes());
    return reader.ReadNode();
}

HoxJSONNode HoxJSON::LoadFromAsText(const Engine::TextAsset& aAsset) { return Parse(aAsset.Text()); }

HoxJSONNode HoxJSON::LoadFromResourcesAsStream(std::string_view aFileName) {
    return LoadFromAsStream(*LoadResource(aFileName));
}

HoxJSONNode HoxJSON::LoadFromResourcesAsText(std::string_view aFileName) {
    return LoadFromAsText(*LoadResource(aFileName));
}

HoxJSONNode HoxJSON::LoadFromFileAsStream(const std::string& aFileName) {
    return HoxJSONItem::LoadFromFileAsStream(aFileName);
}

HoxJSONNode HoxJSON::LoadFromFileAsText(const std::string& aFileName) {
    return HoxJSONItem::LoadFromFileAsText(aFileName);
}

void HoxJSON::WriteNames(const HoxJSONNode& data, std::string_view key, const std::vector<std::string>& names) {
    HoxJSONNode list = data[key].AsArray();
    for (const std::string& name : names) list->Add(HoxJSONNode::Make<HoxJSONData>(name));
}

std::vector<std::string> HoxJSON::ReadNames(const HoxJSONNode& member) {
    std::vector<std::string> names;
    HoxJSONNode list = member.AsArray();
    if (list.IsEmpty()) return names;
    for (int i = 0; i < list->NumChildren(); ++i) names.push_back(list[i]->Value());
    return names;
}

}  // namespace Hoxmire
