/*
 * Builds the analyzer screen widget. It creates one LineShapeObject child for each graticule line,
 * product line and marker, in painting order, plus the RF readout label, and hands products and
 * markers out through the LineShape interface. Each paint gathers the current shapes into an
 * AnalyzerScene and passes it to paintAnalyzer, clipped to the exposed region. A tool-tip event
 * hit-tests the product lines in twips and asks the hover callback for text; the nearest hit stays
 * emphasised until the pointer leaves the tip's rectangle or the widget. Presses and releases
 * become the clicked signal, and pointer movement becomes pointerMoved in twips.
 */
#include "analyzer_widget.h"

#include "analyzer_layout.h"
#include "analyzer_paint.h"
#include "line_shape_object.h"
#include "mouse_click.h"
#include "repaint_batch.h"
#include "twips.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QPaintEvent>
#include <QPainter>

namespace orvex {

namespace layout = analyzer_layout;

namespace {

// Takes the writes meant for a line that does not exist, so that a bad index
// from the caller can never write through a wild reference.
class NoLine final : public LineShape {
public:
    void setX1(float) override {}
    void setX2(float) override {}
    void setY1(float) override {}
    void setVisible(bool) override {}
    void repaintNow() override {}
};

// One stateless instance serves every bad index, so writes from different callers cannot
// interfere.
NoLine noLine;

SceneLine fixedLine(const layout::LineEntry& entry, QColor color, int widthPx, bool dotted, bool visible)
{
    return SceneLine{entry.x1, entry.y1, entry.x2, entry.y2, color, widthPx, dotted, visible};
}

SceneLine productShape(const ProductLine& product)
{
    const QColor color = product.set == LineSet::Sum ? layout::SumColor : layout::DifferenceColor;
    // A product starts hidden at X 0, running from the Y of its initial level down to the
    // baseline; lines of the Sum set are navy and all others green.
    return SceneLine{layout::ProductX, LevelToY(product.initialLevelDb), layout::ProductX, layout::ProductY2,
                     color, layout::ProductWidthPx, false, false};
}

void setAndRepaint(QLabel* label, const std::string& text)
{
    // The readouts come from setReadoutLabels and are held by QPointer, so one never given, or
    // since deleted, drops the write.
    if (!label)
        return;
    label->setText(QString::fromStdString(text));
    RepaintBatch::repaintNow(*label);
}

} // namespace

AnalyzerWidget::AnalyzerWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName("Frame4");
    // The fixed size is the frame's twips size in pixels, so paintEvent's target equals the frame
    // and the scene is painted at scale 1.
    setFixedSize(sizeHint());
    // The scene paints its whole background; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers moves with no button held, which feed pointerMoved and end a hover once
    // the pointer leaves its place.
    setMouseTracking(true);
    createLines();
    createRfReadout();
}

void AnalyzerWidget::createLines()
{
    // The creation order is the painting order: the graticule underneath, the products over it,
    // the markers on top.
    for (const layout::LineEntry& entry : layout::Graticule)
        addLine(entry.name, fixedLine(entry, layout::GraticuleColor, layout::GraticuleWidthPx, false, true));
    for (int i = 0; i < ProductLineCount; ++i) {
        const ProductLine& product = productLines()[i];
        // products_[i] corresponds to productLines()[i], so the hover index and the
        // AnalyzerSurface index are the same.
        products_[i] = addLine(QString::fromStdString(product.name()), productShape(product));
    }
    // Both markers are dotted and start hidden.
    for (int i = 0; i < 2; ++i)
        markers_[i] = addLine(layout::Markers[i].name,
                              fixedLine(layout::Markers[i], layout::MarkerColor, layout::MarkerWidthPx, true, false));
}

