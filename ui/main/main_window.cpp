#include "main_window.h"

#include "analyzer_commands.h"
#include "about_window.h"
#include "analyzer_widget.h"
#include "application_font_scope.h"
#include "button_keys.h"
#include "caption_help.h"
#include "command_gate.h"
#include "conversions.h"
#include "export_command.h"
#include "field_rules.h"
#include "focus_watcher.h"
#include "fonts.h"
#include "form_surface.h"
#include "help.h"
#include "help_viewer.h"
#include "hover_command.h"
#include "level_rule.h"
#include "main_form.h"
#include "main_layout.h"
#include "mixer_access.h"
#include "mixer_window.h"
#include "order_window.h"
#include "pixel_ratio_watch.h"
#include "prerendered_title_bands.h"
#include "screen_centring.h"
#include "secondary_commands.h"
#include "setup_file_commands.h"
#include "single_window.h"
#include "solve_command.h"
#include "spur_chart_access.h"
#include "spur_chart_window.h"
#include "spur_grid.h"
#include "spur_grid_model.h"
#include "spur_grid_view.h"
#include "spur_table_command.h"
#include "staleness_rule.h"
#include "title_bitmap.h"
#include "twips.h"
#include "whole_text_fit.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QPixmap>

#include <optional>
#include <utility>

