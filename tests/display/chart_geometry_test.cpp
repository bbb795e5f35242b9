/*
 * Tests the chart and planner geometry: AxisMap's linear value-to-pixel mapping, ChartView's home
 * span with zoom and pan, nice tick labels, and label placement around anchors. It also covers the
 * chart scene built from the start-up analysis, hover picking and text, the CSV writers for free
 * bands and IF zones, and the planner scene. Most cases are tables of named rows run under
 * SCOPED_TRACE, so a failure names its row. The chart scene tests share one BandSetup built once
 * from the default analysis and measure text at 6 pixels per character and 10 pixels high, so
 * every expected pixel can be worked out by hand.
 */
#include "band_csv.h"
#include "chart_hover.h"
#include "chart_links.h"
#include "chart_scene.h"
#include "chart_ticks.h"
#include "chart_view.h"
#include "label_placement.h"
#include "planner_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvex {
namespace {

struct MapCase {
    const char* name;
    Span values;
    Span pixels;
    double value;
    double pixel;
};

// 14.5 lies halfway through 12.5 to 16.5, so it maps to 200. A pixel span given high to low makes
// the axis run upward: 50 in 28 to 52 maps to 300 - 22/24 x 300 = 25, and 64 maps to -150. A value
// span of no width maps to the middle pixel.
const MapCase MapCases[] = {
    {"Across", {12.5, 16.5}, {0, 400}, 14.5, 200},
    {"UpwardsForFrequency", {28, 52}, {300, 0}, 50, 25},
    {"BeyondTheSpanExtends", {28, 52}, {300, 0}, 64, -150},
    {"ValuesOfNoWidthMapToTheMiddle", {12.5, 12.5}, {0, 400}, 12.5, 200},
};

TEST(AxisMapTest, MapsBothWays)
{
    for (const MapCase& c : MapCases) {
        SCOPED_TRACE(c.name);
        const AxisMap map(c.values, c.pixels);
        EXPECT_DOUBLE_EQ(map.toPixel(c.value), c.pixel);
        EXPECT_DOUBLE_EQ(map.toValue(c.pixel), c.value);
    }
    EXPECT_DOUBLE_EQ(AxisMap({12.5, 12.5}, {0, 400}).toPixel(99), 200) << "every value";
    EXPECT_DOUBLE_EQ(AxisMap({10, 20}, {5, 5}).toPixel(17), 5) << "a pixel span of no width";
    // The inverse over a pixel span of no width returns the middle of the value span, 15.
    EXPECT_DOUBLE_EQ(AxisMap({10, 20}, {5, 5}).toValue(5), 15);
}

struct HomeCase {
    const char* name;
    double low;
    double high;
    Span home;
};

// The margin is 10 percent of the width on each side, so 30 to 50 becomes 28 to 52. A range of no
// width takes 10 percent of its value instead (40 gives 36 to 44), one at zero falls back to -1 to
// 1, and reversed bounds are swapped.
const HomeCase HomeCases[] = {
    {"TenPercentEachSide", 30, 50, {28, 52}},
    {"RangeOfNoWidth", 40, 40, {36, 44}},
    {"RangeOfNoWidthAtZero", 0, 0, {-1, 1}},
    {"InvertedShownTheRightWayRound", 50, 30, {28, 52}},
};

TEST(ChartViewTest, HomeIsTheDisplayRangeWithAMargin)
{
    for (const HomeCase& c : HomeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChartView::homeFor(c.low, c.high), c.home);
    }
}

