#pragma once

#include <QWidget>

namespace orvex {

// `frmAboutOrvex`, "About Orvex": the program, its maker and how to reach
// them. Labels only; F1 opens the help. One window at most, shown through
// singleWindow<AboutWindow>().
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

} // namespace orvex
