/*
 * Draws the markers and one RF point of the spur matrix onto an AnalyzerSurface. Both operations
 * map frequencies through FreqToX for the solved display range. place shows, moves and repaints a
 * line only when a mapping exists, so a zero-width range leaves every line where it was.
 */
#include "analyzer_drawing.h"

#include "analyzer_geometry.h"
#include "analyzer_lines.h"
#include "conversions.h"

namespace orvex {

AnalyzerDrawing::AnalyzerDrawing(AnalyzerSurface& surface)
    : surface_(surface)
{
}

void AnalyzerDrawing::PlaceMarkers(float marker1, float marker2, MarkerFreqs& stored,
                                   const SolvedState& solved)
{
    stored.marker1 = marker1;
    stored.marker2 = marker2;
    place(surface_.marker(0), FreqToX(stored.marker1, solved.dispStart, solved.dispStop));
    place(surface_.marker(1), FreqToX(stored.marker2, solved.dispStart, solved.dispStop));
}

void AnalyzerDrawing::ShowStep(const SpurMatrix& matrix, int s, const SolvedState& solved, FreqUnit unit)
{
    // An s equal to MaxSteps is drawn, as is 0.
    if (s < 0 || s > MaxSteps)
        return;
    surface_.setReadout(Readout::DiffSpur, formatFixed2(matrix.diffSpur[s][1][1]));
    surface_.setReadout(Readout::SumSpur, formatFixed2(matrix.sumSpur[s][1][1]));
    surface_.setReadout(Readout::RFAna, freqWithUnit(matrix.rfFreq[s], unit));

    const auto& lines = productLines();
    for (int i = 0; i < ProductLineCount; ++i) {
        const ProductLine& line = lines[i];
        // Each line reads its own set's entry at its N and M, e.g. Spurs0x1 reads
        // sumSpur[s][0][1].
        const float f = line.set == LineSet::Sum ? matrix.sumSpur[s][line.n][line.m]
                                                 : matrix.diffSpur[s][line.n][line.m];
        place(surface_.productLine(i), FreqToX(f, solved.dispStart, solved.dispStop));
    }
}

void AnalyzerDrawing::place(LineShape& line, std::optional<float> x)
{
    if (!x)
        return;
    line.setVisible(true);
    line.setX1(*x);
    line.setX2(*x);
    line.repaintNow();
}

} // namespace orvex
