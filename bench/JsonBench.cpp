// The framework's JSON model against nlohmann-json on the same documents: text read against
// parse, text write against dump, tagged binary read against MessagePack read. One large
// document shaped like a leaderboard export (about 10 MB) and many small ones shaped like saved
// records and configuration answers.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/Compare.h"
#include "framework/json/HoxJSON.h"
#include "framework/json/HoxJSONBinary.h"

namespace {

using Hoxmire::HoxJSONNode;

// A fixed-seed generator, so every run measures the same documents.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : _state(seed) {}
    std::uint32_t Below(std::uint32_t n) {
        _state = _state * 1664525u + 1013904223u;
        // The state wraps modulo 2^32, where the lowest bits of such a generator repeat quickly
        // (bit 0 just alternates), so the low 8 are dropped. That leaves 24 bits, plenty for the
        // largest range drawn here, 100000. n must not be zero.
        return (_state >> 8) % n;
    }

private:
    std::uint32_t _state;
};

// Record indexes these three arrays with the literal counts 14, 10 and 6, so shortening one needs
// the same change there.
const char* const Names[] = {"ShadowFox", "Mira_K", "Luca99", "IronPanda", "Zoe", "QuickTiger", "Kenji_Hawk",
                             "Elif", "StormBlade", "Nadia12", "Жанна", "Émile", "李小龍", "Ana \"Ace\" R."};
const char* const Countries[] = {"DE", "US", "BR", "JP", "TR", "FR", "ES", "KR", "ID", "RU"};
const char* const Tags[] = {"pvp", "daily", "vip", "newbie", "streak", "clan"};

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Only quotes, backslashes and newlines are escaped, so a text with other control
        // characters would not give valid JSON. UTF-8 bytes pass through unchanged.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// One player's record: integers, floats with short exact texts, booleans, strings with escapes
// and non-ASCII letters, a list, a vector text and a nested object.
std::string Record(Draws& d, int id) {
    std::string r = "{\"id\": " + std::to_string(id);
    r += ", \"name\": " + Quoted(Names[d.Below(14)]);
    r += ", \"country\": " + Quoted(Countries[d.Below(10)]);
    r += ", \"level\": " + std::to_string(1 + d.Below(120));
    // The fraction is 0, 25, 50 or 75, so a rating such as 812.25 is a multiple of a quarter and
    // has an exact binary value.
    r += ", \"rating\": " + std::to_string(800 + d.Below(2000)) + "." + std::to_string(d.Below(4) * 25);
    // Starting at 1000 keeps four digits after the point, from 0.1000 to 0.9999, with no leading
    // zero to lose.
    r += ", \"winRate\": 0." + std::to_string(1000 + d.Below(9000));
    r += std::string(", \"active\": ") + (d.Below(2) ? "true" : "false");
    r += ", \"tags\": [" + Quoted(Tags[d.Below(6)]) + ", " + Quoted(Tags[d.Below(6)]) + "]";
    r += ", \"scores\": [";
    for (int i = 0; i < 6; ++i) r += (i ? ", " : "") + std::to_string(d.Below(5000));
    r += "], \"position\": \"" + std::to_string(d.Below(10)) + ".5 -" + std::to_string(d.Below(10)) + " 0.25\"";
    r += ", \"stats\": {\"punches\": " + std::to_string(d.Below(100000)) + ", \"kicks\": " +
         std::to_string(d.Below(100000)) + ", \"bestCombo\": " + std::to_string(d.Below(40)) +
         ", \"playTime\": " + std::to_string(d.Below(100000)) + ".5, \"league\": \"Gold " +
         std::to_string(1 + d.Below(3)) + "\"}";
    // Two draws in three on average pick the motto with a line break, which makes Quoted take its
    // newline branch.
    r += ", \"motto\": " + Quoted(d.Below(3) ? "Never give up!\nFight on." : "");
    return r + "}";
}