TEST(ChartViewTest, ZoomKeepsTheAnchorPanMovesResetReturns)
{
    ChartView view({28, 52});
    // A factor of 2 halves the width to 12 and keeps 40 at the same fraction, giving 34 to 46. A
    // factor of 0.5 about 34 doubles the width to 24 with 34 fixed at the left, giving 34 to 58.
    // pan(-2) then shifts both ends down by 2.
    view.zoom(40, 2);
    EXPECT_DOUBLE_EQ(view.span().from, 34);
    EXPECT_DOUBLE_EQ(view.span().to, 46);
    view.zoom(34, 0.5);
    EXPECT_DOUBLE_EQ(view.span().from, 34);
    EXPECT_DOUBLE_EQ(view.span().to, 58);
    view.pan(-2);
    EXPECT_EQ(view.span(), (Span{32, 56}));
    view.reset();
    EXPECT_EQ(view.span(), (Span{28, 52}));

    // Endless zooming stops at a width that still has room between pixels.
    for (int i = 0; i < 200; ++i)
        view.zoom(40, 10);
    EXPECT_GT(view.span().width(), 0);
    // The bounds are checked with a 0.1 percent tolerance: zooming in against NarrowestPart x 40,
    // and zooming out against WidestMultiple x 24, the home width.
    EXPECT_GE(view.span().width(), ChartView::NarrowestPart * 40 * 0.999);
    for (int i = 0; i < 400; ++i)
        view.zoom(40, 0.1);
    EXPECT_LE(view.span().width(), ChartView::WidestMultiple * 24 * 1.001);
    // Factors of 0 or below and an infinite pan are ignored, so the span stays finite.
    view.zoom(40, 0);
    view.zoom(40, -3);
    view.pan(HUGE_VAL);
    EXPECT_TRUE(std::isfinite(view.span().from) && std::isfinite(view.span().to)) << "nonsense is ignored";

    // A home narrower than the narrowest zoom: zooming in does not widen it.
    ChartView tiny(ChartView::homeFor(1e-10, 1e-10));
    // This home is already narrower than the narrowest zoom, so the limit must not widen it when
    // zooming in or narrow it when zooming out.
    const double home = tiny.span().width();
    tiny.zoom(1e-10, 1.25);
    EXPECT_LE(tiny.span().width(), home);
    tiny.zoom(1e-10, 0.8);
    EXPECT_GE(tiny.span().width(), home);
}

struct TickCase {
    const char* name;
    Span span;
    int wanted;
    std::vector<std::string> texts;
};

// The steps in these rows are 5, 0.2 and 1, and tenths are written without float noise. A span of
// no width yields just its value, and an infinite span yields no ticks.
const TickCase TickCases[] = {
    {"Fives", {28, 52}, 4, {"30", "35", "40", "45", "50"}},
    {"TenthsWithoutRoundingNoise", {0, 0.7}, 4, {"0", "0.2", "0.4", "0.6"}},
    {"EitherWayRound", {52, 28}, 4, {"30", "35", "40", "45", "50"}},
    {"AcrossZero", {-1, 1}, 2, {"-1", "0", "1"}},
    {"NoWidth", {12.5, 12.5}, 4, {"12.5"}},
    {"NotFinite", {0, HUGE_VAL}, 4, {}},
};

TEST(TicksTest, RoundValuesInsideTheSpan)
{
    for (const TickCase& c : TickCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> texts;
        for (const Tick& t : niceTicks(c.span, c.wanted))
            texts.push_back(t.text);
        EXPECT_EQ(texts, c.texts);
    }
}

// Zoomed until the span is only a few doubles wide, where the multiples of
// the step outrun the doubles that count them.
TEST(TicksTest, ASpanAFewDoublesWideStillEnds)
{
    // Spans a few doubles wide at three magnitudes. Tick generation must still end, with at most
    // six ticks rising inside the span, even when multiples of the step cannot be told apart.
    const Span spans[] = {{14.5, std::nextafter(14.5, 15.0)},
                          {1e16, 1e16 + 2},
                          {1e300, std::nextafter(std::nextafter(1e300, 2e300), 2e300)}};
    for (const Span& span : spans) {
        SCOPED_TRACE(span.low());
        const std::vector<Tick> ticks = niceTicks(span, 5);
        EXPECT_LE(ticks.size(), 6u);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_TRUE(ticks[i].value >= span.low() && ticks[i].value <= span.high()) << ticks[i].text;
            if (i > 0) {
                EXPECT_GT(ticks[i].value, ticks[i - 1].value);
            }
        }
    }
}

