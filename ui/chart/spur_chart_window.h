#pragma once

#include "analysis.h"
#include "chart_scene.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;
class QTabWidget;
class QTableWidget;

namespace orvex {

class ChartWidget;
class FileChooser;
class MessageSink;
class PlanTarget;
class PlannerTab;
class RfPointTarget;

// frmSpurChart, "Spur Chart": every product of the last solve across the
// whole RF band (tab "Chart", with the free RF bands beside it) and the IF
// planner (tab "IF Planner"). It shows what it is given through the setters
// below and acts on the main window only through the two targets.
class SpurChartWindow : public QMainWindow {
    Q_OBJECT

public:
    // The threshold's range and start, in dB.
    static constexpr double ThresholdLowest = -200;
    static constexpr double ThresholdHighest = 50;
    static constexpr double ThresholdStart = -100;
    static constexpr int SliderLowest = -150;
    static constexpr int SliderHighest = 10;

    // messages shows the boxes the window raises (printing, export); files
    // asks where to save, null for the system's dialog. Both must outlive the
    // window.
    SpurChartWindow(MessageSink& messages, FileChooser* files, QWidget* parent = nullptr);
    ~SpurChartWindow() override;

    // The last solve, or null before one; the window keeps no copy, so a new
    // solve must be announced here before the old one goes.
    void setAnalysis(const Analysis* analysis);
    // New levels for the same solve.
    void setLevels(const ProductLevels& levels);
    // The RF point on the analyzer screen, -1 for none.
    void setPointOnScreen(int point);
    // The two markers' frequencies, none where a marker is not set.
    void setMarkers(std::optional<double> marker1, std::optional<double> marker2);
    void setTargets(RfPointTarget* points, PlanTarget* plans);
    // Whether the main window's inputs have changed since the solve shown:
    // the status lines say so, and no plan from it is written back.
    void setStale(bool stale);

    SpurCriteria criteria() const;
    const ChartContent* content() const { return content_ ? &*content_ : nullptr; }

    // The current tab's picture, as the File menu writes it.
    void paintPicture(QPainter& painter, const QRectF& target) const;

    QDoubleSpinBox* spnThreshold;
    QSlider* sldThreshold;
    QCheckBox* chkKnownLevelsOnly;
    QTabWidget* tabViews;
    ChartWidget* chartView;
    QTableWidget* lstFreeBands;
    QLabel* lblChartStatus;
    PlannerTab* planner;
    QAction* mnuExportPicture;
    QAction* mnuExportCsv;
    QAction* mnuChartPrint;
    QAction* mnuChartClose;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildControls();
    QWidget* buildChartTab();
    void buildMenu();
    void connectControls();
    void rebuildContent();
    void thresholdTyped(double db);
    void thresholdSlid(int db);
    void criteriaChanged();
    void showBands();
    void bandClicked(int row);
    void exportPicture();
    // The current tab's list as CSV; only when whyNoCsv() says nothing.
    std::string csv() const;
    std::optional<QString> whyNoCsv() const;
    void exportCsv();
    void print();

    MessageSink& messages_;
    std::unique_ptr<FileChooser> ownFiles_;
    FileChooser* files_;
    const Analysis* analysis_ = nullptr;
    bool stale_ = false;
    std::optional<ProductLevels> levels_;
    std::optional<ChartContent> content_;
    int point_ = -1;
    std::optional<double> marker1_;
    std::optional<double> marker2_;
    RfPointTarget* points_ = nullptr;
    PlanTarget* plans_ = nullptr;
};

} // namespace orvex
