// The benchmark binary's entry: runs the benchmarks (quietly; one line per case on stderr as it
// goes) and prints the table of goals. --benchmark_filter picks cases as usual; --verbose adds
// Google Benchmark's own output. Rows measured outside this process (start-up, by
// scripts/first_frame.py) join the table from the tab-separated file SCORVALE_BENCH_EXTRA_ROWS
// names. Exits 1 when a goal is not met.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Compare.h"

namespace {

// Replaces the library's own output unless --verbose is given. It writes to stderr, which leaves
// stdout to the table.
class ProgressReporter final : public benchmark::BenchmarkReporter {
public:
    // Returning false would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            std::fprintf(stderr, "  ran %s%s\n", r.benchmark_name().c_str(),
                         r.error_occurred ? (" (" + r.error_message + ")").c_str() : "");
        }
    }
};

// Keeps very small and very large figures short: 0.00123456 gives 0.00123 and 12345 gives
// 1.23e+04, while 250.4 gives 250 and 1.5 gives 1.500. Zero is kept out of the first case and
// prints as 0.000; negative values fall into it.
std::string Number(double value, const std::string& unit) {
    char text[64];
    if (value != 0 && (value < 0.01 || value >= 10000))
        std::snprintf(text, sizeof text, "%.3g", value);
    else if (value >= 100)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.3f", value);
    return unit.empty() ? std::string(text) : std::string(text) + " " + unit;
}

// name, figure, q1, q3, unit, "<=" or ">=", limit, check, passed (1 or 0); tab-separated.
void AddRowsFrom(const char* path) {
    // A file that cannot be opened yields no lines, so no rows are added and no error is raised.
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        // Blank and short lines are skipped. An empty cell between two tabs is kept, so the check
        // may be left empty, but an empty last cell is not counted.
        if (cells.size() < 9) continue;
        Bench::Row row;
        row.name = cells[0];
        row.figure = std::atof(cells[1].c_str());
        row.low = std::atof(cells[2].c_str());
        row.high = std::atof(cells[3].c_str());
        row.unit = cells[4];
        // Any text other than >= is read as an upper limit.
        row.goal = cells[5] == ">=" ? Bench::AtLeast(std::atof(cells[6].c_str())) : Bench::AtMost(std::atof(cells[6].c_str()));
        row.check = cells[7];
        row.checkPassed = cells[8] == "1";
        Bench::AddRow(row);
    }
}

// Works in two passes, as a column's width is known only once every cell has been turned into
// text.
void PrintTable(const std::vector<Bench::Row>& rows) {
    struct Line {
        std::string cells[6];
    };
    std::vector<Line> lines;
    lines.push_back({{"case", "ratio of medians", "spread (q1..q3)", "goal", "met?", "check"}});
    for (const Bench::Row& r : rows) {
        // The unit is written once for the spread, after the upper value: 0.9 and 1.1 with unit x
        // give 0.900 .. 1.100 x.
        lines.push_back({{r.name, Number(r.figure, r.unit),
                          Number(r.low, "") + " .. " + Number(r.high, r.unit),
                          std::string(r.goal.atMost ? "<= " : ">= ") + Number(r.goal.limit, r.unit),
                          r.Met() ? "yes" : "NO",
                          r.check.empty() ? "" : r.check + (r.checkPassed ? ": ok" : ": FAILED")}});
    }
    std::size_t width[6] = {};
    for (const Line& l : lines)
        for (int c = 0; c < 6; ++c) width[c] = std::max(width[c], l.cells[c].size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string out;
        for (int c = 0; c < 6; ++c) {
            std::string cell = lines[i].cells[c];
            // This only ever pads, since the width is the longest cell of the column.
            cell.resize(width[c], ' ');
            out += (c ? " | " : "") + cell;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        std::printf("%s\n", out.c_str());
        if (i == 0) {
            std::string rule;
            // The joint is three characters wide like the one between cells, which keeps the rule
            // in line with the columns.
            for (int c = 0; c < 6; ++c) rule += (c ? "-|-" : "") + std::string(width[c], '-');
            std::printf("%s\n", rule.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Taken out here because the library does not know this flag and the check below would
        // refuse it. Index 0, the program's name, is always kept.
        if (i > 0 && std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
        else
            args.push_back(argv[i]);
    }
    // Initialize removes the flags it recognizes and lowers the count, so what is left afterwards
    // is unrecognized.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    ProgressReporter progress;
    if (verbose)
        benchmark::RunSpecifiedBenchmarks();
    else
        benchmark::RunSpecifiedBenchmarks(&progress);
    benchmark::Shutdown();
    std::fflush(stderr);
    // Read after the run, so these rows follow those already added. An empty variable counts as
    // unset.
    if (const char* extra = std::getenv("SCORVALE_BENCH_EXTRA_ROWS"); extra && *extra) AddRowsFrom(extra);
    const auto& rows = Bench::Rows();
    PrintTable(rows);
    // Measured and imported rows count alike. With no rows nothing is missed, and the exit status
    // is 0.
    const auto missed = std::count_if(rows.begin(), rows.end(), [](const Bench::Row& r) { return !r.Met(); });
    if (missed) std::printf("%d of %zu goals not met\n", static_cast<int>(missed), rows.size());
    else std::printf("all %zu goals met\n", rows.size());
    return missed ? 1 : 0;
}
