#pragma once

#include "freq_unit.h"

#include <QObject>

namespace orvex {

class AnalysisSession;
class MainForm;

// Options, Frequency Units: the unit the typed numbers are meant in. It is a
// label only: no value is converted and nothing is recomputed; the seven unit
// captions show it at once, texts written with a unit show it when next
// written.
class UnitsCommand : public QObject {
    Q_OBJECT

public:
    UnitsCommand(MainForm& form, AnalysisSession& session, QObject* parent = nullptr);

    // mnuGHz, mnuMHz, mnuKHz click.
    void choose(FreqUnit unit);

private:
    MainForm& form_;
    AnalysisSession& session_;
};

} // namespace orvex
