#pragma once

#include "analysis.h"

#include <array>
#include <optional>
#include <string>

namespace orvex {

// One N x M product: the sum N x LO + M x RF or the difference
// |N x LO - M x RF|.
struct ProductId {
    int n = 0;
    int m = 0;
    ProductKind kind = ProductKind::Sum;

    // The 1 x 1 products are the wanted outputs of a mixer, not spurs.
    bool isWanted() const { return n == 1 && m == 1; }
    bool operator==(const ProductId&) const = default;
};

// "2x1".
std::string productName(const ProductId& id);
// "sum" or "difference".
std::string kindText(ProductKind kind);

// A closed interval of frequencies; from <= to, from == to for one point.
struct Interval {
    double from = 0;
    double to = 0;

    double width() const { return to - from; }
    bool contains(double x) const { return from <= x && x <= to; }
    bool operator==(const Interval&) const = default;
};

// The product's frequency, exactly as the lines below evaluate it.
double productFrequency(const ProductId& id, double lo, double rf);

// One straight piece of a product's frequency over part of the RF band:
// offset + slope x RF for RF in rf.
struct LinePiece {
    Interval rf;
    double offset = 0;
    double slope = 0;

    double at(double x) const { return offset + slope * x; }
};

// A product's frequency over the whole RF band as one or two straight pieces:
// a difference folds at 0 where N x LO = M x RF, and when that lies inside the
// band the line is two pieces meeting there. An N x 0 product is constant.
struct FrequencyLine {
    ProductId id;
    std::array<LinePiece, 2> pieces{};
    int pieceCount = 0;
};

FrequencyLine frequencyLine(const ProductId& id, double lo, const Interval& rfBand);

// The RF values of the piece whose frequency lies within [low, high], in
// closed form; none when it never does (or low > high). The piece's own ends
// are judged by evaluating it there, so a line that only touches the range at
// an end of the band is found.
std::optional<Interval> rfWithin(const LinePiece& piece, double low, double high);

// The same over the whole line: at most two intervals, in increasing RF; the
// two halves of a fold that meet at 0 inside the range come back as one.
struct RfIntervals {
    std::array<Interval, 2> spans{};
    int count = 0;
};
RfIntervals rfWithin(const FrequencyLine& line, double low, double high);

// The RF values at which the line has the given frequency, in increasing RF:
// none, one or two (either side of a fold). A piece that is constant at that
// frequency crosses it nowhere.
struct RfPoints {
    std::array<double, 2> at{};
    int count = 0;
};
RfPoints rfCrossing(const FrequencyLine& line, double frequency);

} // namespace orvex