void AnalyzerWidget::createRfReadout()
{
    const layout::LabelEntry& entry = layout::RfReadout;
    rfReadout_ = new QLabel(entry.caption, this);
    rfReadout_->setObjectName(entry.name);
    rfReadout_->setGeometry(twipsRect(entry.left, entry.top, entry.width, entry.height));
    rfReadout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = rfReadout_->palette();
    palette.setColor(QPalette::Window, layout::Background);
    rfReadout_->setPalette(palette);
    rfReadout_->setAutoFillBackground(true);
    // The pointer reading belongs to the screen, also over its label.
    rfReadout_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

LineShapeObject* AnalyzerWidget::addLine(const QString& name, const SceneLine& shape)
{
    auto* line = new LineShapeObject(name, shape, this);
    lines_.push_back(line);
    return line;
}

LineShape& AnalyzerWidget::productLine(int index)
{
    if (index < 0 || index >= ProductLineCount)
        return noLine;
    return *products_[index];
}

LineShape& AnalyzerWidget::marker(int which)
{
    if (which < 0 || which >= static_cast<int>(markers_.size()))
        return noLine;
    return *markers_[which];
}

void AnalyzerWidget::setReadout(Readout readout, const std::string& text)
{
    // Every Readout value is handled; the two main-window readouts depend on setReadoutLabels
    // having been called first.
    switch (readout) {
    case Readout::DiffSpur:
        setAndRepaint(diffSpurReadout_, text);
        break;
    case Readout::SumSpur:
        setAndRepaint(sumSpurReadout_, text);
        break;
    case Readout::RFAna:
        setAndRepaint(rfReadout_, text);
        break;
    }
}

void AnalyzerWidget::setReadoutLabels(QLabel* diffSpur, QLabel* sumSpur)
{
    diffSpurReadout_ = diffSpur;
    sumSpurReadout_ = sumSpur;
}

LineShapeObject* AnalyzerWidget::line(const QString& name) const
{
    for (LineShapeObject* candidate : lines_)
        if (candidate->objectName() == name)
            return candidate;
    return nullptr;
}

void AnalyzerWidget::setCrosshairCursor(bool on)
{
    if (on)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

AnalyzerScene AnalyzerWidget::scene() const
{
    // The border and caption colours follow the palette's Mid and Highlight roles, and the caption
    // font is the widget's font.
    AnalyzerScene scene{QSizeF(layout::FrameWidth, layout::FrameHeight),
                        layout::Background,
                        palette().color(QPalette::Mid),
                        layout::FrameCaption,
                        palette().color(QPalette::Highlight),
                        font(),
                        {}};
    // The scene is rebuilt on every paint, copying each line's shape in lines_ order.
    scene.lines.reserve(lines_.size());
    for (const LineShapeObject* line : lines_)
        scene.lines.push_back(line->shape());
    return scene;
}

QSize AnalyzerWidget::sizeHint() const { return twipsRect(0, 0, layout::FrameWidth, layout::FrameHeight).size(); }

void AnalyzerWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only what meets the exposed region is drawn: a line's repaint stays cheap.
    painter.setClipRegion(event->region());
    paintAnalyzer(painter, scene(), twipsRectF(0, 0, layout::FrameWidth, layout::FrameHeight));
}

std::vector<LinePlace> AnalyzerWidget::productPlaces() const
{
    std::vector<LinePlace> places;
    places.reserve(products_.size());
    for (int i = 0; i < ProductLineCount; ++i) {
        const SceneLine& shape = products_[i]->shape();
        // Only x1 goes into the place, with both Y ends and the visibility, for the hit test.
        places.push_back({i, shape.x1, shape.y1, shape.y2, shape.visible});
    }
    return places;
}

bool AnalyzerWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Ignored when there is nothing to say, as a widget without a tip does.
    event->setAccepted(showHover(*static_cast<QHelpEvent*>(event)));
    return true;
}

// The products within a few pixels of the pointer, nearest first; the
// nearest is emphasised while its tip shows.
bool AnalyzerWidget::showHover(const QHelpEvent& help)
{
    const std::vector<LinePlace> places = productPlaces();
    const ScreenArea area{static_cast<float>(layout::FrameWidth), static_cast<float>(layout::FrameHeight)};
    // The pointer and the tolerance are turned into twips, so 4 px is compared in the same units
    // as the line places.
    const std::vector<LineHit> hits =
        hitLines(static_cast<float>(pxToTwips(help.pos().x())), static_cast<float>(pxToTwips(help.pos().y())),
                 places, static_cast<float>(pxToTwips(HoverTolerancePx)), area);
    const QString text = hoverText_ ? hoverText_(hits) : QString();
    if (text.isEmpty()) {
        endHover();
        return false;
    }
    const QPoint reach(HoverTolerancePx, HoverTolerancePx);
    // The rectangle runs from 4 px above and left of the pointer to 4 px below and right of it: a
    // pointer at (100, 50) gives (96, 46) to (104, 54).
    hoverRect_ = QRect(help.pos() - reach, help.pos() + reach);
    QToolTip::showText(help.globalPos(), text, this, hoverRect_);
    // Hits come nearest first, so the front hit is emphasised; a text with no hits emphasises
    // nothing.
    setHovered(hits.empty() ? -1 : hits.front().line);
    return true;
}

void AnalyzerWidget::endHover()
{
    // The tip is hidden only when this widget showed it, that is, when hoverRect_ is still valid.
    if (QToolTip::isVisible() && hoverRect_.isValid())
        QToolTip::hideText();
    hoverRect_ = QRect();
    setHovered(-1);
}

void AnalyzerWidget::setHovered(int line)
{
    // A repeated index changes nothing and emits nothing; at most one product is emphasised at a
    // time.
    if (line == hovered_)
        return;
    if (hovered_ >= 0)
        products_[hovered_]->setEmphasised(false);
    hovered_ = line;
    if (hovered_ >= 0)
        products_[hovered_]->setEmphasised(true);
    emit hoveredLineChanged(hovered_);
}

void AnalyzerWidget::leaveEvent(QEvent* event)
{
    endHover();
    QWidget::leaveEvent(event);
}

void AnalyzerWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The tip hides itself once the pointer leaves its place; so does the
    // emphasis.
    if (hoverRect_.isValid() && !hoverRect_.contains(event->position().toPoint()))
        endHover();
    emit pointerMoved(static_cast<float>(pxToTwips(event->position().x())));
}

void AnalyzerWidget::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms a click; any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
}

// The second press of a double-click comes as this event: it is no second
// click, so a double-click switches the readout once, as a click does.
void AnalyzerWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    pressed_ = false;
}

// A click is a left press and release over the screen.
void AnalyzerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // pressed_ is cleared on every release, so each press yields at most one click, and
    // endsClickOn decides whether the release ends on the screen.
    const bool click = pressed_ && endsClickOn(*this, *event);
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace orvex