struct LabelCase {
    const char* name;
    std::vector<LabelRequest> requests;
    std::vector<std::optional<PixelRect>> expected;
};

const PixelRect Area{0, 0, 100, 100};

// Each label sits 2 pixels off its anchor. It goes above right first, at (52, 38) for anchor (50,
// 50) and 20 by 10, and a second label at the same anchor goes below. It moves left when the right
// side would leave the area (95 - 2 - 20 = 73) and below when the top would (5 + 2 = 7). A label
// wider than the 100-pixel area gets nullopt.
const LabelCase LabelCases[] = {
    {"AboveRightFirst", {{{50, 50}, 20, 10}}, {PixelRect{52, 38, 20, 10}}},
    {"SecondAtTheSameAnchorGoesBelow",
     {{{50, 50}, 20, 10}, {{50, 50}, 20, 10}},
     {PixelRect{52, 38, 20, 10}, PixelRect{52, 52, 20, 10}}},
    {"AtTheRightEdgeGoesLeft", {{{95, 50}, 20, 10}}, {PixelRect{73, 38, 20, 10}}},
    {"AtTheTopGoesBelow", {{{50, 5}, 20, 10}}, {PixelRect{52, 7, 20, 10}}},
    {"NoRoomLeftOut", {{{50, 50}, 200, 10}}, {std::nullopt}},
};

TEST(LabelPlacementTest, BesideTheAnchorWithoutOverlaps)
{
    for (const LabelCase& c : LabelCases) {
        SCOPED_TRACE(c.name);
        const auto placed = placeLabels(c.requests, Area);
        ASSERT_EQ(placed.size(), c.expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            ASSERT_EQ(placed[i].has_value(), c.expected[i].has_value()) << i;
            if (placed[i]) {
                EXPECT_DOUBLE_EQ(placed[i]->left, c.expected[i]->left);
                EXPECT_DOUBLE_EQ(placed[i]->top, c.expected[i]->top);
            }
        }
    }
}

TEST(LabelPlacementTest, ACrowdNeverOverlapsAndStaysInside)
{
    // Forty identical requests at one anchor. Only eight are placed, all inside the area and none
    // overlapping; the rest are left out.
    std::vector<LabelRequest> crowd(40, LabelRequest{{50, 50}, 12, 8});
    const auto placed = placeLabels(crowd, Area);
    std::vector<PixelRect> shown;
    for (const auto& p : placed)
        if (p)
            shown.push_back(*p);
    EXPECT_EQ(shown.size(), 8u) << "eight spots around one anchor";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(Area.contains(shown[i]));
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].overlaps(shown[j])) << i << " and " << j;
    }
}

class FixedMeasure : public TextMeasure {
public:
    // Fixed sizes make label boxes exact: 6 pixels per character and 10 pixels high.
    double width(const std::string& text) const override { return 6.0 * static_cast<double>(text.size()); }
    double height() const override { return 10; }
};

const BandSetup& startUp()
{
    // Built on first use and shared by all tests. std::get and the dereference assume the default
    // analysis yields an Analysis and a BandSetup.
    static const BandSetup setup = *bandSetup(std::get<Analysis>(analyse(AnalysisSetup{})));
    return setup;
}

// The start-up setup on a 400 x 300 plot at (10, 20): RF 12.5 to 16.5 across,
// the home view 28 to 52 upwards, 12.5 pixels a GHz.
class ChartSceneTest : public testing::Test {
protected:
    // Lines below -30 dB are faded. Marker2 at 99 lies outside the 28 to 52 view, so only marker1
    // is drawn.
    ChartSceneTest() : content(chartContent(startUp(), SpurCriteria{-30, false}))
    {
        content.marker1 = 37;
        content.marker2 = 99; // out of view
        content.pointRf = 14.5;
    }

