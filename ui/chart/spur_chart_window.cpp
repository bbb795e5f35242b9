/*
 * Builds the Spur Chart window: a threshold row, a "Chart" tab with the chart and the list of free
 * RF bands, an "IF Planner" tab, a status line and a File menu. setAnalysis and setLevels rebuild
 * the chart content from bandSetup and hand the RF band to the planner. Threshold and checkbox
 * changes reapply the criteria to the existing content and to the planner without a rebuild. The
 * step point and markers are kept in fields, so each rebuild carries them into the new content. A
 * band click, or Enter, goes out through the RfPointTarget, and the exports paint or list
 * whichever tab is current.
 */
#include "spur_chart_window.h"

#include "band_csv.h"
#include "chart_files.h"
#include "chart_links.h"
#include "chart_paint.h"
#include "chart_view.h"
#include "chart_widget.h"
#include "conversions.h"
#include "file_chooser.h"
#include "message_sink.h"
#include "planner_paint.h"
#include "planner_tab.h"
#include "qt_file_chooser.h"
#include "window_printer.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace orvex {

namespace {

// The column count comes from this array, so it must match the five texts showBands writes for
// each row.
const char* const BandColumns[] = {"Start", "Stop", "Width", "Closed below by", "Closed above by"};

// The value passes through single precision before it is formatted, so the text carries a single's
// digits.
QString number(double value)
{
    return QString::fromStdString(singleToText(toSingle(value)));
}

// A band's edge rounded into the band: the number shown lies on the free side
// of the spur that closes it, as an RF typed from it must.
QString edge(double value, RoundTo side)
{
    return QString::fromStdString(edgeText(value, side));
}

// Used for every failed export; a non-empty reason follows a colon, as in "could not be written:
// the name must end in .png or .svg, which choose the format."
Message exportFailedMessage(const QString& path, const std::string& reason = {})
{
    return {"Orvex", "The file " + shownPath(path) + " could not be written" + (reason.empty() ? "" : ": " + reason) + ".",
            MessageIcon::Critical, MessageButtons::Ok};
}

} // namespace

// With no chooser given, the window makes and owns a QtFileChooser. files_ can read ownFiles_ here
// because the header declares ownFiles_ first. The build steps run in this order because
// connectControls needs the widgets, and rebuildContent needs the planner and the list.
SpurChartWindow::SpurChartWindow(MessageSink& messages, FileChooser* files, QWidget* parent)
    : QMainWindow(parent, Qt::Window), messages_(messages),
      ownFiles_(files ? nullptr : std::make_unique<QtFileChooser>(this)), files_(files ? files : ownFiles_.get())
{
    setObjectName("frmSpurChart");
    setWindowTitle(QStringLiteral("Spur Chart"));
    buildControls();
    buildMenu();
    connectControls();
    rebuildContent();
}

SpurChartWindow::~SpurChartWindow() = default;

void SpurChartWindow::buildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName("chartClient");
    spnThreshold = new QDoubleSpinBox(central);
    spnThreshold->setObjectName("spnThreshold");
    spnThreshold->setRange(ThresholdLowest, ThresholdHighest);
    spnThreshold->setDecimals(1);
    spnThreshold->setSuffix(QStringLiteral(" dB"));
    spnThreshold->setValue(ThresholdStart);
    spnThreshold->setToolTip(QStringLiteral("Products below this level are faded and close no band"));
    // The slider spans less than the spin box, -150 to 10 against -200 to 50. A typed value
    // outside that span pins the slider at its end: -180 dB leaves it at -150.
    sldThreshold = new QSlider(Qt::Horizontal, central);
    sldThreshold->setObjectName("sldThreshold");
    sldThreshold->setRange(SliderLowest, SliderHighest);
    sldThreshold->setValue(static_cast<int>(ThresholdStart));
    chkKnownLevelsOnly = new QCheckBox(QStringLiteral("Known levels only"), central);
    chkKnownLevelsOnly->setObjectName("chkKnownLevelsOnly");
    chkKnownLevelsOnly->setToolTip(QStringLiteral("Unticked, a product without a level (beyond the level model) "
                                                  "counts as a spur: the safe choice"));

    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(new QLabel(QStringLiteral("Threshold"), central));
    thresholdRow->addWidget(spnThreshold);
    thresholdRow->addWidget(sldThreshold, 1);
    thresholdRow->addWidget(chkKnownLevelsOnly);

    tabViews = new QTabWidget(central);
    tabViews->setObjectName("tabViews");
    tabViews->addTab(buildChartTab(), QStringLiteral("Chart"));
    // Kept as a field because paintPicture, csv, whyNoCsv and exportPicture tell the tabs apart by
    // comparing the current widget with it.
    planner = new PlannerTab(tabViews);
    tabViews->addTab(planner, QStringLiteral("IF Planner"));

    lblChartStatus = new QLabel(central);
    lblChartStatus->setObjectName("lblChartStatus");
    lblChartStatus->setWordWrap(true); // a long status must not widen the window

    auto* layout = new QVBoxLayout(central);
    layout->addLayout(thresholdRow);
    layout->addWidget(tabViews, 1);
    layout->addWidget(lblChartStatus);
    setCentralWidget(central);
}

