#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

#include <vector>

namespace orvex {

// One line of the analyzer screen as it is painted: end points in twips from
// the frame's top left, single precision like the values the display computes.
struct SceneLine {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    QColor color;
    int widthPx = 1; // logical pixels
    bool dotted = false;
    bool visible = true;
    bool emphasised = false; // the hovered product: wider, and drawn over the rest

    int paintedWidthPx() const { return emphasised ? widthPx + EmphasisExtraPx : widthPx; }

    static constexpr int EmphasisExtraPx = 2;
};

// Everything the analyzer screen shows apart from its labels, as a plain
// value: the widget, the printout and the tests paint the same thing.
struct AnalyzerScene {
    QSizeF sizeTwips;
    QColor background;
    QColor border;
    QString caption;
    QColor captionColor;
    QFont captionFont;
    std::vector<SceneLine> lines; // in painting order
};

} // namespace orvex
