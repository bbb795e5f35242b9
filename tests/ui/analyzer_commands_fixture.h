#pragma once

#include "instant_sweep_clock.h"
#include "main_window_fixture.h"

#include "conversions.h"
#include "mixer_window.h"
#include "sweep_command.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvex {

// The main window with the analyzer's commands: "+", "-", "Sweep " and the
// pointer readout, used through the real widgets.
class AnalyzerCommandsTest : public MainWindowTest {
protected:
    void plus() { QTest::mouseClick(form().cmdSingleStep, Qt::LeftButton); }
    void minus() { QTest::mouseClick(form().cmdSTEPBACK, Qt::LeftButton); }
    void sweep() { QTest::mouseClick(form().cmdSweep, Qt::LeftButton); }

    // The window's sweeps run in made-up time from now on.
    void useInstantClock() { window->findChild<SweepCommand*>()->setClockFactory(instantClockFactory(sweepTime)); }

    const LineShapeObject& line(const char* name) const
    {
        const LineShapeObject* found = window->analyzer().line(QString::fromLatin1(name));
        if (!found)
            ADD_FAILURE() << "no line " << name;
        return found ? *found : *window->analyzer().line("Line1");
    }
    QString rfReadout() const { return window->analyzer().rfReadout()->text(); }
    QString stepPointer() const { return form().lblStepPointer->text(); }
    bool crosshair() const { return window->analyzer().cursor().shape() == Qt::CrossCursor; }
    bool anyProductLineVisible() const
    {
        for (const ProductLine& product : productLines())
            if (line(product.name().c_str()).isVisible())
                return true;
        return false;
    }

    // The RF frequency text of stored point k, as a step writes it.
    QString rfTextOf(int k) const
    {
        return QString::fromStdString(freqWithUnit(window->session().matrix().rfFreq[k], window->session().unit()));
    }

    SweepTimeRecord sweepTime;
};

} // namespace orvex
