/*
 * The Figures reporter passes the reports on to the usual display and also keeps the runs by name.
 * Once the benchmarks are done, PrintTargets goes through the table in Targets, whose entries look
 * up their figures in those runs. A figure is optional along the whole path, so a benchmark that
 * was filtered out shows as "not run" and does not count as a failure. The exit status tells
 * whether the measured targets held.
 */
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

// Runs the benchmarks as usual, then sets the figures that the game must reach beside their targets.

namespace {

using Run = benchmark::BenchmarkReporter::Run;

/// Shows the runs as `--benchmark_format` asks, and keeps them by name: `CarStep/ours/32`, `SimulateScene/city`.
class Figures final : public benchmark::BenchmarkReporter {
public:
    Figures() : shown_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        shown_->ReportRuns(runs);
        for (const Run& run : runs) {
            // Failed runs have no figures worth keeping, and aggregates such as a mean over
            // repetitions would replace the measured run of the same name.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string& args = run.run_name.args;
            // The key leaves out the settings that the library adds to the name it shows:
            // "DriveDowntown/0/iterations:240/real_time" is kept as "DriveDowntown/0". With
            // repetitions, the last run wins.
            runs_.insert_or_assign(run.run_name.function_name + (args.empty() ? "" : "/" + args), run);
        }
    }

    void Finalize() override { shown_->Finalize(); }

    /// Whether the runs are shown as a table for people, which the targets may follow on the same stream.
    bool ShowsTable() const { return dynamic_cast<const benchmark::ConsoleReporter*>(shown_.get()) != nullptr; }

    std::optional<double> Counter(const std::string& benchmark, const std::string& counter) const {
        const auto run = runs_.find(benchmark);
        if (run == runs_.end() || !run->second.counters.contains(counter)) return std::nullopt;
        // The library has already worked out rates by now, so a counter such as fps is per second.
        return run->second.counters.at(counter).value;
    }

    /// Seconds of real time for one iteration.
    std::optional<double> Seconds(const std::string& benchmark) const {
        const auto run = runs_.find(benchmark);
        if (run == runs_.end()) return std::nullopt;
        // The accumulated time covers all the iterations: 0.5 s over 1,000 of them gives 0.0005.
        return run->second.real_accumulated_time / static_cast<double>(run->second.iterations);
    }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    std::map<std::string, Run> runs_;
};

// Like Ratio, gives nothing unless both figures were measured, so that half a comparison is
// reported as not run.
std::optional<double> Difference(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

std::optional<double> Ratio(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return std::nullopt;
    return *a / *b;
}

// One row of the table. The measure must return its figure in the unit named here, as the limit is
// compared with it directly.
struct Target {
    const char* figure;
    std::function<std::optional<double>(const Figures&)> measure;
    bool atLeast;  ///< Otherwise at most.
    double limit;
    const char* unit;
};

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets{
        {"start to first frame of play",
         [](const Figures& f) { return f.Counter("StartToFirstFrame", "first_frame_s"); }, false, 0.5, "s"},
        {"peak memory from start to 120 frames of play",
         [](const Figures& f) { return f.Counter("StartToFirstFrame", "peak_MiB"); }, false, 200, "MiB"},
        {"peak memory from start to 900 frames of play",
         [](const Figures& f) { return f.Counter("PeakMemoryOfPlay", "peak_MiB"); }, false, 200, "MiB"},
        {"driving downtown, Low quality", [](const Figures& f) { return f.Counter("DriveDowntown/0", "fps"); }, true,
         30, "fps"},
        {"driving downtown, Medium quality (shadows)",
         [](const Figures& f) { return f.Counter("DriveDowntown/1", "fps"); }, true, 20, "fps"},
        {"city without drawing, speed",
         [](const Figures& f) { return f.Counter("SimulateScene/city", "times_real_time"); }, true, 20, "x real time"},
        {"city without drawing, 99th-percentile frame",
         [](const Figures& f) { return f.Counter("SimulateScene/city", "p99_over_median"); }, false, 4, "x median"},
        {"highway without drawing, speed",
         [](const Figures& f) { return f.Counter("SimulateScene/highway", "times_real_time"); }, true, 20,
         "x real time"},
        {"highway without drawing, 99th-percentile frame",
         [](const Figures& f) { return f.Counter("SimulateScene/highway", "p99_over_median"); }, false, 4, "x median"},
        {"start-up added by a save of 100,000 keys",
         [](const Figures& f) { return f.Counter("StartToFirstFrame", "large_save_added_s"); }, false, 0.2, "s"},
        {"frame time added by a save of 100,000 keys",
         [](const Figures& f) {
             // Taking away the time with 100 keys leaves what the other keys add, without the
             // fixed cost of a commit.
             const std::optional<double> added =
                 Difference(f.Seconds("CommitAmongKeys/100000"), f.Seconds("CommitAmongKeys/100"));
             // Turns seconds into the milliseconds of the limit: 0.00005 s becomes 0.05 ms, which
             // is within 0.1.
             return added ? std::optional(*added * 1000) : std::nullopt;
         },
         false, 0.1, "ms"},
        {"CarStep/ours/32 against CarStep/bullet/32",
         [](const Figures& f) { return Ratio(f.Seconds("CarStep/ours/32"), f.Seconds("CarStep/bullet/32")); }, false,
         1.0, "x"},
        {"the same, taking turns in one benchmark",
         [](const Figures& f) { return f.Counter("CarStepRatio/32", "ours_over_bullet"); }, false, 1.0, "x"},
    };
    return targets;
}