std::string LargeDocument() {
    Draws d(7);
    std::string text = "{\"board\": \"global\", \"season\": 12, \"generated\": \"2026-12-29T16:00:00Z\", \"rows\": [";
    // The size is tested before each record, so the text passes 10,000,000 bytes by less than one
    // record and its separator. The first record gets no comma, and i doubles as the player's id.
    for (int i = 0; text.size() < 10'000'000; ++i) text += (i ? ",\n" : "") + Record(d, i);
    return text + "]}";
}

std::vector<std::string> SmallDocuments() {
    Draws d(11);
    std::vector<std::string> docs;
    for (int i = 0; i < 2000; ++i) {
        // Even positions hold player records and odd ones configuration answers, 1000 of each.
        if (i % 2 == 0) {
            docs.push_back(Record(d, i));
        } else {
            docs.push_back("{\"InterDebrief\": " + std::to_string(d.Below(5)) + ", \"InterSetup\": \"" +
                           std::to_string(d.Below(3)) + "\", \"InterFromLvl\": " + std::to_string(d.Below(10)) +
                           ", \"abTests\": [{\"id\": \"InterShow\", \"group\": " + std::to_string(d.Below(2)) +
                           "}, {\"id\": \"BannerShow\", \"group\": " + std::to_string(d.Below(2)) +
                           "}], \"volume\": 0.75, \"enabled\": true}");
        }
    }
    return docs;
}

// Every value text, in order: what both sides must agree on after reading.
void Leaves(const HoxJSONNode& node, std::size_t& count) {
    // Only values that are neither array nor object count; keys and the containers themselves add
    // nothing. {"a": [1, 2], "b": "x"} gives 3. The count is added to, so the caller starts it at
    // zero.
    if (const auto* array = node.Array()) {
        for (const HoxJSONNode& item : *array) Leaves(item, count);
    } else if (const auto* object = node.Object()) {
        for (const auto& entry : *object) Leaves(entry.value, count);
    } else {
        ++count;
    }
}

void Leaves(const nlohmann::json& node, std::size_t& count) {
    // Has to count by the same rule as the overload above. Iterating an nlohmann object yields its
    // values, so one loop serves arrays and objects.
    if (node.is_structured()) {
        for (const auto& item : node) Leaves(item, count);
    } else {
        ++count;
    }
}

// Holds each document in every form the benchmarks need. The five vectors run in parallel: index i
// is the same document in all of them.
struct Documents {
    std::vector<std::string> texts;
    std::vector<HoxJSONNode> ours;
    std::vector<nlohmann::json> theirs;
    std::vector<std::string> oursBinary;
    std::vector<std::vector<std::uint8_t>> theirsBinary;

    explicit Documents(std::vector<std::string> all) : texts(std::move(all)) {
        for (const std::string& text : texts) {
            ours.push_back(Hoxmire::HoxJSON::Parse(text));
            theirs.push_back(nlohmann::json::parse(text));
            Hoxmire::HoxBinaryWriter writer;
            // Both binary forms come from the trees just parsed, so the binary benchmark reads the
            // same content as the text one.
            ours.back()->Serialize(writer);
            oursBinary.push_back(writer.TakeBytes());
            theirsBinary.push_back(nlohmann::json::to_msgpack(theirs.back()));
        }
    }

    [[nodiscard]] bool SameLeaves() const {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::size_t a = 0, b = 0;
            Leaves(ours[i], a);
            Leaves(theirs[i], b);
            // A count of zero fails too, or two readers that both found nothing would pass as
            // agreeing.
            if (a != b || a == 0) return false;
        }
        return true;
    }
};

const Documents& Large() {
    // Built on the first call and then shared by all three benchmarks, so generating and parsing
    // the text is paid for once. Pick is called before Compare, which keeps that work out of the
    // timed batches.
    static const Documents docs({LargeDocument()});
    return docs;
}

const Documents& Small() {
    static const Documents docs(SmallDocuments());
    return docs;
}

