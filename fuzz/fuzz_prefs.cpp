// Arbitrary bytes must never crash the preferences parser; whatever it accepts must write back
// to a text that parses to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/content/PrefsStore.h"

namespace {

bool SameEntries(const Engine::PrefsEntries& a, const Engine::PrefsEntries& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) {
            return false;
        }
        if (const auto* f = std::get_if<float>(&i->second)) {
            // Compare bits: NaN must stay NaN, -0 must stay -0.
            const float g = std::get<float>(j->second);
            if (std::memcmp(f, &g, sizeof g) != 0 && !(*f != *f && g != g)) {
                return false;
            }
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::PrefsEntries entries;
    std::string error;
    if (!Engine::PrefsStore::ParseText(text, entries, error)) {
        if (!entries.empty() || error.empty()) {
            std::abort();
        }
        return 0;
    }
    Engine::PrefsEntries again;
    if (!Engine::PrefsStore::ParseText(Engine::PrefsStore::WriteText(entries), again, error) ||
        !SameEntries(entries, again)) {
        std::abort();
    }
    return 0;
}