QWidget* SpurChartWindow::buildChartTab()
{
    auto* split = new QSplitter(Qt::Horizontal);
    split->setObjectName("tabChart");
    chartView = new ChartWidget(split);
    chartView->setToolTip(QString());

    auto* side = new QWidget(split);
    lstFreeBands = new QTableWidget(0, static_cast<int>(std::size(BandColumns)), side);
    lstFreeBands->setObjectName("lstFreeBands");
    QStringList headers;
    for (const char* column : BandColumns)
        headers << QString::fromLatin1(column);
    lstFreeBands->setHorizontalHeaderLabels(headers);
    // One whole, read-only row per band, since bandClicked works from the row alone.
    lstFreeBands->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFreeBands->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFreeBands->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFreeBands->setTabKeyNavigation(false); // Tab leaves the list, as it leaves a field
    lstFreeBands->verticalHeader()->hide();
    lstFreeBands->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstFreeBands->setToolTip(QStringLiteral("Click a band to show the RF step nearest its centre on the analyzer"));
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(QStringLiteral("Spur-free RF bands"), side));
    sideLayout->addWidget(lstFreeBands);
    split->addWidget(chartView);
    split->addWidget(side);
    // The chart takes three parts of the width and the list two as the splitter grows.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    return split;
}

void SpurChartWindow::buildMenu()
{
    // One letter per item: a letter two items share only moves between them.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName("mnuChartFile");
    mnuExportPicture = file->addAction(QStringLiteral("Export P&icture..."));
    mnuExportPicture->setObjectName("mnuExportPicture");
    mnuExportCsv = file->addAction(QStringLiteral("Export CS&V..."));
    mnuExportCsv->setObjectName("mnuExportCsv");
    mnuChartPrint = file->addAction(QStringLiteral("&Print"));
    mnuChartPrint->setObjectName("mnuChartPrint");
    file->addSeparator();
    mnuChartClose = file->addAction(QStringLiteral("&Close"));
    mnuChartClose->setObjectName("mnuChartClose");
}

void SpurChartWindow::connectControls()
{
    // The spin box and slider feed each other. A typed value moves the slider under a blocker, and
    // a slid value sets the spin box, whose own signal then applies the criteria once.
    connect(spnThreshold, &QDoubleSpinBox::valueChanged, this, &SpurChartWindow::thresholdTyped);
    connect(sldThreshold, &QSlider::valueChanged, this, &SpurChartWindow::thresholdSlid);
    connect(chkKnownLevelsOnly, &QCheckBox::toggled, this, &SpurChartWindow::criteriaChanged);
    connect(lstFreeBands, &QTableWidget::cellClicked, this, [this](int row, int) { bandClicked(row); });
    // Enter on the band the arrow keys reached, for the keyboard. Not
    // cellActivated: where the style activates on a single click, one click
    // would show the band twice.
    lstFreeBands->installEventFilter(this);
    connect(mnuExportPicture, &QAction::triggered, this, &SpurChartWindow::exportPicture);
    connect(mnuExportCsv, &QAction::triggered, this, &SpurChartWindow::exportCsv);
    connect(mnuChartPrint, &QAction::triggered, this, &SpurChartWindow::print);
    connect(mnuChartClose, &QAction::triggered, this, &QWidget::close);
}

// A new solve drops any levels set for the old one, so the content uses the solve's own levels
// until setLevels is called.
void SpurChartWindow::setAnalysis(const Analysis* analysis)
{
    analysis_ = analysis;
    levels_.reset();
    rebuildContent();
}

void SpurChartWindow::setLevels(const ProductLevels& levels)
{
    levels_ = levels;
    rebuildContent();
}

// Only the status line and the planner's write-back change; the chart content stays as it is.
void SpurChartWindow::setStale(bool stale)
{
    stale_ = stale;
    planner->setStale(stale);
    showBands();
}

// The point is kept even with no content, so the next rebuild can place it. A value of -1, or one
// past the analysis's point count, leaves no RF pointer on the chart.
void SpurChartWindow::setPointOnScreen(int point)
{
    point_ = point;
    if (!content_)
        return;
    content_->pointRf.reset();
    if (analysis_ && point >= 0 && point < analysis_->pointCount())
        content_->pointRf = analysis_->rf(point);
    chartView->update();
}

