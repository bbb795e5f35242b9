/*
 * Lets the user plan an IF for the solved RF band. It reads the IF bandwidth, LO side, centre
 * range and harmonic limits, runs planIf with the product levels and spur criteria given from
 * outside, lists the free zones and paints the plan in a PlannerWidget. A change to any input, a
 * new source or new criteria calls replan, which rebuilds the plan, the table and the status line;
 * showChosen then passes the current row to the widget and sets the button. The button hands the
 * chosen zone, through choosePlan, to a PlanTarget set from outside. Defaults are written again on
 * each new source, except in inputs the user has changed.
 */
#include "planner_tab.h"

#include "band_csv.h"
#include "chart_links.h"
#include "conversions.h"
#include "field_text.h"
#include "planner_widget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace orvex {

namespace {

struct SideEntry {
    LoSide side;
    const char* text;
};
// The entries' order is the combo box's item order, which readRequest uses to pick the side by
// index.
const SideEntry Sides[] = {
    {LoSide::Low, "Low-side LO (IF = RF - LO)"},
    {LoSide::High, "High-side LO (IF = LO - RF)"},
    {LoSide::Sum, "Up-conversion (IF = RF + LO)"},
};

// One column for each text that showZones builds for a zone, in the same order.
const char* const ZoneColumns[] = {"IF from", "IF to", "LO from", "LO to", "Closed below by", "Closed above by"};

// The window's seven digits; the planner reads doubles, and a value past a
// single's range keeps its own text rather than reading "inf".
QString number(double value)
{
    const float single = toSingle(value);
    // For example, 1e40 overflows a float, so it is written from the double rather than as an
    // infinite single.
    return QString::fromStdString(std::isinf(single) && std::isfinite(value) ? doubleToPlainText(value)
                                                                             : singleToText(single));
}

// A zone's edge rounded into the zone: a centre or LO typed from it lies on
// the free side of the spur that closes the zone.
QString edge(double value, RoundTo side)
{
    return QString::fromStdString(edgeText(value, side));
}

QLineEdit* field(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QSpinBox* harmonic(QWidget* parent, const char* name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // The range clamps every value set, defaults included, to 0 through MaxHarmonic.
    spin->setRange(0, MaxHarmonic);
    return spin;
}

} // namespace

PlannerTab::PlannerTab(QWidget* parent) : QWidget(parent)
{
    setObjectName("tabPlanner");
    buildControls();
    // fillDefaults writes with the signals blocked: any change heard is the user's.
    for (QLineEdit* edit : {txtIfBandwidth, txtIfFrom, txtIfTo}) {
        // Both connections fire on each edit; once an input is marked, it keeps its value over
        // later defaults.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { userSet_.insert(edit); });
        connect(edit, &QLineEdit::textChanged, this, &PlannerTab::replan);
    }
    for (QSpinBox* spin : {spnPlanN, spnPlanM})
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { userSet_.insert(spin); });
    connect(cboLoSide, &QComboBox::currentIndexChanged, this, &PlannerTab::replan);
    connect(spnPlanN, &QSpinBox::valueChanged, this, &PlannerTab::replan);
    connect(spnPlanM, &QSpinBox::valueChanged, this, &PlannerTab::replan);
    connect(lstPlanZones, &QTableWidget::currentCellChanged, this, &PlannerTab::showChosen);
    connect(cmdUsePlan, &QPushButton::clicked, this, &PlannerTab::usePlan);
    // Runs once before any source is set, so the status line starts by asking for a solve.
    replan();
}

