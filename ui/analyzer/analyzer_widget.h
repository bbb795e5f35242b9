#pragma once

#include "analyzer_lines.h"
#include "analyzer_scene.h"
#include "analyzer_surface.h"
#include "line_hit_test.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QHelpEvent;
class QLabel;

namespace orvex {

class LineShapeObject;

// The simulated spectrum-analyzer screen Frame4: the graticule, the 71
// product lines, the two markers and the RF readout. It paints and forwards
// pointer movements and clicks; what they mean is decided elsewhere. It also
// answers its own tool tip: the products under the pointer are found here, and
// their text is asked of whoever knows the analysis.
class AnalyzerWidget : public QWidget, public AnalyzerSurface {
    Q_OBJECT

public:
    explicit AnalyzerWidget(QWidget* parent = nullptr);

    // AnalyzerSurface: index into productLines(), marker 0 or 1.
    LineShape& productLine(int index) override;
    LineShape& marker(int which) override;
    void setReadout(Readout readout, const std::string& text) override;

    // The two 1 x 1 readouts stand on the main window; until they are given,
    // writes to them are dropped.
    void setReadoutLabels(QLabel* diffSpur, QLabel* sumSpur);

    // Any of the 92 lines by objectName ("Line1", "Spurs0x1", "Mrkr2"), or null.
    LineShapeObject* line(const QString& name) const;
    QLabel* rfReadout() const { return rfReadout_; }

    // Sweep and single step switch the screen's pointer to the crosshair.
    void setCrosshairCursor(bool on);

    // What the screen shows now, for painting elsewhere (the printout).
    AnalyzerScene scene() const;

    QSize sizeHint() const override;

    // How far from a line the pointer still hovers it.
    static constexpr int HoverTolerancePx = 4;

    // The tool tip for the products under the pointer, nearest first (maybe
    // none); an empty text shows no tip.
    using HoverText = std::function<QString(const std::vector<LineHit>& hits)>;
    void setHoverText(HoverText text) { hoverText_ = std::move(text); }

    // The product lines as they stand now.
    std::vector<LinePlace> productPlaces() const;
    // The product line drawn emphasised while its tip shows, or -1.
    int hoveredLine() const { return hovered_; }
    // The tip goes and no line is emphasised any more.
    void endHover();

signals:
    // The hovered product line changed (-1: none).
    void hoveredLineChanged(int line);

    // Pointer position from the screen's left edge, in twips.
    void pointerMoved(float xTwips);
    void clicked();

protected:
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createLines();
    void createRfReadout();
    LineShapeObject* addLine(const QString& name, const SceneLine& shape);
    bool showHover(const QHelpEvent& help); // false: no tip
    void setHovered(int line);

    std::vector<LineShapeObject*> lines_; // painting order: graticule, products, markers
    std::array<LineShapeObject*, ProductLineCount> products_{};
    std::array<LineShapeObject*, 2> markers_{};
    QLabel* rfReadout_ = nullptr;
    QPointer<QLabel> diffSpurReadout_;
    QPointer<QLabel> sumSpurReadout_;
    bool pressed_ = false;
    HoverText hoverText_;
    int hovered_ = -1;
    QRect hoverRect_; // the tip and the emphasis last while the pointer stays here
};

} // namespace orvex
