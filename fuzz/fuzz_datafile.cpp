// Arbitrary bytes as a content file must never crash the reader: not the JSON parser, not the
// asset or template builders, not instantiating what they accept. Whatever parses must write
// back to a text that parses to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/CaptureSink.h"
#include "platform/content/DataValue.h"
#include "platform/content/FieldTable.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/content/TypeRegistry.h"

namespace {

enum class Mode { Off, On, Auto };

struct Entry {
    int count = 0;
    std::vector<float> weights;
    Engine::Handle<Engine::SceneObject> link;
    static void DescribeFields(Engine::FieldTable<Entry>& t) {
        t.Field("count", &Entry::count).Field("weights", &Entry::weights).Field("link", &Entry::link);
    }
};

class FuzzSettings : public Engine::DataAsset {
public:
    int lives = 3;
    float speed = 1;
    std::string title;
    Mode mode = Mode::Off;
    Engine::Color tint;
    std::vector<Entry> entries;
    static void DescribeFields(Engine::FieldTable<FuzzSettings>& t) {
        t.Field("lives", &FuzzSettings::lives)
            .Field("speed", &FuzzSettings::speed)
            .Field("title", &FuzzSettings::title)
            .Field("mode", &FuzzSettings::mode)
            .Field("tint", &FuzzSettings::tint)
            .Field("entries", &FuzzSettings::entries);
    }
};

class FuzzPart : public Engine::Component {
public:
    std::int64_t big = 0;
    Engine::Vector3 offset;
    Engine::Quaternion turn;
    Engine::Handle<Engine::SceneObject> target;
    Engine::Handle<FuzzPart> peer;
    std::vector<Entry> entries;
    static void DescribeFields(Engine::FieldTable<FuzzPart>& t) {
        t.Field("big", &FuzzPart::big)
            .Field("offset", &FuzzPart::offset)
            .Field("turn", &FuzzPart::turn)
            .Field("target", &FuzzPart::target)
            .Field("peer", &FuzzPart::peer)
            .Field("entries", &FuzzPart::entries);
    }
};

bool Setup() {
    Engine::TypeRegistry::RegisterAsset<FuzzSettings>("FuzzSettings");
    Engine::TypeRegistry::RegisterComponent<FuzzPart>("FuzzPart");
    // No folder: a field naming an asset path finds no file and fails like any bad field.
    Engine::Resources::SetRoot("/nonexistent-scorvale-fuzz-assets");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    static Engine::CaptureSink quiet;  // the error texts are expected; keep the run's output short
    quiet.Clear();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto value = Engine::DataValue::Parse(text, error);
    if (!value) {
        if (error.empty()) std::abort();
    } else {
        const std::string written = value->ToJson();
        auto again = Engine::DataValue::Parse(written, error);
        if (!again || again->ToJson() != written) std::abort();
    }

    if (auto asset = Engine::Resources::AssetFromText(text, "fuzz.json", error)) {
        (void)Engine::FieldTable<FuzzSettings>::Get().Write(static_cast<const FuzzSettings&>(*asset)).ToJson();
    } else if (error.empty()) {
        std::abort();
    }

    Engine::Runtime runtime;
    if (auto tmpl = Engine::Resources::TemplateFromText(text, "fuzz.json", error)) {
        Engine::SceneObject* a = Engine::Instantiate(*tmpl);
        if (!a) std::abort();  // a checked template must build
        if (!Engine::Instantiate(a)) std::abort();
        runtime.RunFrames(1);
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
