#pragma once

#include <QWidget>

namespace orvex {

// `frmAboutOrvex`, "About Orvex": the program, its maker and how to reach
// them. Labels only; F1 opens the help.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

// mnuAboutOrvex: shows the About window, modeless, creating it (centred) on
// first use; while it is open the same window is raised.
AboutWindow& showAboutWindow();
// The About window while it is open, else null.
AboutWindow* openAboutWindow();
void closeAboutWindow();

} // namespace orvex
