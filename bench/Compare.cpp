/*
 * Keeps the process-wide table of benchmark rows and the statistics behind their figures. Compare
 * and Measure reduce their rounds with Median and Quartiles, then pass the row to Finish, which
 * publishes it as counters and stores it through AddRow. Rows reads that same table.
 */
#include "bench/Compare.h"

#include <algorithm>
#include <cstdlib>

namespace Bench {

namespace {

std::vector<Row>& Table() {
    static std::vector<Row> rows;
    return rows;
}

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The whole text must be a positive number: "15" is taken, while "15x", "0" and "-3" give the
    // fallback.
    return end && *end == '\0' && value > 0 ? value : fallback;
}

// The value at fraction `at` of the sorted values, between neighbours.
double Quantile(const std::vector<double>& sorted, double at) {
    if (sorted.empty()) return 0;
    // For 10, 20, 30, 40 at 0.25 the index is 0.75, so the result is 10 * 0.25 + 20 * 0.75 = 17.5.
    const double index = at * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(index);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double part = index - static_cast<double>(below);
    return sorted[below] * (1 - part) + sorted[above] * part;
}

}  // namespace

void AddRow(Row row) {
    auto& rows = Table();
    const auto same = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == row.name; });
    // Replacing in place keeps the row's position, and lets a benchmark add its row again once a
    // later check is known.
    if (same != rows.end())
        *same = std::move(row);
    else
        rows.push_back(std::move(row));
}

const std::vector<Row>& Rows() { return Table(); }

int Rounds() { return static_cast<int>(EnvNumber("SCORVALE_BENCH_ROUNDS", 41)); }
double BatchSeconds() { return EnvNumber("SCORVALE_BENCH_BATCH_MS", 20) / 1000.0; }

void Once(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return Quantile(values, 0.5);
}

std::pair<double, double> Quartiles(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {Quantile(values, 0.25), Quantile(values, 0.75)};
}

namespace Detail {

void Finish(benchmark::State& state, Row row) {
    state.counters["figure"] = row.figure;
    state.counters["q1"] = row.low;
    state.counters["q3"] = row.high;
    state.counters["goal"] = row.goal.limit;
    state.counters["met"] = row.Met() ? 1 : 0;
    if (!row.checkPassed) state.SkipWithError((row.check + " failed").c_str());
    // Moves the row away, so it has to come after the last read of it.
    AddRow(std::move(row));
}

}  // namespace Detail

}  // namespace Bench
