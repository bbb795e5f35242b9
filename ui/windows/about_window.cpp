/*
 * Builds the About window as a fixed-size column of centred labels, each given its table row's
 * name: two title lines, a sunken rule, then four contact lines. The first title label is found
 * again by that name and made bold at 1.3 times its size, and F1 opens the help.
 */
#include "about_window.h"

#include "help.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace orvex {

namespace {

// The maker's contact details are reserved example values.
struct AboutLine {
    const char* name;
    const char* text;
};
const AboutLine TitleLines[] = {
    {"lblTitle", "Orvex Mixer Spurious Analysis by Kelmar"},
    {"lblProgram", "Orvex Version 2.1  -  2026"},
};
const AboutLine ContactLines[] = {
    {"lblPhone", "Telephone:  (201) 555-0142"},
    {"lblFax", "Fax:  (201) 555-0143"},
    {"lblEmail", "E-mail:  orvex@example.com"},
    {"lblWeb", "Web:  www.example.com/orvex"},
};

QLabel* label(QWidget* parent, const AboutLine& line)
{
    auto* l = new QLabel(line.text, parent);
    l->setObjectName(line.name);
    l->setAlignment(Qt::AlignHCenter);
    return l;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("frmAboutOrvex");
    setWindowTitle("About Orvex");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(6);
    for (const AboutLine& line : TitleLines)
        layout->addWidget(label(this, line));
    // Must follow the loop above, since the label exists only once its row has been added.
    auto* title = findChild<QLabel*>(TitleLines[0].name);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);

    auto* rule = new QFrame(this);
    rule->setObjectName("Line1");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addSpacing(4);
    layout->addWidget(rule);
    layout->addSpacing(4);
    for (const AboutLine& line : ContactLines)
        layout->addWidget(label(this, line));

    installHelpKey(*this);
    // Taken last, once every label and the rule are in the layout, so the fixed size fits all of
    // them.
    setFixedSize(sizeHint());
}

} // namespace orvex
