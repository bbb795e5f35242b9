/*
 * Turns --free-bands or --if-plan into CSV for a solved analysis. addTo registers the options and
 * keeps pointers to --threshold and --known-levels-only, so misplaced can tell whether the user
 * gave them. render reads the threshold first, then either hands over to planCsv or builds the
 * band setup and passes it to freeBands. planCsv checks that each --if-plan setting was given,
 * reads the three numbers, maps --lo-side through a fixed table and turns the planner's faults
 * into messages naming the options. Every number is held as text until render or planCsv reads it,
 * so a bad value comes back as an InputFault naming its option.
 */
#include "chart_options.h"

#include "band_csv.h"
#include "band_setup.h"
#include "conversions.h"
#include "free_bands.h"
#include "if_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace orvex::cli {

namespace {

// Maps each --lo-side spelling to its LoSide; planCsv compares the text exactly, so "Low" or "LOW"
// is refused.
struct SideName {
    std::string_view name;
    LoSide side;
};
constexpr std::array<SideName, 3> SideNames{{
    {"low", LoSide::Low},
    {"high", LoSide::High},
    {"sum", LoSide::Sum},
}};

// The number in an option's text, or a fault naming the option.
std::variant<double, InputFault> number(const char* option, const std::string& text)
{
    // An empty result from readStrict is reported as not a number, quoting the text just as it was
    // given.
    const std::optional<double> value = readStrict(text);
    if (!value)
        return InputFault{std::string(option) + ": \"" + text + "\" is not a number"};
    return *value;
}

// The fault for an --if-plan setting left out; planCsv checks all four for presence before it
// reads any of them.
InputFault missing(const char* option)
{
    return InputFault{std::string("--if-plan needs ") + option};
}

} // namespace

void ChartOptions::addTo(CLI::App& app)
{
    auto* bands = app.add_flag("--free-bands", freeBands_,
                               "print the RF sub-bands in which no spur lies in the display range, as CSV: start, "
                               "stop, width and the product closing each side (--format csv only)");
    auto* plan = app.add_flag("--if-plan", ifPlan_,
                              "print the IF centres, from --if-from to --if-to, at which no spur falls into the IF "
                              "band for any RF in the band, with the LO each implies, as CSV (--format csv only)");
    // The two flags exclude each other, so after a parse at most one of freeBands_ and ifPlan_ is
    // set; render tests ifPlan_ first.
    bands->excludes(plan);
    // The pointer is kept so misplaced can ask whether --threshold was given; when it was not,
    // render reads the member's "-100" default.
    thresholdOption_ = app.add_option("--threshold", threshold_,
                   "level in dB at and above which a product is a spur, for --free-bands and --if-plan "
                   "(default -100)")
        ->type_name("DB");
    knownLevelsOnlyOption_ = app.add_flag("--known-levels-only", knownLevelsOnly_,
                 "a product without a level (beyond the level model) is no spur; by default it is one");
    // Each of the four IF settings needs --if-plan, so CLI11 refuses them without it; left out,
    // they stay empty text, which planCsv reports as missing.
    app.add_option("--if-bandwidth", bandwidth_, "IF bandwidth: the IF band is the centre -+ half of it")
        ->type_name("BW")
        ->needs(plan);
    app.add_option("--lo-side", loSide_,
                   "low (IF = RF - LO), high (IF = LO - RF) or sum (IF = RF + LO); the LO puts the RF band's "
                   "centre at the IF centre")
        ->type_name("SIDE")
        ->needs(plan);
    app.add_option("--if-from", ifFrom_, "lowest IF centre to try")->type_name("F1")->needs(plan);
    app.add_option("--if-to", ifTo_, "highest IF centre to try")->type_name("F2")->needs(plan);
}

bool ChartOptions::chosen() const
{
    return freeBands_ || ifPlan_;
}

std::optional<InputFault> ChartOptions::misplaced() const
{
    if (chosen())
        return std::nullopt;
    // Only these two are checked, because every other chart setting already needs --if-plan
    // through CLI11; an option counts as given once CLI11 has seen it at least once.
    for (const CLI::Option* option : {thresholdOption_, knownLevelsOnlyOption_})
        if (option->count() > 0)
            return InputFault{option->get_name() + " requires --free-bands or --if-plan"};
    return std::nullopt;
}

std::variant<std::string, InputFault> ChartOptions::render(const Analysis& analysis) const
{
    // The threshold is read for both outputs, so a bad --threshold is reported before any band or
    // plan is worked out.
    const auto threshold = number("--threshold", threshold_);
    if (const auto* fault = std::get_if<InputFault>(&threshold))
        return *fault;
    if (ifPlan_)
        return planCsv(analysis, std::get<double>(threshold));
    // bandSetup gives none when the setup has no RF point, and the fault then names --free-bands.
    const std::optional<BandSetup> setup = bandSetup(analysis);
    if (!setup)
        return InputFault{"--free-bands: the setup has no RF point"};
    return freeBandsCsv(freeBands(*setup, SpurCriteria{std::get<double>(threshold), knownLevelsOnly_}));
}

std::variant<std::string, InputFault> ChartOptions::planCsv(const Analysis& analysis, double threshold) const
{
    // Presence is checked in this order, so with --if-bandwidth and --if-to both left out, the
    // fault names --if-bandwidth.
    if (bandwidth_.empty())
        return missing("--if-bandwidth");
    if (loSide_.empty())
        return missing("--lo-side");
    if (ifFrom_.empty())
        return missing("--if-from");
    if (ifTo_.empty())
        return missing("--if-to");
    const auto bandwidth = number("--if-bandwidth", bandwidth_);
    const auto from = number("--if-from", ifFrom_);
    const auto to = number("--if-to", ifTo_);
    // All three are read before any fault is returned; the first bad one, in the order bandwidth,
    // from, to, is reported.
    for (const auto* read : {&bandwidth, &from, &to})
        if (const auto* fault = std::get_if<InputFault>(read))
            return *fault;
    const auto side = std::find_if(SideNames.begin(), SideNames.end(), [&](const SideName& s) { return s.name == loSide_; });
    if (side == SideNames.end())
        return InputFault{"--lo-side: \"" + loSide_ + "\" is not one of low, high, sum"};
    // The setup is looked up before the range order is checked, so a setup without an RF point is
    // reported even when --if-from is above --if-to.
    const std::optional<BandSetup> setup = bandSetup(analysis);
    if (!setup)
        return InputFault{"--if-plan: the setup has no RF point"};

    PlanRequest request;
    request.rfBand = setup->rfBand;
    request.ifBandwidth = std::get<double>(bandwidth);
    request.side = side->side;
    request.ifCentres = {std::get<double>(from), std::get<double>(to)};
    request.nMax = setup->nMax;
    request.mMax = setup->mMax;
    request.criteria = {threshold, knownLevelsOnly_};
    // Equal ends pass; --if-from 200 with --if-to 100 is refused here, before planIf runs.
    if (request.ifCentres.from > request.ifCentres.to)
        return InputFault{"--if-from: above --if-to"};
    const auto plan = planIf(request, setup->levels);
    if (const auto* fault = std::get_if<PlanFault>(&plan)) {
        // BadBandwidth is reported as a negative bandwidth; every other PlanFault is reported as
        // no usable IF centre in the range.
        if (*fault == PlanFault::BadBandwidth)
            return InputFault{"--if-bandwidth: must not be below 0"};
        return InputFault{"--if-from, --if-to: no IF centre there keeps the IF and the LO at or above 0"};
    }
    return planZonesCsv(std::get<IfPlan>(plan));
}

} // namespace orvex::cli
