#include "if_planner.h"

#include "interval_gaps.h"

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

// LO = alpha + beta x c for an IF centre c.
struct LoLine {
    double alpha;
    double beta;

    double at(double c) const { return alpha + beta * c; }
};

LoLine loLine(LoSide side, double rfCentre)
{
    switch (side) {
    case LoSide::Low: return {rfCentre, -1};
    case LoSide::High: return {rfCentre, 1};
    case LoSide::Sum: return {-rfCentre, 1};
    }
    return {rfCentre, -1};
}

// One way a product can land in the IF band: k x c + a + s x RF within
// -half to +half for some RF in the band.
struct Branch {
    double k;
    double a;
    double s;
};

// The IF centres within `searched` for which the branch holds for some RF.
// Over the band a + s x RF runs from p to q, so the condition is
// k x c + p <= half and k x c + q >= -half.
std::optional<Interval> centresHit(const Branch& b, const Interval& rfBand, double half, const Interval& searched)
{
    const double p = b.a + std::min(b.s * rfBand.from, b.s * rfBand.to);
    const double q = b.a + std::max(b.s * rfBand.from, b.s * rfBand.to);
    const auto holds = [&](double c) { return b.k * c + p <= half && b.k * c + q >= -half; };
    if (b.k == 0) {
        if (holds(searched.from))
            return searched;
        return std::nullopt;
    }
    double lower = (-half - q) / b.k;
    double upper = (half - p) / b.k;
    if (b.k < 0)
        std::swap(lower, upper);
    double from = std::max(lower, searched.from);
    double to = std::min(upper, searched.to);
    // As for the RF lines: the searched range's own ends are judged by the
    // condition itself, not by the rounded division.
    if (holds(searched.from)) {
        from = searched.from;
        to = std::max(to, from);
    }
    if (holds(searched.to)) {
        to = searched.to;
        from = std::min(from, to);
    }
    if (from > to)
        return std::nullopt;
    return Interval{from, to};
}

// The product's frequency minus the IF centre, as branches. A sum is
// N x LO + M x RF. A difference |D|, D = N x LO - M x RF, lies in the band when
// D does or -D does: for a centre at or above 0 the two are the same test.
ProductHits hitsOf(const ProductId& id, const LoLine& lo, const PlanRequest& request, const Interval& searched)
{
    const double n = id.n;
    const double m = id.m;
    const double half = request.ifBandwidth / 2;
    std::array<Branch, 2> branches{};
    int count = 0;
    if (id.kind == ProductKind::Sum) {
        branches[count++] = {n * lo.beta - 1, n * lo.alpha, m};
    } else {
        branches[count++] = {n * lo.beta - 1, n * lo.alpha, -m};
        branches[count++] = {-n * lo.beta - 1, -n * lo.alpha, m};
    }
    ProductHits hits;
    hits.id = id;
    for (int i = 0; i < count; ++i) {
        const std::optional<Interval> span = centresHit(branches[i], request.rfBand, half, searched);
        if (!span)
            continue;
        hits.hits[hits.count++] = *span;
    }
    if (hits.count == 2) {
        std::sort(hits.hits.begin(), hits.hits.end(), [](const Interval& a, const Interval& b) { return a.from < b.from; });
        if (hits.hits[1].from <= hits.hits[0].to) {
            hits.hits[0].to = std::max(hits.hits[0].to, hits.hits[1].to);
            hits.count = 1;
        }
    }
    return hits;
}

// The searched centres that make sense: IF at or above 0 and LO at or above 0
// (LO = RF - c, RF + c or c - RF at the band's centre).
Interval usableCentres(const Interval& range, LoSide side, double rfCentre)
{
    Interval usable{std::max(range.from, 0.0), range.to};
    if (side == LoSide::Low)
        usable.to = std::min(usable.to, rfCentre);
    if (side == LoSide::High)
        usable.from = std::max(usable.from, -rfCentre); // a band below 0
    if (side == LoSide::Sum)
        usable.from = std::max(usable.from, rfCentre);
    return usable;
}

