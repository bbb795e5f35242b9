/*
 * Turns one solved analysis into export text, as CSV or as JSON. Both formats take their rows from
 * forEachSweepRow, so they share its order and its sum-only rule. The CSV path appends each row to
 * one pre-sized string through CsvWriter. The JSON path builds an ordered array of row objects and
 * wraps it with the format name, version, unit and setup. exportFormatFor picks a format from a
 * file's extension, and sweepExport builds the text for it.
 */
#include "sweep_export.h"

#include "setup_json.h"
#include "shortest_text.h"
#include "sweep_rows.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace orvex {

namespace {

// About as long as a typical row, to size the text once.
constexpr std::size_t CsvRowChars = 40;

// The number of rows forEachSweepRow visits: points × (nMax+1) × (mMax+1) × kinds. For example,
// 101 points with nMax 6 and mMax 5 and both kinds give 101 × 42 × 2 = 8484 rows. A negative
// maximum counts as no products.
std::size_t rowCount(const Analysis& analysis)
{
    const auto kinds = analysis.sumOnly() ? 1 : 2;
    const auto products = std::max(0, analysis.nMax() + 1) * std::max(0, analysis.mMax() + 1);
    return static_cast<std::size_t>(analysis.pointCount()) * static_cast<std::size_t>(products * kinds);
}

void appendInt(std::string& out, int value)
{
    // Twelve characters hold any 32-bit int with its sign. to_chars writes no terminator, so only
    // the characters up to end.ptr are appended.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// Writes the rows, formatting each RF point's frequency and each product's
// level once rather than on every row: a third of the numbers each.
class CsvWriter {
public:
    explicit CsvWriter(std::string& out) : out_(out) {}

    void operator()(const SweepRow& row)
    {
        // Rows arrive grouped by point, so each point's RF text is formatted once. Because point_
        // starts at -1, the first row always formats it.
        if (row.point != point_) {
            point_ = row.point;
            rfText_ = shortestText(row.rf) + ',';
        }
        out_ += rfText_;
        appendInt(out_, row.n);
        out_ += ',';
        appendInt(out_, row.m);
        out_ += ',';
        out_ += kindText(row.kind);
        out_ += ',';
        appendShortest(out_, row.product.frequency);
        out_ += row.product.inDisplayRange ? ",true," : ",false,";
        out_ += levelText(row);
        out_ += '\n';
    }

private:
    // A level depends only on n and m, so each pair is formatted once per export. An engaged but
    // empty string marks a product with no level, so it is not looked up again. n and m must stay
    // within MaxHarmonic.
    const std::string& levelText(const SweepRow& row)
    {
        auto& text = levelTexts_[row.n][row.m];
        if (!text) {
            text.emplace();
            if (row.level)
                appendShortest(*text, *row.level);
        }
        return *text;
    }

    std::string& out_;
    int point_ = -1;
    std::string rfText_;
    std::array<std::array<std::optional<std::string>, MaxHarmonic + 1>, MaxHarmonic + 1> levelTexts_{};
};

// JSON has no infinity, and the library would write null, which here means
// no level. A drive of 1e308 dBm does take a level past the double range:
// it is written as the CSV writes it, "inf" or "-inf", as a string.
nlohmann::ordered_json jsonLevel(const std::optional<double>& level)
{
    if (!level)
        return nullptr;
    if (std::isinf(*level))
        return *level > 0 ? "inf" : "-inf";
    return *level;
}

nlohmann::ordered_json jsonRow(const SweepRow& row)
{
    // ordered_json keeps keys in insertion order, so each object lists its fields in the order set
    // here.
    nlohmann::ordered_json object;
    object["rf"] = shortestAsDouble(row.rf);
    object["n"] = row.n;
    object["m"] = row.m;
    object["kind"] = kindText(row.kind);
    object["frequency"] = shortestAsDouble(row.product.frequency);
    object["in_display_range"] = row.product.inDisplayRange;
    object["level_db"] = jsonLevel(row.level);
    return object;
}

std::string lowerCase(std::string text)
{
    // Each character goes through unsigned char, because std::tolower is undefined for negative
    // char values.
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
    forEachSweepRow(analysis, CsvWriter(out));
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
    // The document is indented by two spaces and non-ASCII text is kept as it is. Invalid UTF-8
    // becomes U+FFFD instead of throwing an exception.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void writeSweepJson(const Analysis& analysis, const AnalysisSetup& setup, std::ostream& out)
{
    out << sweepJson(analysis, setup);
}

std::optional<ExportFormat> exportFormatFor(const std::filesystem::path& file)
{
    // The extension includes its dot, so "Data.CSV" gives ".csv". A name with no extension gives
    // an empty string, which matches neither format.
    const std::string extension = lowerCase(file.extension().string());
    if (extension == ".csv")
        return ExportFormat::Csv;
    if (extension == ".json")
        return ExportFormat::Json;
    return std::nullopt;
}

std::string sweepExport(ExportFormat format, const Analysis& analysis, const AnalysisSetup& setup)
{
    // Any format other than Csv produces JSON.
    return format == ExportFormat::Csv ? sweepCsv(analysis) : sweepJson(analysis, setup);
}

} // namespace orvex
