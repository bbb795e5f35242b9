#pragma once

#include "analysis.h"
#include "analysis_setup.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace orvex {

// The whole analysis of one solve, one row per RF point, product and kind
// (the order and the sum-only rule of forEachSweepRow). Frequencies are in
// the analysis's unit and every number is the shortest text that reads back
// to the same value: single precision for frequencies, double for levels.
//
// CSV: the header below, then one line per row, "\n" line ends:
//   12.5,2,1,difference,35.5,true,-35
// in_display_range is true or false; level_db is empty where the level model
// has none (0 x 0, and N above 6 or M above 5).
inline constexpr std::string_view SweepCsvHeader = "rf,n,m,kind,frequency,in_display_range,level_db";

// JSON: { "format": "orvex-sweep", "version": 1, "unit": "GHz",
//         "setup": { the setup document of setup_file.h },
//         "rows": [ { "rf": 12.5, "n": 2, "m": 1, "kind": "difference",
//                     "frequency": 35.5, "in_display_range": true,
//                     "level_db": -35.0 }, ... ] }
// level_db is null where there is none.
inline constexpr std::string_view SweepFormatName = "orvex-sweep";
inline constexpr int SweepFormatVersion = 1;

// "sum" or "difference".
std::string_view kindText(ProductKind kind);

void writeSweepCsv(const Analysis& analysis, std::ostream& out);
std::string sweepCsv(const Analysis& analysis);

// setup: the inputs the analysis was solved from, written beside the rows.
void writeSweepJson(const Analysis& analysis, const AnalysisSetup& setup, std::ostream& out);
std::string sweepJson(const Analysis& analysis, const AnalysisSetup& setup);

enum class ExportFormat { Csv, Json };

// By the file's extension, ignoring case: ".csv" or ".json"; none otherwise.
std::optional<ExportFormat> exportFormatFor(const std::filesystem::path& file);

// The export in either format.
std::string sweepExport(ExportFormat format, const Analysis& analysis, const AnalysisSetup& setup);

} // namespace orvex