    // Every scene uses the home view for display 30 to 50, which is 28 to 52 upward over the
    // plot's 300 pixels.
    ChartScene scene() const { return buildChartScene(content, ChartView::homeFor(30, 50), Plot, measure); }

    const ChartLine* find(const ChartScene& s, ProductId id) const
    {
        // Scene lines refer back to content.lines by index. A product with no segment in view has
        // no scene line and yields nullptr.
        for (const ChartLine& line : s.lines)
            if (content.lines[line.line].line.id == id)
                return &line;
        return nullptr;
    }

    static constexpr PixelRect Plot{10, 20, 400, 300};
    FixedMeasure measure;
    ChartContent content;
};

TEST_F(ChartSceneTest, BandMarkersAndPointInPixels)
{
    const ChartScene s = scene();
    ASSERT_TRUE(s.displayBand.has_value());
    EXPECT_DOUBLE_EQ(s.displayBand->from, 20 + 2 * 12.5);  // 50 GHz
    EXPECT_DOUBLE_EQ(s.displayBand->to, 320 - 2 * 12.5);   // 30 GHz
    ASSERT_EQ(s.markers.size(), 1u);
    EXPECT_DOUBLE_EQ(s.markers[0], 320 - 9 * 12.5);
    ASSERT_TRUE(s.pointX.has_value());
    // RF 14.5 is 2 GHz into 12.5 to 16.5, at 100 pixels per GHz, so x = 10 + 200 = 210.
    EXPECT_DOUBLE_EQ(*s.pointX, 210);
}

TEST_F(ChartSceneTest, LinesClippedInClosedForm)
{
    const ChartScene s = scene();
    // 2 x LO = 48: flat across the whole band.
    const ChartLine* flat = find(s, {2, 0, ProductKind::Sum});
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(flat->segmentCount, 1);
    EXPECT_DOUBLE_EQ(flat->segments[0].a.x, 10);
    EXPECT_DOUBLE_EQ(flat->segments[0].b.x, 410);
    // 48 GHz is 20 above the bottom of 28, so y = 320 - 20 x 12.5 = 70.
    EXPECT_DOUBLE_EQ(flat->segments[0].a.y, 320 - 20 * 12.5);
    EXPECT_FALSE(flat->faded) << "-14 dB is above -30";
    // 0 x 4 = 4 RF leaves the view (52) at RF 13.
    const ChartLine* rising = find(s, {0, 4, ProductKind::Sum});
    ASSERT_NE(rising, nullptr);
    ASSERT_EQ(rising->segmentCount, 1);
    EXPECT_DOUBLE_EQ(rising->segments[0].a.x, 10);
    EXPECT_DOUBLE_EQ(rising->segments[0].a.y, 320 - (50 - 28) * 12.5);
    // 4 x RF reaches 52 at RF 13, which is 0.5 GHz in, so x = 10 + 50 and y is the plot top, 20.
    EXPECT_DOUBLE_EQ(rising->segments[0].b.x, 60);
    EXPECT_DOUBLE_EQ(rising->segments[0].b.y, 20);
    EXPECT_TRUE(rising->faded) << "-89 dB is below -30";
    // 4 x LO + RF never comes into view.
    EXPECT_EQ(find(s, {4, 1, ProductKind::Sum}), nullptr);
    // The wanted outputs are never faded.
    EXPECT_FALSE(find(s, {1, 1, ProductKind::Sum})->faded);
}

TEST_F(ChartSceneTest, FadedFirstThenWeakestToStrongest)
{
    const ChartScene s = scene();
    // Faded lines come first, then lines in rising weight, so the strongest lines are drawn last.
    for (std::size_t i = 1; i < s.lines.size(); ++i) {
        const ChartLine& a = s.lines[i - 1];
        const ChartLine& b = s.lines[i];
        EXPECT_TRUE(a.faded > b.faded || (a.faded == b.faded && a.weight <= b.weight)) << i;
    }
}

