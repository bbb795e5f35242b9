#pragma once

#include "form_surface.h"

#include <string>

class QLineEdit;

namespace orvex {

class ClickableLabel;

// frmMixer, "Mixer Parameters": the three mixer figures as free text. The
// window keeps nothing else and checks nothing; the level model reads the
// texts when it recomputes. It is destroyed when closed.
class MixerWindow : public FormSurface {
    Q_OBJECT

public:
    // Created hidden, centred on the screen, with the start texts.
    explicit MixerWindow(QWidget* owner = nullptr);

    std::string conversionLoss() const; // txtConversionLoss, dB
    std::string rfIsolation() const;    // txtRFIsolation, dB
    std::string loIsolation() const;    // txtLOIsolation, dB
    // Writes the three fields as if typed, in their order.
    void setFigures(const std::string& conversionLoss, const std::string& rfIsolation, const std::string& loIsolation);

    // The three fields, for a message that sends the user into one.
    QLineEdit* conversionLossField() const { return conversionLoss_; }
    QLineEdit* rfIsolationField() const { return rfIsolation_; }
    QLineEdit* loIsolationField() const { return loIsolation_; }

    // Label1 to Label3, which explain their fields when clicked.
    ClickableLabel* caption(int number) const;

signals:
    // The window has accepted its closing and is on its way out.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* conversionLoss_;
    QLineEdit* rfIsolation_;
    QLineEdit* loIsolation_;
};

} // namespace orvex
