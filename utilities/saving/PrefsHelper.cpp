/*
 * Writes each preference together with a salted hash of its text, and checks the hash on every
 * typed read. Save and Set turn their argument into a Value, and Store writes the value entry and
 * then the hash entry. The getters do the reverse: they read the value, make its text again, hash
 * it and compare. Writing and reading must therefore produce exactly the same text for the same
 * value, or a good entry would be reset.
 */
#include "utilities/saving/PrefsHelper.h"

#include "framework/debug/HoxDebug.h"
#include "platform/content/Prefs.h"
#include "platform/text/Md5.h"
#include "platform/text/TextFormat.h"

namespace Scorvale::Utilities {

namespace {
// "coins" keeps its hash under "coins_hs", so no other preference may use a name of that form.
std::string HashKey(std::string_view prefName) {
    std::string key(prefName);
    key += PrefsHelper::HASH_SUFFIX;
    return key;
}

void UnknownType(std::string_view prefName) {
    Hoxmire::HoxDebug::Error("Unknown type of prefName " + std::string(prefName));
}
}  // namespace

std::string PrefsHelper::Md5Text(std::string_view text) {
    // The ASCII bytes: each character outside ASCII (a UTF-8 lead byte and its continuation
    // bytes) becomes one "?".
    std::string ascii;
    ascii.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // would pass the ASCII test below.
        const auto b = static_cast<unsigned char>(c);
        // "é" is the bytes C3 A9: C3 adds "?", and A9 adds nothing because the text already ends
        // in "?". One character thus gives one "?", however many bytes it has.
        if (b < 0x80)
            ascii += c;
        else if (b >= 0xC0)
            ascii += '?';
        else if (ascii.empty() || ascii.back() != '?')
            ascii += '?';  // a stray continuation byte is a character of its own
    }
    static constexpr char HEX[] = "0123456789ABCDEF";
    const Engine::Md5Digest digest = Engine::Md5(ascii);
    std::string out;
    // 16 bytes give 32 hex digits and 15 dashes, 47 characters in all.
    out.reserve(47);
    for (std::size_t i = 0; i < digest.size(); ++i) {
        if (i) out += '-';
        // The high half of the byte comes first: 0x3F is written as "3" and then "F".
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 0xF];
    }
    return out;
}

std::string PrefsHelper::HashOf(std::string_view valueText) {
    std::string salted(valueText);
    salted += HASH_CODE;
    return Md5Text(salted);
}

// The getters hash Engine::ToText of what they read, so a number must be turned into text here by
// the same function. Booleans and enumerations arrive as Int and are hashed as decimal numbers.
std::string PrefsHelper::TextOf(const Value& value) {
    switch (value.kind) {
        case Kind::Int: return Engine::ToText(value.i);
        case Kind::Float: return Engine::ToText(value.f);
        case Kind::String: return value.s;
        case Kind::Unsupported: break;
    }
    return {};
}

// Save passes enumsAllowed as false and flushes; Set passes true and leaves the flush to a later
// call.
void PrefsHelper::Store(std::string_view prefName, const Value& value, bool flush, bool enumsAllowed) {
    // An unsupported type stores nothing at all: a hash without its value would only be noise
    // that a later write of the right type overwrites anyway.
    if (value.kind == Kind::Unsupported || (value.isEnum && !enumsAllowed)) {
        UnknownType(prefName);
        return;
    }
    switch (value.kind) {
        case Kind::Int: Engine::Prefs::SetInt(prefName, value.i); break;
        case Kind::Float: Engine::Prefs::SetFloat(prefName, value.f); break;
        case Kind::String: Engine::Prefs::SetString(prefName, value.s); break;
        case Kind::Unsupported: break;
    }
    // Written before the flush, so that the value and its matching hash go out together.
    Engine::Prefs::SetString(HashKey(prefName), HashOf(TextOf(value)));
    if (flush) Engine::Prefs::Save();
}

// Touches only the hash entry; the value entry under prefName is left as it is.
void PrefsHelper::Save(std::string_view prefName, std::nullptr_t) {
    Engine::Prefs::SetString(HashKey(prefName), HashOf({}));
    Engine::Prefs::Save();
}

void PrefsHelper::Save() { Engine::Prefs::Save(); }

std::int32_t PrefsHelper::GetInt(std::string_view prefName, std::int32_t defaultValue) {
    if (!Engine::Prefs::HasKey(prefName)) return defaultValue;
    const std::int32_t value = Engine::Prefs::GetInt(prefName, 0);
    if (Engine::Prefs::GetString(HashKey(prefName)) == HashOf(Engine::ToText(value))) return value;
    // Stores 0 with a fresh hash, so the next read passes the check and returns 0 as well. The
    // caller's default is used only while the key is absent.
    Save(prefName, std::int32_t{0});
    return 0;
}

bool PrefsHelper::GetBool(std::string_view prefName, bool defaultValue) {
    if (!Engine::Prefs::HasKey(prefName)) return defaultValue;
    // GetInt does the check, and a failed one gives 0; the result is then false even when
    // defaultValue is true.
    return GetInt(prefName, defaultValue ? 1 : 0) != 0;
}

float PrefsHelper::GetFloat(std::string_view prefName, float defaultValue) {
    if (!Engine::Prefs::HasKey(prefName)) return defaultValue;
    const float value = Engine::Prefs::GetFloat(prefName, 0);
    if (Engine::Prefs::GetString(HashKey(prefName)) == HashOf(Engine::ToText(value))) return value;
    // The reset keeps the key a float entry, so the next read of it checks a float again.
    Save(prefName, 0.0f);
    // Only this first read after a failed check returns the default. The stored 0 now has a valid
    // hash, so later reads return 0.
    return defaultValue;
}

std::string PrefsHelper::GetString(std::string_view prefName, std::string_view defaultValue) {
    if (!Engine::Prefs::HasKey(prefName)) return std::string(defaultValue);
    std::string value = Engine::Prefs::GetString(prefName);
    if (Engine::Prefs::GetString(HashKey(prefName)) == HashOf(value)) return value;
    Save(prefName, std::string_view{});
    return {};
}

}  // namespace Scorvale::Utilities