void PlannerTab::buildControls()
{
    txtIfBandwidth = field(this, "txtIfBandwidth");
    txtIfFrom = field(this, "txtIfFrom");
    txtIfTo = field(this, "txtIfTo");
    cboLoSide = new QComboBox(this);
    cboLoSide->setObjectName("cboLoSide");
    for (const SideEntry& entry : Sides)
        cboLoSide->addItem(QString::fromLatin1(entry.text));
    spnPlanN = harmonic(this, "spnPlanN");
    spnPlanM = harmonic(this, "spnPlanM");

    auto* inputs = new QFormLayout;
    inputs->addRow(QStringLiteral("IF bandwidth"), txtIfBandwidth);
    inputs->addRow(QStringLiteral("LO side"), cboLoSide);
    inputs->addRow(QStringLiteral("IF centres from"), txtIfFrom);
    inputs->addRow(QStringLiteral("IF centres to"), txtIfTo);
    auto* harmonics = new QHBoxLayout;
    harmonics->addWidget(spnPlanN);
    harmonics->addWidget(new QLabel(QStringLiteral("xN  "), this));
    harmonics->addWidget(spnPlanM);
    harmonics->addWidget(new QLabel(QStringLiteral("xM"), this));
    inputs->addRow(QStringLiteral("Harmonics"), harmonics);

    lstPlanZones = new QTableWidget(0, static_cast<int>(std::size(ZoneColumns)), this);
    lstPlanZones->setObjectName("lstPlanZones");
    QStringList headers;
    for (const char* column : ZoneColumns)
        headers << QString::fromLatin1(column);
    lstPlanZones->setHorizontalHeaderLabels(headers);
    lstPlanZones->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstPlanZones->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPlanZones->setTabKeyNavigation(false); // Tab leaves the list, as it leaves a field
    // Cells are read-only; the table only chooses a zone.
    lstPlanZones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPlanZones->verticalHeader()->hide();
    lstPlanZones->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    cmdUsePlan = new QPushButton(QStringLiteral("Use this plan"), this);
    cmdUsePlan->setObjectName("cmdUsePlan");
    cmdUsePlan->setToolTip(QStringLiteral("Writes the chosen zone's LO and IF band into the main window's LO and "
                                          "display range, as if typed; solve again to see them"));
    lblPlanStatus = new QLabel(this);
    lblPlanStatus->setObjectName("lblPlanStatus");
    lblPlanStatus->setWordWrap(true);

    plannerView = new PlannerWidget(this);

    auto* side = new QVBoxLayout;
    side->addLayout(inputs);
    side->addWidget(new QLabel(QStringLiteral("Free IF centres"), this));
    side->addWidget(lstPlanZones, 1);
    side->addWidget(cmdUsePlan);
    side->addWidget(lblPlanStatus);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(plannerView, 3);
    layout->addLayout(side, 2);
}

void PlannerTab::setSource(const std::optional<Interval>& band, const ProductLevels& levels, int nMax, int mMax)
{
    band_ = band;
    levels_ = levels;
    // Without a band no defaults are written, and replan then reports that nothing is solved.
    if (band)
        fillDefaults(*band, nMax, mMax);
    replan();
}

// The IF band carries the whole RF band; the centres searched run from 0 to
// three times the RF band's centre, which holds up-conversion's IF as well.
// Each new solve writes them again, so that one at higher harmonics is not
// planned at the old ones; an input the user has set keeps its value.
void PlannerTab::fillDefaults(const Interval& band, int nMax, int mMax)
{
    // With signals blocked, the writes neither mark inputs as user-set nor start a replan for each
    // field; setSource replans once afterwards.
    const QSignalBlocker b1(txtIfBandwidth), b2(txtIfFrom), b3(txtIfTo), b4(spnPlanN), b5(spnPlanM);
    const double centre = (band.from + band.to) / 2;
    const auto fill = [this](QLineEdit* edit, const QString& text) {
        if (!userSet_.contains(edit))
            writeField(*edit, text);
    };
    // Example: an RF band from 100 to 200 gives a bandwidth of 100 and centres from 0 to 450; a
    // band of no width gets a bandwidth of 1.
    fill(txtIfBandwidth, number(band.width() > 0 ? band.width() : 1));
    fill(txtIfFrom, QStringLiteral("0"));
    fill(txtIfTo, number(3 * centre));
    for (auto [spin, value] : {std::pair{spnPlanN, nMax}, std::pair{spnPlanM, mMax}})
        if (!userSet_.contains(spin))
            spin->setValue(std::max(0, value));
}

void PlannerTab::setCriteria(const SpurCriteria& criteria)
{
    criteria_ = criteria;
    replan();
}

void PlannerTab::setTarget(PlanTarget* target)
{
    // The button's state depends on the target, so it is set again at once.
    target_ = target;
    showChosen();
}

// Only the button: the zone chosen stays chosen, and the window's status
// line says why it is off.
void PlannerTab::setStale(bool stale)
{
    stale_ = stale;
    showChosen();
}

