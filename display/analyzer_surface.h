#pragma once

#include <string>

namespace orvex {

// One line shape of the analyzer screen, in twips from the frame's top left.
class LineShape {
public:
    virtual ~LineShape() = default;
    virtual void setX1(float x) = 0;
    virtual void setX2(float x) = 0;
    virtual void setY1(float y) = 0;
    virtual void setVisible(bool visible) = 0;
    // Paints the line's old and new place at once, without waiting for the
    // event loop: a sweep draws a whole pass inside one click.
    virtual void repaintNow() = 0;
};

enum class Readout {
    DiffSpur, // lblIfDisFreq
    SumSpur,  // lblIFSUM
    RFAna,    // lblRFANA
};

// The analyzer screen as the drawing operations see it. Product lines are
// addressed by their index in the product line table, markers as 0 and 1.
class AnalyzerSurface {
public:
    virtual ~AnalyzerSurface() = default;
    virtual LineShape& productLine(int index) = 0;
    virtual LineShape& marker(int which) = 0;
    // Sets the caption and repaints the label at once.
    virtual void setReadout(Readout readout, const std::string& text) = 0;
};

} // namespace orvex