TEST_F(ChartSceneTest, LabelsWhereSpursEnterTheRangeWithoutOverlaps)
{
    const ChartScene s = scene();
    ASSERT_FALSE(s.labels.empty());
    const auto label = std::find_if(s.labels.begin(), s.labels.end(), [](const ChartLabel& l) { return l.text == "2x0"; });
    ASSERT_NE(label, s.labels.end());
    // 48 GHz at RF 12.5: above right of (10, 70); the 1 x 1 labels come first.
    EXPECT_DOUBLE_EQ(label->box.left, 12);
    for (std::size_t i = 0; i < s.labels.size(); ++i) {
        EXPECT_TRUE(Plot.contains(s.labels[i].box));
        for (std::size_t j = i + 1; j < s.labels.size(); ++j)
            EXPECT_FALSE(s.labels[i].box.overlaps(s.labels[j].box)) << s.labels[i].text << " " << s.labels[j].text;
    }
    // The 0x3 line is faded at this threshold, so it must have no label.
    for (const ChartLabel& l : s.labels)
        EXPECT_NE(l.text, "0x3") << "faded lines carry no label";
}

TEST_F(ChartSceneTest, ThresholdMovesTheFreeBands)
{
    EXPECT_TRUE(scene().freeBands.empty()) << "2 x LO at 48 closes the band";
    // At -13 dB the -14 dB 2 x LO line fades and no longer closes the band. This leaves one free
    // band across the whole plot width, 10 to 410.
    applyCriteria(content, SpurCriteria{-13, false});
    const ChartScene s = scene();
    ASSERT_EQ(s.freeBands.size(), 1u);
    EXPECT_EQ(s.freeBands[0], (Span{10, 410}));
    EXPECT_TRUE(find(s, {2, 0, ProductKind::Sum})->faded);
}

TEST_F(ChartSceneTest, HoverPicksTheLineAndTellsAboutIt)
{
    const ChartScene s = scene();
    // One pixel below the 2 x LO line, which is at y 70, picks that line; 30 pixels away is beyond
    // reach.
    const auto under = lineUnder(s, {210, 70 + 1});
    ASSERT_TRUE(under.has_value());
    const std::size_t line = s.lines[*under].line;
    EXPECT_EQ(content.lines[line].line.id, (ProductId{2, 0, ProductKind::Sum}));
    EXPECT_EQ(hoverText(content, line, 14.5),
              "2x0 sum\nAt RF 14.5 GHz: 48 GHz\nRange start 30 GHz: not crossed in the band\n"
              "Range stop 50 GHz: not crossed in the band\nLevel -14 dB");
    EXPECT_FALSE(lineUnder(s, {210, 70 + 30}).has_value()) << "nothing within reach";

    const auto faded = std::find_if(content.lines.begin(), content.lines.end(), [](const LeveledLine& l) {
        return l.line.id == ProductId{1, 4, ProductKind::Difference};
    });
    ASSERT_NE(faded, content.lines.end());
    // For the 1x4 difference at RF 15.5, |24 - 4 x 15.5| = 38, and the line reaches 30 at RF 13.5.
    EXPECT_EQ(hoverText(content, static_cast<std::size_t>(faded - content.lines.begin()), 15.5),
              "1x4 difference\nAt RF 15.5 GHz: 38 GHz\nRange start 30 GHz: crossed at RF 13.5 GHz\n"
              "Range stop 50 GHz: not crossed in the band\nLevel -89 dB (below the threshold)");
}

