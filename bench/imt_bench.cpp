#include "imt_file.h"
#include "level_source.h"
#include "line_heights.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace orvex;

// The largest table a file may hold, 15 x 15, with its reference powers and
// a comment, as a data sheet's table would come.
std::string largestTableText()
{
    std::string text = "! 15 x 15 spur table\nRF_POWER -10\nLO_POWER 7\n";
    for (int m = 0; m < ImtMaxSize; ++m) {
        for (int n = 0; n < ImtMaxSize; ++n) {
            if (n > 0)
                text += '\t';
            text += std::to_string(m == 1 && n == 1 ? 0 : 20 + 3 * m + n);
        }
        text += '\n';
    }
    return text;
}

// Parsing the text and the table's levels at the applied drive.
void BM_ParseAndLevelLargestTable(benchmark::State& bench)
{
    const std::string text = largestTableText();
    LevelInputs drive;
    for (auto _ : bench) {
        const ImtTable table = std::get<ImtTable>(parseImt(text));
        const LevelSource source(loadedTable(table, ImtReference{drive.rfPower, drive.loPower}, "bench.imt"));
        ProductLevels levels = source.levels(drive);
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(BM_ParseAndLevelLargestTable)->Unit(benchmark::kMicrosecond);

// What Load and the next recomputation do, short of the widgets: read the
// file from disk, take it as the level source, compute every level and the
// heights of the analyzer's 69 levelled lines.
void BM_LoadLargestTableFileAndRelevel(benchmark::State& bench)
{
    const auto path = std::filesystem::temp_directory_path() / "orvex_bench_15x15.imt";
    std::ofstream(path, std::ios::binary) << largestTableText();
    LevelInputs drive;
    drive.rfPower = -3;
    for (auto _ : bench) {
        const auto read = readImtFile(path);
        const LevelSource source(loadedTable(std::get<ImtTable>(read), ImtReference{}, path.string()));
        auto heights = lineHeightsFor(source.levels(drive));
        benchmark::DoNotOptimize(heights);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadLargestTableFileAndRelevel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