std::string LoadAverage() {
    std::array<double, 3> load{};
    // getloadavg returns how many samples it filled in, or -1, so anything but 3 leaves the array
    // incomplete.
    if (getloadavg(load.data(), 3) != 3) return "unknown";
    return fmt::format("{:.1f} {:.1f} {:.1f}", load[0], load[1], load[2]);
}

/// The table of targets, after the runs; false if one of those measured falls short. JSON or CSV on standard output
/// stays whole, as the table then goes to standard error.
bool PrintTargets(const Figures& figures, const std::string& loadBefore) {
    std::FILE* const out = figures.ShowsTable() ? stdout : stderr;
    // Pushes out what the reporter has printed, so that the table comes after it even when it goes
    // to the other stream.
    std::fflush(stdout);
    fmt::print(out, "\nTargets (load average before {}, after {})\n\n", loadBefore, LoadAverage());
    fmt::print(out, "| {:<48} | {:>20} | {:>20} | {:<5} |\n", "figure", "measured", "target", "holds");
    // The dashes match the padded cells: 48 and two spaces make 50, and 20 and two spaces make 22,
    // of which the last is the colon that aligns a Markdown column to the right.
    fmt::print(out, "|{:-<50}|{:-<21}:|{:-<21}:|{:-<7}|\n", "", "", "", "");
    bool allHold = true;
    for (const Target& target : Targets()) {
        const std::optional<double> value = target.measure(figures);
        // The limit itself passes: exactly 30 fps meets a target of at least 30. A figure that is
        // not a number fails either way.
        const bool holds = value && (target.atLeast ? *value >= target.limit : *value <= target.limit);
        // A missing figure leaves the result as it was, so a run of a few chosen benchmarks can
        // still succeed.
        allHold = allHold && (holds || !value);
        const std::string measured = value ? fmt::format("{:.3g} {}", *value, target.unit) : "not run";
        const std::string wanted = fmt::format("{} {:g} {}", target.atLeast ? ">=" : "<=", target.limit, target.unit);
        fmt::print(out, "| {:<48} | {:>20} | {:>20} | {:<5} |\n", target.figure, measured, wanted,
                   value ? (holds ? "yes" : "NO") : "");
    }
    return allHold;
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so what is left over is unknown to it. It must
    // come before Figures is made, whose display is chosen by --benchmark_format.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    // Taken before the runs, because they raise the load themselves.
    const std::string loadBefore = LoadAverage();
    Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    benchmark::Shutdown();
    return PrintTargets(figures, loadBefore) ? EXIT_SUCCESS : EXIT_FAILURE;
}