TEST(ChartHoverTest, BothSidesOfAFoldAndNoLevel)
{
    BandSetup setup;
    setup.lo = 10;
    setup.rfBand = {0, 10};
    setup.dispLow = 2;
    setup.dispHigh = 14;
    setup.nMax = 1;
    setup.mMax = 2;
    const ChartContent content = chartContent(setup, SpurCriteria{});
    const auto at = std::find_if(content.lines.begin(), content.lines.end(), [](const LeveledLine& l) {
        return l.line.id == ProductId{1, 2, ProductKind::Difference};
    });
    ASSERT_NE(at, content.lines.end());
    // With LO 10 the 1x2 difference is |10 - 2 x RF|, which is 8 at RF 1. It meets 2 on both sides
    // of the fold, at RF 4 and at RF 6. No levels were given, so the text says there is no level.
    EXPECT_EQ(hoverText(content, static_cast<std::size_t>(at - content.lines.begin()), 1),
              "1x2 difference\nAt RF 1 GHz: 8 GHz\nRange start 2 GHz: crossed at RF 4 GHz and 6 GHz\n"
              "Range stop 14 GHz: not crossed in the band\n"
              "No level (beyond the level model, or not measured in the spur table)");
}

TEST(BandCsvTest, FreeBandsAndZones)
{
    AnalysisSetup setup;
    setup.dispStart = "36";
    setup.dispStop = "40";
    const BandSetup band = *bandSetup(std::get<Analysis>(analyse(setup)));
    // Display 36 to 40 leaves one free stretch. It is closed below at 13.333... by 0x3 sum (3 x
    // 13.333 = 40) and above at 14 by 4x4 difference (96 - 56 = 40). An empty list writes only the
    // header.
    EXPECT_EQ(freeBandsCsv(freeBands(band, SpurCriteria{})),
              "start,stop,width,closed_below_by,closed_above_by\n"
              "13.333333333333334,14,0.6666666666666661,0x3 sum,4x4 difference\n");
    EXPECT_EQ(freeBandsCsv({}), "start,stop,width,closed_below_by,closed_above_by\n");
    // The band's ends are its single-precision RF points, written as the
    // window writes them; their difference is a single too.
    setup.rfStart = "12.3";
    setup.rfStop = "16.3";
    setup.dispStart = "1000";
    setup.dispStop = "1001";
    // With display 1000 to 1001 nothing crosses, so the free band is the whole RF band with no
    // closers. Its width 3.999999 is the single-precision difference of the two ends.
    EXPECT_EQ(freeBandsCsv(freeBands(*bandSetup(std::get<Analysis>(analyse(setup))), SpurCriteria{})),
              "start,stop,width,closed_below_by,closed_above_by\n"
              "12.3,16.3,3.999999,,\n");
    // A crossing that happens to be a single keeps all its digits: in KHz the
    // 2 x LO - RF difference meets the range start at RF 11765433.
    setup.loFreq = "10000000";
    setup.rfStart = "11000000";
    setup.rfStop = "12000000";
    setup.loHarmonics = "2";
    setup.rfHarmonics = "1";
    setup.dispStart = "8234567";
    setup.dispStop = "8300000";
    const std::string csv = freeBandsCsv(freeBands(*bandSetup(std::get<Analysis>(analyse(setup))), SpurCriteria{}));
    // 2 x 10000000 - RF = 8234567 gives RF 11765433, which must appear unrounded.
    EXPECT_NE(csv.find("11765433"), std::string::npos) << csv;

    ProductLevels levels;
    levels.db[0][1] = -20;
    levels.db[1][0] = -20;
    levels.db[1][1] = 0;
    const IfPlan plan = std::get<IfPlan>(planIf({{10, 12}, 2, LoSide::Low, {0, 20}, 1, 1, {}}, levels));
    EXPECT_EQ(planZonesCsv(plan), "if_centre_from,if_centre_to,lo_from,lo_to,closed_below_by,closed_above_by\n"
                                  "1,5,6,10,1x1 difference,1x0 sum\n"
                                  "6,9,2,5,1x0 sum,0x1 sum\n");
}