// A low- or high-side LO inside the RF band folds the band onto itself: the
// RF on the far side of the LO, the image, converts into the IF band as well
// as the wanted RF does. The LO stays outside the band up to a centre `reach`
// from the band's centre; past that the image's highest IF, reach - c, stays
// in the IF band down to c - half, up to c = (reach + half) / 2.
ProductHits imageHits(const ProductId& wanted, const PlanRequest& request, const IfPlan& plan)
{
    ProductHits hits;
    hits.id = wanted;
    if (plan.side == LoSide::Sum)
        return hits; // an up-conversion's other branch is the 1 x 1 difference
    const double reach = plan.side == LoSide::Low ? plan.rfCentre - request.rfBand.from
                                                  : request.rfBand.to - plan.rfCentre;
    if (!(reach > 0))
        return hits; // a band of one RF has nothing beyond the LO
    const double last = std::min(reach, (reach + request.ifBandwidth / 2) / 2);
    if (plan.searched.from <= last)
        hits.hits[hits.count++] = {plan.searched.from, std::min(last, plan.searched.to)};
    return hits;
}

// The LO stays at or above 0, so an N x 0 difference is its sum; an RF band
// reaching below 0 folds a 0 x M difference, |M x RF|, apart from its sum.
std::vector<ProductId> plannedProducts(const PlanRequest& request)
{
    std::vector<ProductId> products = setupProducts(request.nMax, request.mMax, false);
    if (request.rfBand.from < 0)
        for (int m = 1; m <= std::min(request.mMax, MaxHarmonic); ++m)
            products.push_back({0, m, ProductKind::Difference});
    return products;
}

Interval loSpan(const LoLine& lo, const Interval& centres)
{
    const double a = lo.at(centres.from);
    const double b = lo.at(centres.to);
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

double loForIf(LoSide side, double rfCentre, double ifCentre)
{
    return loLine(side, rfCentre).at(ifCentre);
}

ProductId wantedProduct(LoSide side)
{
    return {1, 1, side == LoSide::Sum ? ProductKind::Sum : ProductKind::Difference};
}

std::variant<IfPlan, PlanFault> planIf(const PlanRequest& request, const ProductLevels& levels)
{
    if (!(request.ifBandwidth >= 0) || !std::isfinite(request.ifBandwidth))
        return PlanFault::BadBandwidth;
    IfPlan plan;
    plan.side = request.side;
    plan.ifBandwidth = request.ifBandwidth;
    plan.rfCentre = (request.rfBand.from + request.rfBand.to) / 2;
    plan.searched = usableCentres(request.ifCentres, request.side, plan.rfCentre);
    if (!(plan.searched.from <= plan.searched.to))
        return PlanFault::NoCentres;

    const LoLine lo = loLine(request.side, plan.rfCentre);
    const ProductId wanted = wantedProduct(request.side);
    std::vector<TaggedInterval> occupied;
    for (const ProductId& id : plannedProducts(request)) {
        const std::optional<double> level = levels.at(id.n, id.m);
        if (!meetsCriteria(level, request.criteria))
            continue;
        ProductHits hits = id == wanted ? imageHits(id, request, plan) : hitsOf(id, lo, request, plan.searched);
        if (hits.count == 0)
            continue;
        hits.level = level;
        const int tag = static_cast<int>(plan.spurs.size());
        for (int i = 0; i < hits.count; ++i)
            occupied.push_back({hits.hits[i], tag, spurRank(level)});
        plan.spurs.push_back(hits);
    }

    const auto closer = [&](int tag) -> std::optional<ProductId> {
        if (tag < 0)
            return std::nullopt;
        return plan.spurs[static_cast<std::size_t>(tag)].id;
    };
    for (const Gap& gap : gapsBetween(occupied, plan.searched))
        plan.zones.push_back({gap.span, loSpan(lo, gap.span), closer(gap.below), closer(gap.above)});
    return plan;
}

} // namespace orvex
