#pragma once
// The benchmark table. Each row is one goal: a comparison of our code against a reference doing
// the same work (the ratio of the two medians), or a measured figure against a limit. The machine
// is shared and noisy, so a comparison never runs one side after the other: both sides run in the
// same process, in rounds, each round timing one batch of each side (the same number of calls,
// the order swapped every round), and the row is the ratio of the two sides' median batch times
// with the spread of the per-round ratios.
//
// A benchmark adds its row by calling Compare or Measure once (register it with ->Apply(Once)):
//
//     void JsonRead(benchmark::State& state) {
//         Fixture f;
//         Bench::Compare(state, "JSON read / nlohmann", [&] { f.Ours(); }, [&] { f.Theirs(); },
//                        Bench::AtMost(1.5));
//     }
//     BENCHMARK(JsonRead)->Apply(Bench::Once);
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

struct Goal {
    bool atMost = true;  // lower is better: met while the figure stays at or under the limit
    double limit = 0;
};
inline Goal AtMost(double limit) { return {true, limit}; }
inline Goal AtLeast(double limit) { return {false, limit}; }

struct Row {
    std::string name;
    double figure = 0;  // the ratio of medians, or the measured median
    double low = 0;     // spread: first and third quartile of the per-round figures
    double high = 0;
    std::string unit;   // empty for a ratio
    Goal goal;
    std::string check;  // what else the case checked ("bit-for-bit"), empty if nothing
    bool checkPassed = true;
    [[nodiscard]] bool Met() const {
        return checkPassed && (goal.atMost ? figure <= goal.limit : figure >= goal.limit);
    }
};

// Adds (or, for the same name, replaces) a row of the table.
void AddRow(Row row);
[[nodiscard]] const std::vector<Row>& Rows();

// How many rounds, and how long each side's batch should take; SCORVALE_BENCH_ROUNDS and
// SCORVALE_BENCH_BATCH_MS override them (fewer for a quick look, more for a quiet figure).
[[nodiscard]] int Rounds();
[[nodiscard]] double BatchSeconds();

// Runs the benchmark's body exactly once: the rounds are inside it.
void Once(benchmark::internal::Benchmark* b);

[[nodiscard]] double Median(std::vector<double> values);
[[nodiscard]] std::pair<double, double> Quartiles(std::vector<double> values);

namespace Detail {
using Clock = std::chrono::steady_clock;
template <class F>
double Time(F& f, std::size_t calls) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < calls; ++i) {
        f();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}
// Sets the row's counters on the state (so --benchmark_format=json carries them) and adds it.
void Finish(benchmark::State& state, Row row);
}  // namespace Detail

// Our side against the reference, the same number of calls each, interleaved. `ours` and
// `theirs` may keep state between calls (a world stepped on): both always have made the same
// number of calls when a batch starts.
template <class Ours, class Theirs>
Row Compare(benchmark::State& state, std::string name, Ours&& ours, Theirs&& theirs, Goal goal,
            std::string check = {}, bool checkPassed = true) {
    Row row;
    row.name = std::move(name);
    row.goal = goal;
    row.check = std::move(check);
    row.checkPassed = checkPassed;
    for (auto _ : state) {
        // Batch size: pairs of calls (which also warm both sides) until ours has taken the
        // batch time.
        std::size_t calls = 0;
        double spent = 0;
        while (spent < BatchSeconds() && calls < 1000000) {
            spent += Detail::Time(ours, 1);
            Detail::Time(theirs, 1);
            ++calls;
        }
        const int rounds = Rounds();
        std::vector<double> mine, reference, ratios;
        for (int r = 0; r < rounds; ++r) {
            double a = 0, b = 0;
            if (r % 2 == 0) {
                a = Detail::Time(ours, calls);
                b = Detail::Time(theirs, calls);
            } else {
                b = Detail::Time(theirs, calls);
                a = Detail::Time(ours, calls);
            }
            mine.push_back(a / static_cast<double>(calls));
            reference.push_back(b / static_cast<double>(calls));
            ratios.push_back(a / b);
        }
        row.figure = Median(mine) / Median(reference);
        std::tie(row.low, row.high) = Quartiles(ratios);
        state.counters["ours_us"] = Median(mine) * 1e6;
        state.counters["theirs_us"] = Median(reference) * 1e6;
        state.counters["calls_per_batch"] = static_cast<double>(calls);
    }
    Detail::Finish(state, row);
    return row;
}

// One side against a fixed limit: `measure` returns the figure of one round (say, a median frame
// time in milliseconds); the row is the median over the rounds.
template <class F>
Row Measure(benchmark::State& state, std::string name, F&& measure, std::string unit, Goal goal,
            std::string check = {}, bool checkPassed = true) {
    Row row;
    row.name = std::move(name);
    row.unit = std::move(unit);
    row.goal = goal;
    row.check = std::move(check);
    row.checkPassed = checkPassed;
    for (auto _ : state) {
        std::vector<double> figures;
        const int rounds = Rounds();
        for (int r = 0; r < rounds; ++r) figures.push_back(measure());
        row.figure = Median(figures);
        std::tie(row.low, row.high) = Quartiles(figures);
    }
    Detail::Finish(state, row);
    return row;
}

}  // namespace Bench