TEST(ChartLinksTest, NearestPointAndPlanChoice)
{
    const Analysis analysis = std::get<Analysis>(analyse(AnalysisSetup{}));
    // The points run from 12.5 to 16.5 every 0.4, so 14.6 is nearest 14.5, point 5. Values past
    // either end pick that end's point, and an analysis with no points gives -1.
    EXPECT_EQ(nearestRfPoint(analysis, 14.6), 5);
    EXPECT_EQ(nearestRfPoint(analysis, 0), 0);
    EXPECT_EQ(nearestRfPoint(analysis, 99), 10);
    AnalysisSetup none;
    none.steps = "-1";
    EXPECT_EQ(nearestRfPoint(std::get<Analysis>(analyse(none)), 14.6), -1);

    ProductLevels levels;
    levels.db[0][1] = -20;
    levels.db[1][0] = -20;
    levels.db[1][1] = 0;
    const IfPlan plan = std::get<IfPlan>(planIf({{10, 12}, 2, LoSide::Low, {0, 20}, 1, 1, {}}, levels));
    const PlanChoice middle = choosePlan(plan, plan.zones[1]); // IF 6 to 9
    // The middle zone (IF 6 to 9, LO 2 to 5) is taken at its centres: LO 3.5 and IF 7.5, shown
    // from 6.5 to 8.5.
    EXPECT_DOUBLE_EQ(middle.lo, 3.5);
    EXPECT_DOUBLE_EQ(middle.dispStart, 6.5);
    EXPECT_DOUBLE_EQ(middle.dispStop, 8.5);
    IfPlan wide = plan;
    wide.ifBandwidth = 8;
    const PlanChoice low = choosePlan(wide, plan.zones[0]); // IF 1 to 5, centre 3
    // Centre 3 less half of 8 would be -1, so the start is held at 0.
    EXPECT_DOUBLE_EQ(low.dispStart, 0) << "never below 0";
    EXPECT_DOUBLE_EQ(low.dispStop, 7);
}

void expectSpan(const Span& actual, const Span& expected)
{
    // A tolerance of 1e-9 allows for rounding when values are scaled to pixels.
    EXPECT_NEAR(actual.from, expected.from, 1e-9);
    EXPECT_NEAR(actual.to, expected.to, 1e-9);
}

TEST(PlannerSceneTest, RowsStrongestFirstBarsAndZones)
{
    ProductLevels levels;
    levels.db[0][1] = -20;
    levels.db[1][0] = -30;
    levels.db[1][1] = 0;
    const IfPlan plan = std::get<IfPlan>(planIf({{10, 12}, 2, LoSide::Low, {0, 20}, 1, 1, {}}, levels));
    // Searched 0 to 11 across 110 pixels: 10 pixels per unit.
    const PlannerScene s = buildPlannerScene(plan, 1, {0, 0, 110, 100});
    // Rows come strongest first. Bars and zones are in pixels at 10 per unit, so IF zone 6 to 9
    // becomes 60 to 90.
    ASSERT_EQ(s.rows.size(), 4u);
    EXPECT_EQ(s.rows[0].text, "1x1 sum");        // 0 dB, the other sideband
    EXPECT_EQ(s.rows[1].text, "1x1 difference"); // 0 dB, the image of an LO in the band
    EXPECT_EQ(s.rows[2].text, "0x1 sum");        // -20 dB
    EXPECT_EQ(s.rows[3].text, "1x0 sum");        // -30 dB
    EXPECT_DOUBLE_EQ(s.rows[1].top, PlannerRowMax);
    ASSERT_EQ(s.rows[1].bars.size(), 1u);
    expectSpan(s.rows[1].bars[0], {0, 10});
    ASSERT_EQ(s.rows[3].bars.size(), 1u);
    expectSpan(s.rows[3].bars[0], {50, 60});
    ASSERT_EQ(s.zones.size(), 2u);
    expectSpan(s.zones[1], {60, 90});
    ASSERT_TRUE(s.chosen.has_value());
    expectSpan(*s.chosen, {60, 90});
    // There is no zone with index 7, so nothing is marked chosen.
    EXPECT_FALSE(buildPlannerScene(plan, 7, {0, 0, 110, 100}).chosen.has_value()) << "no such zone";
}

} // namespace
} // namespace orvex
