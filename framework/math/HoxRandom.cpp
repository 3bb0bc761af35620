/*
 * Draws floats, integers and identifier strings from one replaceable source. The ranges go through
 * Value, and GetGuidDefault takes raw words from the same source, so each call advances the
 * sequence that later calls see. GetGuid also reads the system clock, so a seed alone does not
 * make its text repeat.
 */
#include "framework/math/HoxRandom.h"

#include <chrono>
#include <cstdio>

#include "platform/math/Mathf.h"

namespace Hoxmire {

namespace {
// Not owned; null means the global source. It is looked up again on each draw, so SetSource takes
// effect at once.
Engine::Random* g_source = nullptr;
}

void HoxRandom::SetSource(Engine::Random* source) { g_source = source; }

Engine::Random& HoxRandom::Source() { return g_source ? *g_source : Engine::Random::Global(); }

float HoxRandom::Value() { return Source().Value(); }

std::int32_t HoxRandom::RangeFromValue(std::int32_t lower, std::int32_t upper, float value) {
    // Wrapping arithmetic through unsigned: the difference of far-apart bounds overflows a signed
    // 32-bit integer the same way the original arithmetic did, without undefined behaviour.
    const auto difference =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(upper) - static_cast<std::uint32_t>(lower));
    // A float holds whole numbers exactly only up to 2^24, so across wider ranges some integers
    // cannot be drawn.
    const float product = value * static_cast<float>(difference);
    // With bounds 0 and 5 a draw of 0.5 gives 2.5, which rounds to the even 2.
    const double rounded = Engine::Mathf::RoundToEven(static_cast<double>(product));
    // The detour through 64 bits is needed because a difference of 2147483647 becomes 2147483648
    // as a float, too large for a signed 32-bit integer.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(lower) +
                                     static_cast<std::uint32_t>(static_cast<std::int64_t>(rounded)));
}

std::int32_t HoxRandom::Range(std::int32_t lower, std::int32_t upper) {
    return RangeFromValue(lower, upper, Value());
}

float HoxRandom::Range(float lower, float upper) { return lower + (upper - lower) * Value(); }

float HoxRandom::Range(Engine::Vector2 value) { return value.x + (value.y - value.x) * Value(); }

std::string HoxRandom::GetGuidDefault() {
    Engine::Random& source = Source();
    std::uint32_t words[4];
    for (auto& word : words) word = source.NextUInt();
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", static_cast<unsigned>(words[0]),
                  static_cast<unsigned>(words[1] >> 16), static_cast<unsigned>(words[1] & 0xFFFFu),
                  static_cast<unsigned>(words[2] >> 16), static_cast<unsigned>(words[2] & 0xFFFFu),
                  static_cast<unsigned>(words[3]));
    return text;
}

std::string HoxRandom::GetGuid() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, so counts above 2147483647 turn negative and the text then starts
    // with a minus sign.
    const auto truncated = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds)));
    std::string text = std::to_string(truncated);
    text += '-';
    text += std::to_string(Range(0, 1000000));
    text += '-';
    text += std::to_string(Range(0, 1000000));
    return text;
}

}  // namespace Hoxmire
