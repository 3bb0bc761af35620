// The benchmark binary's entry: runs every benchmark and, for each pair named "<case>/Layer" and
// "<case>/Bullet", prints how much our layer costs against the same work on bare Bullet.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions, the mean stands for the case.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool mean = r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean";
            const std::string name = r.run_name.str();
            if (mean || (r.run_type == Run::RT_Iteration && !means.count(name))) times[name] = r.GetAdjustedCPUTime();
            if (mean) means.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::set<std::string> means;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, layer] : reporter.times) {
        const auto slash = name.rfind("/Layer");
        if (slash == std::string::npos || slash + 6 != name.size()) continue;
        const auto bare = reporter.times.find(name.substr(0, slash) + "/Bullet");
        if (bare == reporter.times.end() || bare->second <= 0) continue;
        std::printf("%s: layer / bare Bullet = %.3f\n", name.substr(0, slash).c_str(), layer / bare->second);
    }
    benchmark::Shutdown();
    return 0;
}