void SpurChartWindow::setMarkers(std::optional<double> marker1, std::optional<double> marker2)
{
    // Kept in fields so rebuildContent can copy them into the content it builds next.
    marker1_ = marker1;
    marker2_ = marker2;
    if (!content_)
        return;
    content_->marker1 = marker1;
    content_->marker2 = marker2;
    chartView->update();
}

// points_ is what bandClicked calls; plans goes to the planner, whose "Use this plan" writes
// through it.
void SpurChartWindow::setTargets(RfPointTarget* points, PlanTarget* plans)
{
    points_ = points;
    plans_ = plans;
    planner->setTarget(plans);
}

// Read from the controls on each call, so the spin box, not the rounded slider, holds the
// threshold.
SpurCriteria SpurChartWindow::criteria() const
{
    return {spnThreshold->value(), chkKnownLevelsOnly->isChecked()};
}

// A new solve, or new levels: the lines are laid again, the view goes home
// only when the display range moved.
void SpurChartWindow::rebuildContent()
{
    // No solve, or one bandSetup gives nothing for, means no setup. Levels set since the solve
    // replace the solve's own.
    std::optional<BandSetup> setup = analysis_ ? bandSetup(*analysis_) : std::nullopt;
    if (setup && levels_)
        setup->levels = *levels_;
    const Span home = setup ? ChartView::homeFor(setup->dispLow, setup->dispHigh) : Span{0, 1};
    // Only the first build, a build with no setup, or a change of home (that is, a moved display
    // range) resets the view. New levels therefore keep the user's zoom and pan. With no setup,
    // the home is the placeholder span 0 to 1.
    const bool moved = !content_ || !setup || chartView->view().home() != home;
    // The old content is dropped before the new one is made, so setContent below gets the new
    // pointer, or null.
    content_.reset();
    if (setup) {
        content_ = chartContent(*setup, criteria());
        content_->unit = analysis_->unit();
        // The markers come from the fields because the old content holding them is already gone.
        content_->marker1 = marker1_;
        content_->marker2 = marker2_;
    }
    if (moved)
        chartView->setHome(home);
    chartView->setContent(content());
    // The RF of the step pointer is looked up again in the new analysis, since the old content's
    // pointRf went with it.
    setPointOnScreen(point_);
    // With no setup, the planner gets no band, default levels and limits of zero.
    planner->setSource(setup ? std::optional<Interval>(setup->rfBand) : std::nullopt,
                       setup ? setup->levels : ProductLevels{}, setup ? setup->nMax : 0, setup ? setup->mMax : 0);
    showBands();
}

