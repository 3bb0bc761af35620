// The saved-data and content readers must take time linear in their input: a preferences file
// and a content object of 10^4, 10^5 and 10^6 entries, each read once against the text ten times
// smaller read ten times (so a linear reader gives a ratio near 1, a quadratic one about 10; a
// text that outgrows a cache level costs somewhat more per entry). The large sides run few rounds:
// one call is up to a second.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "bench/Compare.h"
#include "platform/content/DataValue.h"
#include "platform/content/PrefsStore.h"

namespace {

constexpr std::size_t kStep = 10;

std::string PrefsText(std::size_t entries) {
    Engine::PrefsEntries e;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) e[key] = static_cast<std::int32_t>(i);
        else if (i % 3 == 1) e[key] = static_cast<float>(i) * 0.5f;
        else e[key] = "text " + std::to_string(i);
    }
    return Engine::PrefsStore::WriteText(e);
}

std::string ContentText(std::size_t keys) {
    std::string text = "{\"kind\": \"asset\", \"type\": \"Table\", \"fields\": {";
    for (std::size_t i = 0; i < keys; ++i)
        text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + (i % 2 ? std::to_string(i) : "\"v\"");
    return text + "}}";
}

std::string Power(std::size_t n) { return "10^" + std::to_string(static_cast<int>(std::log10(static_cast<double>(n)) + 0.5)); }

// Reading the large text once against reading the base text (large / base) times, interleaved.
template <class Read>
void Linear(benchmark::State& state, const std::string& name, const std::string& large, const std::string& base,
            std::size_t factor, std::size_t small, Read read) {
    Bench::Row row;
    row.name = name;
    // A quadratic reader gives about 10; up to 4 is what outgrowing the caches costs on a busy machine.
    row.goal = Bench::AtMost(4.0);
    row.check = "every entry read";
    for (auto _ : state) {
        const int rounds = std::max(5, static_cast<int>(static_cast<std::size_t>(Bench::Rounds()) * 10'000 /
                                                         (factor * small)));
        std::vector<double> mine, reference, ratios;
        auto ours = [&] { row.checkPassed = read(large) && row.checkPassed; };
        auto theirs = [&] {
            for (std::size_t i = 0; i < factor; ++i) read(base);
        };
        ours();
        theirs();
        for (int r = 0; r < rounds; ++r) {
            double a = 0, b = 0;
            if (r % 2 == 0) {
                a = Bench::Detail::Time(ours, 1);
                b = Bench::Detail::Time(theirs, 1);
            } else {
                b = Bench::Detail::Time(theirs, 1);
                a = Bench::Detail::Time(ours, 1);
            }
            mine.push_back(a);
            reference.push_back(b);
            ratios.push_back(a / b);
        }
        row.figure = Bench::Median(mine) / Bench::Median(reference);
        std::tie(row.low, row.high) = Bench::Quartiles(ratios);
        state.counters["large_ms"] = Bench::Median(mine) * 1e3;
    }
    Bench::Detail::Finish(state, row);
}

void PrefsRead(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string large = PrefsText(n), base = PrefsText(n / kStep);
    Linear(state, "Prefs read " + Power(n) + " entries / " + Power(n / kStep) + " per entry", large, base, kStep, n / kStep,
           [](const std::string& text) {
               Engine::PrefsEntries out;
               std::string error;
               std::vector<std::string> dropped;
               return Engine::PrefsStore::ParseText(text, out, error, &dropped) && dropped.empty() && !out.empty();
           });
}
BENCHMARK(PrefsRead)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Apply(Bench::Once);

void ContentRead(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string large = ContentText(n), base = ContentText(n / kStep);
    Linear(state, "Content read " + Power(n) + " keys / " + Power(n / kStep) + " per key", large, base, kStep, n / kStep,
           [](const std::string& text) {
               std::string error;
               const auto doc = Engine::DataValue::Parse(text, error);
               return doc && doc->Find("fields") && doc->Find("fields")->Size() > 0;
           });
}
BENCHMARK(ContentRead)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Apply(Bench::Once);

}  // namespace
