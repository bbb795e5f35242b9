#include "product_line.h"

#include <algorithm>
#include <cmath>

namespace orvex {

std::string productName(const ProductId& id)
{
    return std::to_string(id.n) + "x" + std::to_string(id.m);
}

std::string kindText(ProductKind kind)
{
    return kind == ProductKind::Sum ? "sum" : "difference";
}

// Written as the pieces evaluate it: offset + slope x RF with the offset
// N x LO, so that both give the same rounding.
double productFrequency(const ProductId& id, double lo, double rf)
{
    const double nLo = id.n * lo;
    const double mRf = id.m * rf;
    return id.kind == ProductKind::Sum ? nLo + mRf : std::fabs(nLo - mRf);
}

FrequencyLine frequencyLine(const ProductId& id, double lo, const Interval& rfBand)
{
    FrequencyLine line;
    line.id = id;
    const double nLo = id.n * lo;
    const double m = id.m;
    if (id.kind == ProductKind::Sum) {
        line.pieces[0] = {rfBand, nLo, m};
        line.pieceCount = 1;
        return line;
    }
    // N x LO - M x RF falls with RF: its magnitude falls up to the fold and
    // rises after it.
    const LinePiece falling{rfBand, nLo, -m};
    const LinePiece rising{rfBand, -nLo, m};
    if (id.m == 0) {
        line.pieces[0] = nLo >= 0 ? falling : rising;
        line.pieceCount = 1;
        return line;
    }
    const double fold = nLo / m;
    if (fold <= rfBand.from) {
        line.pieces[0] = rising;
        line.pieceCount = 1;
    } else if (fold >= rfBand.to) {
        line.pieces[0] = falling;
        line.pieceCount = 1;
    } else {
        line.pieces[0] = {{rfBand.from, fold}, nLo, -m};
        line.pieces[1] = {{fold, rfBand.to}, -nLo, m};
        line.pieceCount = 2;
    }
    return line;
}

std::optional<Interval> rfWithin(const LinePiece& piece, double low, double high)
{
    if (!(low <= high))
        return std::nullopt;
    const auto inside = [&](double x) {
        const double f = piece.at(x);
        return low <= f && f <= high;
    };
    if (piece.slope == 0) {
        if (inside(piece.rf.from))
            return piece.rf;
        return std::nullopt;
    }
    double a = (low - piece.offset) / piece.slope;
    double b = (high - piece.offset) / piece.slope;
    if (a > b)
        std::swap(a, b);
    double from = std::max(a, piece.rf.from);
    double to = std::min(b, piece.rf.to);
    // The division may round a touching end just outside the piece: the
    // ends themselves are judged by the line's own value there.
    if (inside(piece.rf.from)) {
        from = piece.rf.from;
        to = std::max(to, from);
    }
    if (inside(piece.rf.to)) {
        to = piece.rf.to;
        from = std::min(from, to);
    }
    if (from > to)
        return std::nullopt;
    return Interval{from, to};
}

RfIntervals rfWithin(const FrequencyLine& line, double low, double high)
{
    RfIntervals found;
    for (int i = 0; i < line.pieceCount; ++i) {
        const std::optional<Interval> span = rfWithin(line.pieces[i], low, high);
        if (!span)
            continue;
        if (found.count > 0 && span->from <= found.spans[found.count - 1].to)
            found.spans[found.count - 1].to = std::max(found.spans[found.count - 1].to, span->to);
        else
            found.spans[found.count++] = *span;
    }
    return found;
}

RfPoints rfCrossing(const FrequencyLine& line, double frequency)
{
    RfPoints found;
    for (int i = 0; i < line.pieceCount; ++i) {
        const LinePiece& piece = line.pieces[i];
        if (piece.slope == 0)
            continue;
        const double x = (frequency - piece.offset) / piece.slope;
        if (!piece.rf.contains(x))
            continue;
        // The fold belongs to both pieces: count it once.
        if (found.count > 0 && found.at[found.count - 1] == x)
            continue;
        found.at[found.count++] = x;
    }
    return found;
}

} // namespace orvex
