#pragma once

#include "band_setup.h"
#include "if_planner.h"
#include "product_levels.h"

#include <QSet>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace orvex {

class PlanTarget;
class PlannerWidget;

// The IF planner tab: for the solved RF band, an IF bandwidth, an LO side and
// a range of IF centres, the spurs that fall into the IF band (bars) and the
// IF centres where none does (a list, with the LO each implies). "Use this
// plan" writes the chosen zone's LO and IF band into the main window.
class PlannerTab : public QWidget {
    Q_OBJECT

public:
    explicit PlannerTab(QWidget* parent = nullptr);

    // The solved RF band (none before a solve or when it has no point), its
    // levels and harmonic limits. Each input follows the solve's defaults
    // until the user sets it.
    void setSource(const std::optional<Interval>& band, const ProductLevels& levels, int nMax, int mMax);
    void setCriteria(const SpurCriteria& criteria);
    // Where "Use this plan" writes; null disables it.
    void setTarget(PlanTarget* target);
    // The main window's inputs have changed since the solve planned for: a
    // plan from the old RF band is not written back ("Use this plan" is off).
    void setStale(bool stale);

    const std::optional<IfPlan>& plan() const { return plan_; }
    std::optional<std::size_t> chosenZone() const;

    QLineEdit* txtIfBandwidth;
    QComboBox* cboLoSide;
    QLineEdit* txtIfFrom;
    QLineEdit* txtIfTo;
    QSpinBox* spnPlanN;
    QSpinBox* spnPlanM;
    PlannerWidget* plannerView;
    QTableWidget* lstPlanZones;
    QPushButton* cmdUsePlan;
    QLabel* lblPlanStatus;

private:
    void buildControls();
    void fillDefaults(const Interval& band, int nMax, int mMax);
    void replan();
    std::optional<PlanRequest> readRequest();
    void showZones();
    void showPlanSummary();
    void showChosen();
    void usePlan();

    std::optional<Interval> band_;
    ProductLevels levels_;
    SpurCriteria criteria_;
    PlanTarget* target_ = nullptr;
    bool stale_ = false;
    std::optional<IfPlan> plan_;
    QSet<const QWidget*> userSet_; // inputs the user has set: no solve's default overwrites them
};

} // namespace orvex
