#include "analyzer_widget.h"

#include "analyzer_layout.h"
#include "analyzer_paint.h"
#include "line_shape_object.h"
#include "mouse_click.h"
#include "repaint_batch.h"
#include "twips.h"

#include <QLabel>
#include <QMouseEvent>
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

NoLine noLine;

SceneLine fixedLine(const layout::LineEntry& entry, QColor color, int widthPx, bool dotted, bool visible)
{
    return SceneLine{entry.x1, entry.y1, entry.x2, entry.y2, color, widthPx, dotted, visible};
}

SceneLine productShape(const ProductLine& product)
{
    const QColor color = product.set == LineSet::Sum ? layout::SumColor : layout::DifferenceColor;
    return SceneLine{layout::ProductX, LevelToY(product.initialLevelDb), layout::ProductX, layout::ProductY2,
                     color, layout::ProductWidthPx, false, false};
}

void setAndRepaint(QLabel* label, const std::string& text)
{
    if (!label)
        return;
    label->setText(QString::fromStdString(text));
    RepaintBatch::repaintNow(*label);
}

} // namespace

AnalyzerWidget::AnalyzerWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName("Frame4");
    setFixedSize(sizeHint());
    // The scene paints its whole background; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    createLines();
    createRfReadout();
}

void AnalyzerWidget::createLines()
{
    for (const layout::LineEntry& entry : layout::Graticule)
        addLine(entry.name, fixedLine(entry, layout::GraticuleColor, layout::GraticuleWidthPx, false, true));
    for (int i = 0; i < ProductLineCount; ++i) {
        const ProductLine& product = productLines()[i];
        products_[i] = addLine(QString::fromStdString(product.name()), productShape(product));
    }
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
    AnalyzerScene scene{QSizeF(layout::FrameWidth, layout::FrameHeight),
                        layout::Background,
                        palette().color(QPalette::Mid),
                        layout::FrameCaption,
                        palette().color(QPalette::Highlight),
                        font(),
                        {}};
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

void AnalyzerWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(static_cast<float>(pxToTwips(event->position().x())));
}

void AnalyzerWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release over the screen.
void AnalyzerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && endsClickOn(*this, *event);
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace orvex