bool SpurChartWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only Return and Enter on the list are taken here; every other key, and every other object,
    // goes to the base filter. currentRow is -1 when no row is current, and bandClicked ignores
    // that.
    if (watched == lstFreeBands && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bandClicked(lstFreeBands->currentRow());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SpurChartWindow::thresholdTyped(double db)
{
    // Without the blocker, the slider's signal would reach thresholdSlid and set the spin box back
    // to the rounded value: typing -87.4 would turn into -87.
    const QSignalBlocker blocker(sldThreshold);
    sldThreshold->setValue(static_cast<int>(std::lround(std::clamp(db, double(SliderLowest), double(SliderHighest)))));
    criteriaChanged();
}

void SpurChartWindow::thresholdSlid(int db)
{
    spnThreshold->setValue(db); // its own change applies the criteria
}

void SpurChartWindow::criteriaChanged()
{
    // The criteria are applied to the content in place, not by a rebuild, so the view, markers and
    // point stay. The planner gets the same criteria.
    if (content_)
        applyCriteria(*content_, criteria());
    planner->setCriteria(criteria());
    chartView->update();
    showBands();
}

void SpurChartWindow::showBands()
{
    // The clear and refill below emit none of the table's signals to anything connected to it.
    const QSignalBlocker blocker(lstFreeBands);
    lstFreeBands->setRowCount(0);
    if (!content_) {
        lblChartStatus->setText(QStringLiteral("Solve the matrix to see its spurs here."));
        return;
    }
    const std::vector<FreeBand>& bands = content_->bands;
    QString status = bands.empty() ? QStringLiteral("No spur-free RF band at this threshold.")
                                   : QStringLiteral("%1 spur-free RF band(s).").arg(bands.size());
    // The note follows the count, as in "3 spur-free RF band(s)." with StaleNote after it.
    if (stale_)
        status += QLatin1Char(' ') + QLatin1String(StaleNote);
    lblChartStatus->setText(status);
    lstFreeBands->setRowCount(static_cast<int>(bands.size()));
    for (int row = 0; row < static_cast<int>(bands.size()); ++row) {
        const FreeBand& b = bands[static_cast<std::size_t>(row)];
        // Start rounds up and Stop rounds down, each into the band, so a value typed from the list
        // lies on the free side of the spur that closes it. Width is the band's own width, not the
        // difference of the rounded texts.
        const QString texts[] = {edge(b.rf.from, RoundTo::Above), edge(b.rf.to, RoundTo::Below), number(b.rf.width()),
                                 QString::fromStdString(productText(b.below)),
                                 QString::fromStdString(productText(b.above))};
        for (int col = 0; col < static_cast<int>(std::size(texts)); ++col)
            lstFreeBands->setItem(row, col, new QTableWidgetItem(texts[col]));
    }
}

void SpurChartWindow::bandClicked(int row)
{
    // Nothing happens with no target, no content, or a row outside the bands, such as -1 from
    // Enter with no current row.
    if (!content_ || !analysis_ || !points_ || row < 0 || row >= static_cast<int>(content_->bands.size()))
        return;
    const Interval& band = content_->bands[static_cast<std::size_t>(row)].rf;
    // The band's centre picks the point: a band from 100 to 110 asks for the RF point nearest 105.
    // A negative result sends nothing.
    const int point = nearestRfPoint(*analysis_, (band.from + band.to) / 2);
    if (point >= 0)
        points_->showRfPoint(point);
}

void SpurChartWindow::paintPicture(QPainter& painter, const QRectF& target) const
{
    // The picture shows the visible tab at the target's size: the planner with its chosen zone, or
    // the chart at the view's current span, so an export matches the zoom on screen. Plain white
    // stands in when there is nothing to draw.
    if (tabViews->currentWidget() == planner) {
        if (planner->plan())
            paintPlanner(painter, *planner->plan(), planner->chosenZone(), target);
        else
            painter.fillRect(target, Qt::white);
        return;
    }
    if (content_)
        paintSpurChart(painter, *content_, chartView->view().span(), target);
    else
        painter.fillRect(target, Qt::white);
}

std::string SpurChartWindow::csv() const
{
    // Both branches dereference without a check: the plan here, content_ below. This holds only
    // because exportCsv asks whyNoCsv first.
    if (tabViews->currentWidget() == planner)
        return planZonesCsv(*planner->plan());
    return freeBandsCsv(content_->bands);
}

// Before a solve, or while the planner refuses its inputs, there is no list:
// a file with only the header would read as "no free band" or "no free zone".
std::optional<QString> SpurChartWindow::whyNoCsv() const
{
    // The reason is the status text the tab already shows, so the message repeats what the user
    // sees there.
    if (tabViews->currentWidget() == planner)
        return planner->plan() ? std::nullopt : std::optional(planner->lblPlanStatus->text());
    return content_ ? std::nullopt : std::optional(lblChartStatus->text());
}

void SpurChartWindow::exportPicture()
{
    // A name typed without an ending takes the chosen filter's.
    const QString path = files_->chooseToSave({QStringLiteral("Export Picture"),
                                               QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg)"), QString(),
                                               QStringLiteral("png")});
    if (path.isEmpty())
        return;
    // The format comes only from the name's ending; any other ending is refused with the reason,
    // and nothing is written.
    const std::optional<PictureFormat> format = pictureFormatFor(path);
    if (!format) {
        messages_.show(exportFailedMessage(path, "the name must end in .png or .svg, which choose the format"));
        return;
    }
    const QWidget* shown = tabViews->currentWidget() == planner ? static_cast<QWidget*>(planner) : chartView;
    // The picture takes the visible tab's size, grown in each dimension to at least the chart's
    // size hint.
    const QSize size = shown->size().expandedTo(chartView->sizeHint());
    if (!writePicture(path, *format, size, [this](QPainter& p, const QRectF& r) { paintPicture(p, r); }))
        messages_.show(exportFailedMessage(path));
}

void SpurChartWindow::exportCsv()
{
    // Checked before any file name is asked for, so no dialog opens when there is nothing to
    // write.
    if (const std::optional<QString> why = whyNoCsv()) {
        messages_.show({"Orvex", "Nothing to export. " + why->toStdString(), MessageIcon::Information,
                        MessageButtons::Ok});
        return;
    }
    const QString path = files_->chooseToSave({QStringLiteral("Export CSV"),
                                               QStringLiteral("Comma-separated values (*.csv)"), QString(),
                                               QStringLiteral("csv")});
    // An empty path writes nothing and shows no message.
    if (path.isEmpty())
        return;
    if (!writeTextFile(path, csv()))
        messages_.show(exportFailedMessage(path));
}

void SpurChartWindow::print()
{
    printWindow(*this, messages_);
}

} // namespace orvex