std::optional<std::size_t> PlannerTab::chosenZone() const
{
    const int row = lstPlanZones->currentRow();
    // No plan, no current row (−1), or a row past the plan's zones all mean no choice.
    if (!plan_ || row < 0 || static_cast<std::size_t>(row) >= plan_->zones.size())
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void PlannerTab::replan()
{
    // Cleared first, so a failed read or plan leaves no earlier plan shown; each fault's text is
    // set here, and the text for success comes from showZones.
    plan_.reset();
    if (const std::optional<PlanRequest> request = readRequest()) {
        const auto planned = planIf(*request, levels_);
        // Any fault other than BadBandwidth gets the message about the centre range.
        if (const auto* plan = std::get_if<IfPlan>(&planned))
            plan_ = *plan;
        else if (std::get<PlanFault>(planned) == PlanFault::BadBandwidth)
            lblPlanStatus->setText(QStringLiteral("The IF bandwidth cannot be below 0."));
        else
            lblPlanStatus->setText(QStringLiteral("No IF centre of that range keeps the IF and the LO at or above 0."));
    }
    showZones();
}

// The status line says what is wrong; no value means nothing to plan.
std::optional<PlanRequest> PlannerTab::readRequest()
{
    if (!band_) {
        lblPlanStatus->setText(QStringLiteral("Solve the matrix first: the planner converts the solved RF band."));
        return std::nullopt;
    }
    const std::optional<double> bandwidth = readStrict(txtIfBandwidth->text().toStdString());
    const std::optional<double> from = readStrict(txtIfFrom->text().toStdString());
    const std::optional<double> to = readStrict(txtIfTo->text().toStdString());
    if (!bandwidth || !from || !to) {
        lblPlanStatus->setText(QStringLiteral("Please use numeric values for the IF bandwidth and range."));
        return std::nullopt;
    }
    PlanRequest request;
    request.rfBand = *band_;
    request.ifBandwidth = *bandwidth;
    // An index of −1, when no item is current, falls back to the first side.
    request.side = Sides[std::max(0, cboLoSide->currentIndex())].side;
    // Centres typed in either order give the same range.
    request.ifCentres = {std::min(*from, *to), std::max(*from, *to)};
    request.nMax = spnPlanN->value();
    request.mMax = spnPlanM->value();
    request.criteria = criteria_;
    return request;
}

void PlannerTab::showZones()
{
    // Blocked so that clearing and refilling rows does not call showChosen for each change; it
    // runs once at the end.
    const QSignalBlocker blocker(lstPlanZones);
    // Setting 0 rows first drops every old item before the new ones are made.
    lstPlanZones->setRowCount(0);
    if (plan_) {
        const std::vector<PlanZone>& zones = plan_->zones;
        lstPlanZones->setRowCount(static_cast<int>(zones.size()));
        for (int row = 0; row < static_cast<int>(zones.size()); ++row) {
            const PlanZone& z = zones[static_cast<std::size_t>(row)];
            // Each zone's edges are rounded inward: the from edges upward, the to edges downward.
            const QString texts[] = {edge(z.ifCentre.from, RoundTo::Above), edge(z.ifCentre.to, RoundTo::Below),
                                     edge(z.lo.from, RoundTo::Above), edge(z.lo.to, RoundTo::Below),
                                     QString::fromStdString(productText(z.below)),
                                     QString::fromStdString(productText(z.above))};
            for (int col = 0; col < static_cast<int>(std::size(texts)); ++col)
                lstPlanZones->setItem(row, col, new QTableWidgetItem(texts[col]));
        }
        if (!zones.empty())
            lstPlanZones->setCurrentCell(0, 0);
        showPlanSummary();
    }
    showChosen();
}

void PlannerTab::showPlanSummary()
{
    const std::vector<PlanZone>& zones = plan_->zones;
    lblPlanStatus->setText(zones.empty() ? QStringLiteral("No free IF centre: a spur falls into the IF band everywhere.")
                                         : QStringLiteral("%1 free IF zone(s), %2 spur(s) hit the IF band somewhere.")
                                               .arg(zones.size())
                                               .arg(plan_->spurs.size()));
}

void PlannerTab::showChosen()
{
    // The widget gets a pointer into plan_, or null when there is no plan; each replan ends here
    // through showZones, so the pointer is passed again after every change.
    plannerView->setPlan(plan_ ? &*plan_ : nullptr, chosenZone());
    cmdUsePlan->setEnabled(target_ && !stale_ && chosenZone().has_value());
}

void PlannerTab::usePlan()
{
    const std::optional<std::size_t> zone = chosenZone();
    if (!target_ || !zone)
        return;
    // plan_ is present here, since chosenZone gives a zone only when there is a plan.
    if (target_->usePlan(choosePlan(*plan_, plan_->zones[*zone])))
        showPlanSummary(); // no refusal of an earlier choice stays
    else
        lblPlanStatus->setText(QStringLiteral("The main window's fields cannot take this plan's LO and IF band: "
                                              "nothing was written."));
}

} // namespace orvex
