#pragma once

#include "band_setup.h"
#include "product_levels.h"
#include "product_line.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace orvex {

// Where the LO sits and which product is the wanted IF:
// Low:  low-side LO,  IF = RF - LO (the 1 x 1 difference);
// High: high-side LO, IF = LO - RF (the 1 x 1 difference);
// Sum:  up-conversion, IF = RF + LO (the 1 x 1 sum).
enum class LoSide { Low, High, Sum };

// The LO that puts the centre of the RF band at the IF centre:
// Low rfCentre - ifCentre, High rfCentre + ifCentre, Sum ifCentre - rfCentre.
double loForIf(LoSide side, double rfCentre, double ifCentre);

// The plan's wanted output. The other 1 x 1 product (the sum of a low- or
// high-side plan, the difference of an up-conversion) is a spur like any other;
// so is the wanted product's image, the RF beyond an LO inside the RF band.
ProductId wantedProduct(LoSide side);

struct PlanRequest {
    Interval rfBand;          // the RF band to convert
    double ifBandwidth = 0;   // the IF band is centre -+ bandwidth / 2
    LoSide side = LoSide::Low;
    Interval ifCentres;       // the IF centres to search
    int nMax = 0;             // harmonic limits, at most MaxHarmonic
    int mMax = 0;
    SpurCriteria criteria;
};

// The IF centres, within the searched ones, at which a spur falls into the IF
// band for some RF in the band: at most two intervals (a difference's two
// sides of its fold).
struct ProductHits {
    ProductId id;
    std::optional<double> level;
    std::array<Interval, 2> hits{};
    int count = 0;
};

// IF centres where no spur falls into the IF band for any RF in the band, the
// LOs they imply, and the spurs that close the zone (none at an end of the
// searched range).
struct PlanZone {
    Interval ifCentre;
    Interval lo;
    std::optional<ProductId> below;
    std::optional<ProductId> above;
};

struct IfPlan {
    LoSide side = LoSide::Low;
    double rfCentre = 0;
    double ifBandwidth = 0;
    Interval searched;               // the IF centres looked at, see planIf
    std::vector<ProductHits> spurs;  // every spur that hits somewhere there
    std::vector<PlanZone> zones;     // in increasing IF centre
};

enum class PlanFault {
    BadBandwidth, // negative or not a number
    NoCentres,    // no IF centre of the range is at or above 0 with an LO at or above 0
};

// Exact: for each product and a centre c, the product's frequency minus c is
// a linear function of c and of the RF, so the centres at which it meets the
// IF band for some RF in the band follow from two linear inequalities in c.
// Only IF centres at or above 0 whose LO is at or above 0 are searched.
std::variant<IfPlan, PlanFault> planIf(const PlanRequest& request, const ProductLevels& levels);

} // namespace orvex