// Label has to test the argument the same way as Pick. Its text goes into the row name, which is
// AddRow's key, so the two document sets get separate rows.
const Documents& Pick(benchmark::State& state) { return state.range(0) == 0 ? Large() : Small(); }
const char* Label(benchmark::State& state) { return state.range(0) == 0 ? "10 MB" : "2000 small"; }

void JsonTextRead(benchmark::State& state) {
    const Documents& docs = Pick(state);
    // The limit of 1 / 1.5 asks for at most two thirds of the reference time: 30 ms against 60 ms
    // gives 0.5 and meets it, 50 ms against 60 ms gives 0.83 and does not.
    auto row = Bench::Compare(
        state, std::string("JSON text read, ") + Label(state) + " / nlohmann parse",
        [&] {
            // One timed call reads the whole set. DoNotOptimize keeps the compiler from dropping
            // the unused result, and the temporary is destroyed within the loop, so freeing it is
            // timed on both sides.
            for (const std::string& text : docs.texts) benchmark::DoNotOptimize(Hoxmire::HoxJSON::Parse(text));
        },
        [&] {
            for (const std::string& text : docs.texts) benchmark::DoNotOptimize(nlohmann::json::parse(text));
        },
        Bench::AtMost(1.0 / 1.5));
    // Compare has already stored a row under this name, so the AddRow below replaces it with one
    // that carries the check. Checking here keeps it out of the timing.
    row.check = "same leaves";
    row.checkPassed = docs.SameLeaves();
    Bench::AddRow(row);
}

void JsonTextWrite(benchmark::State& state) {
    const Documents& docs = Pick(state);
    auto row = Bench::Compare(
        state, std::string("JSON text write, ") + Label(state) + " / nlohmann dump",
        [&] {
            // The trees were parsed in Documents, so only the writing is timed.
            for (const HoxJSONNode& node : docs.ours) benchmark::DoNotOptimize(node->ToString());
        },
        [&] {
            for (const nlohmann::json& node : docs.theirs) benchmark::DoNotOptimize(node.dump());
        },
        Bench::AtMost(1.0));
    // What we write reads back to the same tree.
    row.check = "reads back";
    // Compares two of our own outputs, not the source text, whose spacing the writer need not
    // reproduce. The first document stands for the set.
    row.checkPassed = Hoxmire::HoxJSON::Parse(docs.ours[0]->ToString())->ToString() == docs.ours[0]->ToString();
    Bench::AddRow(row);
}

void JsonBinaryRead(benchmark::State& state) {
    const Documents& docs = Pick(state);
    auto row = Bench::Compare(
        state, std::string("JSON tagged binary read, ") + Label(state) + " / nlohmann MessagePack",
        [&] {
            for (const std::string& bytes : docs.oursBinary) {
                // A reader is made for each document on every call, so its construction is part of
                // our time.
                Hoxmire::HoxBinaryReader reader(bytes);
                benchmark::DoNotOptimize(reader.ReadNode());
            }
        },
        [&] {
            for (const auto& bytes : docs.theirsBinary) benchmark::DoNotOptimize(nlohmann::json::from_msgpack(bytes));
        },
        Bench::AtMost(1.0));
    row.check = "same texts";
    Hoxmire::HoxBinaryReader reader(docs.oursBinary[0]);
    // The tree read from binary must print the same text as the tree parsed from JSON, which ties
    // the two formats together.
    row.checkPassed = reader.ReadNode()->ToString() == docs.ours[0]->ToString();
    Bench::AddRow(row);
}

// Each benchmark runs twice, and Pick sees the argument as range(0): 0 for the large document, 1
// for the small ones. That makes six rows in the table.
BENCHMARK(JsonTextRead)->Arg(0)->Arg(1)->Apply(Bench::Once);
BENCHMARK(JsonTextWrite)->Arg(0)->Arg(1)->Apply(Bench::Once);
BENCHMARK(JsonBinaryRead)->Arg(0)->Arg(1)->Apply(Bench::Once);

}  // namespace
