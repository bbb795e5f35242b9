/*
 * Turns analyzer widget signals into the pointer readout. Each move computes a reading from the IF
 * fields as typed and the mode in lblMOUSEPOINTER, and each click flips that mode. The session
 * keeps the pointer frequency from one move to the next.
 */
#include "pointer_readout_command.h"

#include "analysis_session.h"
#include "analyzer_widget.h"
#include "main_form.h"
#include "pointer_readout.h"

#include <QLabel>
#include <QLineEdit>

namespace orvex {

PointerReadoutCommand::PointerReadoutCommand(MainForm& form, AnalysisSession& session, AnalyzerWidget& analyzer,
                                             QObject* parent)
    : QObject(parent), form_(form), session_(session), analyzer_(analyzer)
{
    connect(&analyzer_, &AnalyzerWidget::pointerMoved, this, &PointerReadoutCommand::pointerMoved);
    connect(&analyzer_, &AnalyzerWidget::clicked, this, &PointerReadoutCommand::screenClicked);
}

// The range as typed now, not as last solved.
void PointerReadoutCommand::pointerMoved(float x)
{
    const PointerReading reading =
        readPointer(x, form_.txtIFStart->text().toStdString(), form_.txtIFStop->text().toStdString(),
                    form_.lblMOUSEPOINTER->text().toStdString(), session_.unit(), session_.pointerFreq());
    // A reading may have no caption. The readout then keeps its last text, while the pointer
    // frequency is still stored.
    if (reading.caption)
        analyzer_.setReadout(Readout::RFAna, *reading.caption);
    session_.setPointerFreq(reading.pointerFreq);
}

// The next movement shows the new reading; the screen keeps its caption.
void PointerReadoutCommand::screenClicked()
{
    const std::string mode = toggledReadingMode(form_.lblMOUSEPOINTER->text().toStdString());
    // The mode is kept in the label's own text.
    form_.lblMOUSEPOINTER->setText(QString::fromStdString(mode));
}

} // namespace orvex
