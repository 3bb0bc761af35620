// Arbitrary stored entries under a saved asset's keys must never crash the saved-asset decoder
// (AttributeSaver: every kept field kind), nor the game's own saved assets when they load them:
// the upgrade tracks, the league ladder, the skins and the character records of the shipped
// content. Input: one entry per key, separated by NUL bytes; the first byte of each piece picks
// the entry's kind (int, float or text).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/GameApp.h"
#include "framework/math/EnumNames.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/LeagueSettings.h"
#include "gameplay/progression/SkinsLibrary.h"
#include "gameplay/progression/UpgradeData.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/content/Resources.h"
#include "platform/text/CaptureSink.h"
#include "utilities/saving/AttributeSaver.h"

namespace {

// Small enum that stands for an enum-valued saved field; its text names come from the
// specialisation below.
enum class Tier { Low = 0, High = 1 };

}  // namespace

// An explicit specialisation cannot sit inside the unnamed namespace, so that namespace is closed
// here and reopened after it. It must also come before the first code that uses the names of Tier.
template <>
struct Hoxmire::EnumNames<Tier> {
    static constexpr std::array<Hoxmire::EnumEntry<Tier>, 2> Entries{{{Tier::Low, "Low"}, {Tier::High, "High"}}};
};

namespace {

// One field of each kind the saver is tried with, each with a defined start value or its type's
// default construction.
struct EveryKind : Scorvale::Utilities::ISavedFields {
    std::string text;
    std::int32_t number = 0;
    float real = 0;
    bool flag = false;
    Engine::Vector2 v2;
    Engine::Vector3 v3;
    Engine::Quaternion q;
    Engine::Color colour;
    std::vector<std::string> texts;
    std::vector<std::int32_t> numbers;
    std::vector<float> reals;
    Tier tier = Tier::Low;
    // The keys here must match the tails of the fuzz_ entries in kKeys: with the stem "fuzz", the
    // key "number" is read from "fuzz_number". A field added here without its key there would
    // never see fuzzed data.
    void DescribeSavedFields(Scorvale::Utilities::SavedFieldTable& t) override {
        t.Field("text", text);
        t.Field("number", number);
        t.Field("real", real);
        t.Field("flag", flag);
        t.Field("v2", v2);
        t.Field("v3", v3);
        t.Field("q", q);
        t.Field("colour", colour);
        t.Field("texts", texts);
        t.Field("numbers", numbers);
        t.Field("reals", reals);
        t.Field("tier", tier);
    }
};

// An asset keeps its values under its own name: "<file stem>_<field key>".
const char* const kKeys[] = {"fuzz_text",  "fuzz_number", "fuzz_real",   "fuzz_flag",  "fuzz_v2",  "fuzz_v3",
                             "fuzz_q",     "fuzz_colour", "fuzz_texts",  "fuzz_numbers", "fuzz_reals", "fuzz_tier",
                             "PlayerHealthUpgrade_level", "PlayerKickUpgrade_level", "PlayerPunchUpgrade_level",
                             "LeagueSettings_league_index", "LeagueSettings_rank", "SkinsLibrary_skin_index",
                             "SkinsLibrary_skin_progress", "PlayerCharacterData_head_skin_name"};

// Turns one piece into one stored entry. The kind comes from the input and not from the key, so a
// number can land under a key that a text field reads, and the decoders meet mismatched kinds too.
// An empty piece stores nothing, which leaves the key absent.
void Store(Engine::PrefsStore& store, const char* key, std::string_view piece) {
    if (piece.empty()) return;
    const char kind = piece[0];
    piece.remove_prefix(1);
    // In ASCII, '0' is 48 and picks int, 'a' is 97 and picks float, '2' is 50 and picks text.
    if (kind % 3 == 0) {
        std::int32_t i = 0;
        // At most four bytes are copied and the rest stay zero: on a little-endian machine a
        // single byte 7 gives the integer 7. A longer piece loses its tail.
        std::memcpy(&i, piece.data(), std::min(piece.size(), sizeof i));
        store.SetInt(key, i);
    } else if (kind % 3 == 1) {
        float f = 0;
        // The raw bits are taken as they are, so NaN and infinities reach the loaders as well.
        std::memcpy(&f, piece.data(), std::min(piece.size(), sizeof f));
        store.SetFloat(key, f);
    } else {
        store.SetString(key, piece);
    }
}

// Returns a value only so that it can initialise a static. The content types have to be registered
// before the first asset is loaded.
bool Setup() {
    Scorvale::App::GameApp::RegisterContentTypes();
    Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A function-local static runs Setup on the first input only.
    static const bool ready = Setup();
    (void)ready;
    static Engine::CaptureSink quiet;
    // The sink outlives the input, so it is emptied before each one.
    quiet.Clear();
    // A new store for each input keeps entries of an earlier one from changing the result, so a
    // failure can be repeated from its input alone.
    Engine::PrefsStore store;
    Engine::Prefs::SetCurrent(&store);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* key : kKeys) {
        const std::size_t end = rest.find('\0');
        // Pieces go to keys by position. Without a further NUL, end is npos and the piece is all
        // that remains; later keys then get empty pieces, and pieces beyond the last key are
        // ignored.
        Store(store, key, rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // No values are compared after loading, as an entry may not suit its field at all; the test is
    // that loading and saving survive it.
    EveryKind fields;
    Scorvale::Utilities::AttributeSaver saver;
    saver.Load(fields, "fuzz");
    saver.Save(fields, "fuzz");

    // The shipped saved assets, loaded afresh over the fuzzed store, and their getters.
    Engine::Resources::ClearCache();
    // The last part of each path is the stem used in kKeys, so PlayerKickUpgrade reads
    // "PlayerKickUpgrade_level".
    for (const char* path : {"Data/Upgrades/PlayerHealthUpgrade", "Data/Upgrades/PlayerKickUpgrade",
                             "Data/Upgrades/PlayerPunchUpgrade"})
        if (auto upgrade = Engine::Resources::Load<Scorvale::UpgradeData>(path)) {
            (void)upgrade->GetCurrentBaseValue();
            (void)upgrade->GetCurrentMultiplier();
            (void)upgrade->GetNextLevelPrice();
        }
    if (auto leagues = Engine::Resources::Load<Scorvale::LeagueSettings>("Data/LeagueSettings")) {
        leagues->Initialize();
        (void)leagues->GetPrevLeague();
        // Moves on from the fuzzed index and rank, so that GetRank runs on the state after a step.
        leagues->IncreaseProgress();
        (void)leagues->GetRank();
    }
    if (auto skins = Engine::Resources::Load<Scorvale::SkinsLibrary>("Data/SkinsLibrary")) {
        // Called before the getters, which therefore see the progress after a step from the fuzzed
        // values.
        skins->IncreaseProgress();
        (void)skins->GetCurrentSkin();
        (void)skins->GetPrevProgress();
    }
    if (auto player = Engine::Resources::Load<Scorvale::CharacterData>("Data/Characters/PlayerCharacterData")) {
        (void)player->GetHealth();
        (void)player->GetKickDamage(3);
        (void)player->HeadSkinName();
    }
    // The store is a local, so it is detached before it is destroyed.
    Engine::Prefs::SetCurrent(nullptr);
    return 0;
}
