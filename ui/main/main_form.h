#pragma once

#include "analysis_setup.h"
#include "solver.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QWidget;

namespace orvex {

class FormSurface;

// The controls of frmKelmar, built from the layout table and named as the
// handlers know them. Owns nothing: the widgets belong to the client area and
// the menu bar.
class MainForm {
public:
    MainForm(FormSurface& client, QMenuBar& menuBar);

    // The analysis inputs as this window's fields and lists hold them now.
    // The Mixer Parameters figures and the unit are not held here: they keep
    // their start values (MainWindow::setup() fills in all of it).
    AnalysisSetup setup() const;
    // The control a setup field is read from; null for the Mixer Parameters
    // figures, which stand in that window.
    QWidget* fieldFor(SetupField field) const;

    // Group 1
    QLineEdit* txtLOFreq;
    QLineEdit* txtLOPower;
    QComboBox* cboLOHar;
    // Group 2
    QLineEdit* txtRFStart;
    QLineEdit* txtRFStop;
    QComboBox* cboSteps;
    QLineEdit* txtRFPower;
    QComboBox* cboRFHar;
    // Group 3
    QLineEdit* txtIFStart;
    QLineEdit* txtMarker1;
    QLineEdit* txtMarker2;
    QLineEdit* txtIFStop;
    std::array<QLabel*, 7> lblFreq; // unit labels, indexes 0 to 6
    // Group 4
    QLabel* lblIfDispLo;
    QLabel* lblDisIFHI;
    QLabel* lblIfDisFreq;
    QLabel* lblIFSUM;
    QLineEdit* txtRFDisFreq;
    QLabel* lblStepPointer;
    QLabel* lblMOUSEPOINTER;
    // Groups 5 and 6
    QGroupBox* Frame5;
    QPushButton* cmdSTEPBACK;
    QPushButton* cmdSingleStep;
    QCheckBox* chkSingle;
    QPushButton* cmdSweep;
    QComboBox* cboSweepSpeed;
    // Group 8
    QPushButton* cmdCalculate;
    QLabel* lblWorking2;
    QLabel* lblWorking;
    QCheckBox* chkSUMONLY;
    // Group 9
    QLabel* Picture1;
    QLineEdit* txtUSERAREA;
    QCheckBox* chkUSERAREA;
    // Menus
    QAction* mnuPrint;
    QAction* mnuGHz;
    QAction* mnuMHz;
    QAction* mnuKHz;
    QAction* mnuMixer;
    QAction* mnuOrder;
    QAction* mnuSpurChart;
    QAction* mnuSpurTable;
    QAction* mnuAboutOrvex;
    QAction* mnuRarEzer;
};

} // namespace orvex