namespace orvex {

using namespace main_layout;

MainWindow::MainWindow(MessageSink& messages, QWidget* parent)
    : QMainWindow(parent), messages_(messages)
{
    setObjectName("frmKelmar");
    setWindowTitle(Title);
    setFont(formFont(FontFamily, FontPoints));
    const ApplicationFontScope buildingInTheFormFont(font());
    buildClientArea();

    focus_ = new FocusWatcher(this);
    mixer_ = new MixerAccess(this);
    const CommandGate gate(*focus_);
    levels_ = new LevelRule(*form_, session_, *mixer_, *analyzer_, messages_, *focus_, this);
    solve_ = new SolveCommand(*form_, session_, *grid_, *cells_, *levels_, messages_, *focus_, gate, this);
    secondary_ = new SecondaryCommands(*this, *form_, messages_, this);
    analyzerCommands_ = new AnalyzerCommands(*this, *form_, session_, *analyzer_, *grid_, *cells_, messages_, *focus_,
                                             gate, this);
    spurChart_ = new SpurChartAccess(*this, *form_, session_, analyzerCommands_->step(), messages_, nullptr, this);
    connect(spurChart_, &SpurChartAccess::created, this,
            [this](SpurChartWindow* chart) { installHelpKey(*chart, &messages_); });
    spurTable_ = new SpurTableCommand(*this, *form_, *mixer_, session_, messages_, this);
    connect(form_->mnuMixer, &QAction::triggered, mixer_, &MixerAccess::show);
    connect(mixer_, &MixerAccess::created, this, &MainWindow::offerMixerHelp);
    watchFocus();
    offerHelp();
    fieldRules_ = new FieldRules(*form_, session_, messages_, *focus_, this);
    keys_ = new ButtonKeys(*this, *form_, *focus_);
    new HoverCommand(session_, *analyzer_, *cells_, this);
    new SetupFileCommands(*this, fieldRules_->staleness(), messages_, this);
    connect(&fieldRules_->staleness(), &StalenessRule::madeStale, spurChart_, &SpurChartAccess::inputsChanged);
    new ExportCommand(*this, messages_, this);

    startUp();
}

// The controls go after the state they serve: no rule may run on the focus
// they give up while they go.
MainWindow::~MainWindow()
{
    focus_->blockSignals(true);
    closeSecondaryWindows();
}

void MainWindow::buildClientArea()
{
    client_ = new FormSurface(this);
    client_->setFixedSize(twipsRect(0, 0, ClientWidth, ClientHeight).size());
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    form_ = std::make_unique<MainForm>(*client_, *menuBar());

    form_->Picture1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PixelRatioWatch::install(*form_->Picture1, [this](qreal ratio) { return titleBand(ratio); });

    analyzer_ = new AnalyzerWidget(client_);
    analyzer_->setGeometry(twipsRect(AnalyzerRect.left, AnalyzerRect.top, AnalyzerRect.width, AnalyzerRect.height));
    analyzer_->setReadoutLabels(form_->lblIfDisFreq, form_->lblIFSUM);

    cells_ = new SpurGridModel(this);
    gridView_ = new SpurGridView(cells_, client_);
    gridView_->setGeometry(twipsRect(GridRect.left, GridRect.top, GridRect.width, GridRect.height));
    grid_ = std::make_unique<SpurGrid>(*cells_);
    keepNumbersWhole();
}

// The range labels and the readouts under the screen and the grid show the
// whole number however long, in a smaller font where it does not fit.
void MainWindow::keepNumbersWhole()
{
    for (QLabel* label : {form_->lblIfDispLo, form_->lblDisIFHI, form_->lblIfDisFreq, form_->lblIFSUM,
                          form_->lblWorking2, analyzer_->rfReadout()})
        WholeTextFit::install(*label);
}

// The fields and lists whose leaving or entering has a rule.
void MainWindow::watchFocus()
{
    const MainForm& f = *form_;
    for (QWidget* control : std::initializer_list<QWidget*>{
             f.txtLOFreq, f.txtLOPower, f.cboLOHar, f.txtRFStart, f.txtRFStop, f.cboSteps, f.txtRFPower, f.cboRFHar,
             f.txtIFStart, f.txtMarker1, f.txtMarker2, f.txtIFStop, f.cmdCalculate})
        focus_->watch(control);
    for (QWidget* list : std::initializer_list<QWidget*>{f.cboLOHar, f.cboSteps, f.cboRFHar, f.cboSweepSpeed})
        focus_->guard(list);
}

// The band is a little wider than its box at 15 twips to the pixel: it is
// drawn to fit the box, keeping its proportions, rather than cut off, at the
// screen's pixel ratio; at the common ratios it was drawn when the program
// was built.
QImage MainWindow::titleBand(qreal ratio) const
{
    const QSizeF shown = titleBandShown(QSizeF(form_->Picture1->contentsRect().size()));
    if (std::optional<QImage> drawn = prerenderedTitleBand(shown, ratio))
        return *std::move(drawn);
    return titleBitmap(shown, ratio);
}

// F1 opens the help file; a click on a caption explains its control.
void MainWindow::offerHelp()
{
    installHelpKey(*this, &messages_);
    new CaptionHelpClicks(*client_, HelpWindow::Main, messages_);
}

// Each Mixer Parameters window is new, and so are its captions. Its F1 is
// the main window's: Qt keeps a window's shortcuts live in its tool windows,
// and a second F1 there would make the key ambiguous, so neither would open
// the help.
void MainWindow::offerMixerHelp(MixerWindow* mixer)
{
    new CaptionHelpClicks(*mixer, HelpWindow::Mixer, messages_);
}

AnalysisSetup MainWindow::setup()
{
    AnalysisSetup setup = form_->setup();
    const MixerWindow& mixer = mixer_->window();
    setup.convLoss = mixer.conversionLoss();
    setup.rfIsolation = mixer.rfIsolation();
    setup.loIsolation = mixer.loIsolation();
    setup.unit = session_.unit();
    setup.levelSource = session_.levelSource();
    return setup;
}

// The session starts in the start-up unit.
void MainWindow::startUp()
{
    adjustSize();
    centreOnScreen(*this);
    MixerWindow& mixer = mixer_->window(); // created hidden by this first read
    session_.keepMixerFigures(readStrictSingle(mixer.conversionLoss()).value_or(0.0f),
                              readStrictSingle(mixer.loIsolation()).value_or(0.0f));
    fillLists();
    grid_->LayOut();
    form_->cmdSingleStep->setEnabled(false);
}

void MainWindow::fillLists()
{
    for (const ListItems& list : Lists) {
        auto* combo = client_->findChild<QComboBox*>(QString::fromLatin1(list.name));
        for (const char* item : list.items)
            if (item)
                combo->addItem(QString::fromLatin1(item));
        combo->setCurrentText(QString::fromLatin1(list.selected));
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closeSecondaryWindows();
    QMainWindow::closeEvent(event);
}

// Mixer Parameters and Spur Table, then About and the order form; the help viewer last.
void MainWindow::closeSecondaryWindows()
{
    mixer_->close();
    spurTable_->close();
    singleWindow<AboutWindow>().close();
    singleWindow<OrderWindow>().close();
    spurChart_->close();
    singleWindow<HelpViewer>().close();
}

} // namespace orvex
