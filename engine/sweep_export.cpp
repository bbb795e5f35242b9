#include "sweep_export.h"

#include "setup_json.h"
#include "shortest_text.h"
#include "sweep_rows.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace orvex {

namespace {

// About as long as a typical row, to size the text once.
constexpr std::size_t CsvRowChars = 40;

std::size_t rowCount(const Analysis& analysis)
{
    const auto kinds = analysis.sumOnly() ? 1 : 2;
    const auto products = std::max(0, analysis.nMax() + 1) * std::max(0, analysis.mMax() + 1);
    return static_cast<std::size_t>(analysis.pointCount()) * static_cast<std::size_t>(products * kinds);
}

void appendCsvRow(std::string& out, const SweepRow& row)
{
    appendShortest(out, row.rf);
    out += ',';
    out += std::to_string(row.n);
    out += ',';
    out += std::to_string(row.m);
    out += ',';
    out += kindText(row.kind);
    out += ',';
    appendShortest(out, row.product.frequency);
    out += row.product.inDisplayRange ? ",true," : ",false,";
    if (row.level)
        appendShortest(out, *row.level);
    out += '\n';
}

nlohmann::ordered_json jsonRow(const SweepRow& row)
{
    nlohmann::ordered_json object;
    object["rf"] = shortestAsDouble(row.rf);
    object["n"] = row.n;
    object["m"] = row.m;
    object["kind"] = kindText(row.kind);
    object["frequency"] = shortestAsDouble(row.product.frequency);
    object["in_display_range"] = row.product.inDisplayRange;
    object["level_db"] = row.level ? nlohmann::ordered_json(*row.level) : nlohmann::ordered_json(nullptr);
    return object;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string_view kindText(ProductKind kind)
{
    return kind == ProductKind::Sum ? "sum" : "difference";
}

std::string sweepCsv(const Analysis& analysis)
{
    std::string out;
    out.reserve(SweepCsvHeader.size() + 1 + rowCount(analysis) * CsvRowChars);
    out += SweepCsvHeader;
    out += '\n';
    forEachSweepRow(analysis, [&out](const SweepRow& row) { appendCsvRow(out, row); });
    return out;
}

void writeSweepCsv(const Analysis& analysis, std::ostream& out)
{
    out << sweepCsv(analysis);
}

std::string sweepJson(const Analysis& analysis, const AnalysisSetup& setup)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    rows.get_ref<nlohmann::ordered_json::array_t&>().reserve(rowCount(analysis));
    forEachSweepRow(analysis, [&rows](const SweepRow& row) { rows.push_back(jsonRow(row)); });

    nlohmann::ordered_json document;
    document["format"] = SweepFormatName;
    document["version"] = SweepFormatVersion;
    document["unit"] = unitText(analysis.unit());
    document["setup"] = setupToJson(setup);
    document["rows"] = std::move(rows);
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void writeSweepJson(const Analysis& analysis, const AnalysisSetup& setup, std::ostream& out)
{
    out << sweepJson(analysis, setup);
}

std::optional<ExportFormat> exportFormatFor(const std::filesystem::path& file)
{
    const std::string extension = lowerCase(file.extension().string());
    if (extension == ".csv")
        return ExportFormat::Csv;
    if (extension == ".json")
        return ExportFormat::Json;
    return std::nullopt;
}

std::string sweepExport(ExportFormat format, const Analysis& analysis, const AnalysisSetup& setup)
{
    return format == ExportFormat::Csv ? sweepCsv(analysis) : sweepJson(analysis, setup);
}

} // namespace orvex
