// Arbitrary bytes as a scene document, a template or a data asset of any type the game registers
// must never crash the content builders. A scene's objects go through the same object-tree
// builder as a template, roots side by side (ids reach across them), built dormant: no game code
// runs on fuzzed fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/game/GameApp.h"
#include "platform/content/DataValue.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/text/CaptureSink.h"

namespace {

bool Setup() {
    Scorvale::App::GameApp::RegisterContentTypes();
    // Asset fields may name the shipped assets; they load as in the game.
    Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
    return true;
}

// {"kind":"scene","objects":[...]} as a template whose root holds the objects as children.
std::string SceneAsTemplate(const Engine::DataValue& doc) {
    Engine::DataValue root = Engine::DataValue::MakeObject();
    if (const Engine::DataValue* objects = doc.Find("objects")) root.Set("children", *objects);
    Engine::DataValue wrapped = Engine::DataValue::MakeObject();
    wrapped.Set("kind", "template");
    wrapped.Set("root", std::move(root));
    return wrapped.ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    static Engine::CaptureSink quiet;  // the error texts are expected; keep the run's output short
    quiet.Clear();
    Engine::Runtime runtime;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!Engine::Resources::AssetFromText(text, "fuzz.json", error) && error.empty()) std::abort();
    error.clear();
    if (!Engine::Resources::TemplateFromText(text, "fuzz.json", error) && error.empty()) std::abort();
    if (auto doc = Engine::DataValue::Parse(text, error); doc && doc->IsObject()) {
        const Engine::DataValue* kind = doc->Find("kind");
        if (kind && kind->AsString() == "scene") {
            error.clear();
            if (!Engine::Resources::TemplateFromText(SceneAsTemplate(*doc), "fuzz.json", error) && error.empty())
                std::abort();
        }
    }
    return 0;
}
