#include "band_csv.h"

#include "conversions.h"
#include "shortest_text.h"

namespace orvex {

namespace {

// A value that is a single, as every solved RF point is, in the shortest
// digits that read back to that single, as the sweep export writes it: 12.3,
// not 12.3000001907349, and a crossing at 11765433 whole. Any other (a
// crossing worked out in double) in the shortest digits that read back to
// that double: rounded to fifteen, 40/3 would put a band's start on its spur.
std::string number(double value)
{
    value += 0.0; // no "-0"
    const float single = toSingle(value);
    return static_cast<double>(single) == value ? shortestText(single) : shortestText(value);
}

} // namespace

std::string productText(const std::optional<ProductId>& id)
{
    if (!id)
        return {};
    return productName(*id) + " " + kindText(id->kind);
}

std::string freeBandsCsv(const std::vector<FreeBand>& bands)
{
    std::string csv = "start,stop,width,closed_below_by,closed_above_by\n";
    for (const FreeBand& band : bands) {
        csv += number(band.rf.from) + "," + number(band.rf.to) + "," + number(band.rf.width()) + ",";
        csv += productText(band.below) + "," + productText(band.above) + "\n";
    }
    return csv;
}

std::string planZonesCsv(const IfPlan& plan)
{
    std::string csv = "if_centre_from,if_centre_to,lo_from,lo_to,closed_below_by,closed_above_by\n";
    for (const PlanZone& zone : plan.zones) {
        csv += number(zone.ifCentre.from) + "," + number(zone.ifCentre.to) + ",";
        csv += number(zone.lo.from) + "," + number(zone.lo.to) + ",";
        csv += productText(zone.below) + "," + productText(zone.above) + "\n";
    }
    return csv;
}

} // namespace orvex
