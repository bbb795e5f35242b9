/*
 * Builds the main window's controls, separator lines and menus from the main_layout tables, then
 * looks up by name each object the handlers use and keeps a pointer to it. Entries are built in
 * table order, and a control or menu whose parent entry is not built yet lands on the client area
 * or the bar instead. setup reads the current contents of the fields into an AnalysisSetup, and
 * fieldFor maps a setup field back to the widget that shows it.
 */
#include "main_form.h"

#include "clickable_label.h"
#include "colours.h"
#include "fonts.h"
#include "form_surface.h"
#include "line_shape_object.h"
#include "main_layout.h"
#include "twips.h"
#include "wrapping_check_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <string>

namespace orvex {

namespace {

using namespace main_layout;

// Every separator line takes this grey, because the line table gives only names and ends.
constexpr QColor kSeparator{128, 128, 128};

// The entry's text becomes the widget's caption or contents; a Picture is an empty sunken panel
// and a List starts with no items.
QWidget* create(const ControlEntry& entry, QWidget* parent)
{
    const QString text = QString::fromLatin1(entry.text);
    switch (entry.kind) {
    case Kind::Frame: return new QGroupBox(text, parent);
    case Kind::Caption: return new ClickableLabel(text, parent);
    case Kind::Label: return new QLabel(text, parent);
    case Kind::Field: return new QLineEdit(text, parent);
    case Kind::List: return new QComboBox(parent); // not editable: a drop-down list
    case Kind::Button: return new QPushButton(text, parent);
    case Kind::Check: return new WrappingCheckBox(text, parent);
    case Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setFrameShape(QFrame::Panel);
        picture->setFrameShadow(QFrame::Sunken);
        return picture;
    }
    }
    // Reached only for a kind the switch does not name; a plain widget keeps the build going.
    return new QWidget(parent);
}

void applyLook(QWidget* widget, Kind kind, unsigned look)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (label && (kind == Kind::Label || kind == Kind::Caption)) {
        // Right is tested before Centre, so with look = Right | Centre the text goes right. Only
        // labels and captions are aligned.
        const Qt::Alignment across = look & Right ? Qt::AlignRight : look & Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        label->setAlignment(across | Qt::AlignVCenter);
    }
    if (look & (Navy | Green | Yellow)) {
        QPalette palette = widget->palette();
        if (look & Navy)
            palette.setColor(QPalette::WindowText, colours::Navy);
        // Green is applied after Navy, so when both bits are set the text is green.
        if (look & Green)
            palette.setColor(QPalette::WindowText, colours::Green);
        if (look & Yellow)
            palette.setColor(QPalette::Window, colours::LightYellow);
        widget->setPalette(palette);
        // Only Yellow fills the background; a text colour alone leaves the parent's background
        // showing.
        widget->setAutoFillBackground(look & Yellow);
    }
    if (look & Bold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
    // The cast relies on Checked being set only on entries whose widget is a button.
    if (look & Checked)
        static_cast<QAbstractButton*>(widget)->setChecked(true);
    if (look & Disabled)
        widget->setEnabled(false);
    if (look & Hidden)
        widget->setVisible(false);
}

// Gives a widget its font when it is first made visible (in a window on the
// screen or not, so that a printout finds it): a line edit lays its text out
// as soon as it has a font, loading the face, even while hidden.
class FontOnFirstShow : public QObject {
public:
    FontOnFirstShow(QWidget& widget, const QFont& font) : QObject(&widget), font_(font)
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent) {
            auto* widget = static_cast<QWidget*>(watched);
            // The filter removes and deletes itself after the first show, so a later hide and show
            // does not set the font again.
            widget->removeEventFilter(this);
            widget->setFont(font_);
            deleteLater();
        }
        // The event is never consumed, so the widget still handles its own show.
        return false;
    }

private:
    QFont font_;
};

void buildControls(FormSurface& client)
{
    QHash<QString, QWidget*> built;
    for (const ControlEntry& entry : Controls) {
        // A parent not yet in built, because it comes later in the table or names no control,
        // gives nullptr, and the widget then falls back onto the client area.
        QWidget* parent = entry.parent ? built.value(QString::fromLatin1(entry.parent)) : &client;
        QWidget* widget = create(entry, parent ? parent : &client);
        widget->setObjectName(QString::fromLatin1(entry.name));
        // twipsRect turns the table's twips into pixels, relative to the parent widget.
        widget->setGeometry(twipsRect(entry.left, entry.top, entry.width, entry.height));
        applyLook(widget, entry.kind, entry.look);
        // Keyed by object name: with a duplicate name, later children are put in the last widget
        // of that name.
        built.insert(widget->objectName(), widget);
    }
}

void buildLines(FormSurface& client)
{
    // Only the name and the ends come from the table; width, style and visibility stay as
    // SceneLine starts them.
    for (const LineEntry& entry : Lines) {
        SceneLine shape;
        shape.x1 = static_cast<float>(entry.x1);
        shape.y1 = static_cast<float>(entry.y1);
        shape.x2 = static_cast<float>(entry.x2);
        shape.y2 = static_cast<float>(entry.y2);
        shape.color = kSeparator;
        client.addLine(QString::fromLatin1(entry.name), shape);
    }
}

// Decides between a submenu and a plain action. It scans the whole table for each entry, so n
// entries cost n × n comparisons.
bool hasItems(const char* name)
{
    for (const MenuEntry& entry : Menus)
        if (entry.parent && qstrcmp(entry.parent, name) == 0)
            return true;
    return false;
}

void buildMenus(QMenuBar& bar)
{
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& entry : Menus) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromLatin1(entry.caption);
        // The parent must already be in menus; an unknown parent gives nullptr and the entry goes
        // onto the bar itself.
        QMenu* parent = entry.parent ? menus.value(QString::fromLatin1(entry.parent)) : nullptr;
        // A top-level entry with no items becomes an action directly on the bar.
        if (hasItems(entry.name)) {
            QMenu* menu = parent ? parent->addMenu(caption) : bar.addMenu(caption);
            menu->setObjectName(name);
            // The menu's own action carries the same name, so named<QAction> can find a menu title
            // as well as an item.
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
        } else {
            QAction* action = parent ? parent->addAction(caption) : bar.addAction(caption);
            action->setObjectName(name);
        }
    }
}

// The table and the handlers name the same controls; a name missing from
// either is a fault in the program itself.
template <class T>
T* named(const QObject& root, const char* name)
{
    // findChild searches every descendant, so controls inside frames are found; with two of one
    // name, Qt does not say which one is returned.
    T* found = root.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("frmKelmar has no %s", name);
    return found;
}

} // namespace

MainForm::MainForm(FormSurface& client, QMenuBar& menuBar)
{
    // The three builds come before any lookup, since named needs the widgets and actions to exist.
    buildControls(client);
    buildLines(client);
    buildMenus(menuBar);

    txtLOFreq = named<QLineEdit>(client, "txtLOFreq");
    txtLOPower = named<QLineEdit>(client, "txtLOPower");
    cboLOHar = named<QComboBox>(client, "cboLOHar");
    txtRFStart = named<QLineEdit>(client, "txtRFStart");
    txtRFStop = named<QLineEdit>(client, "txtRFStop");
    cboSteps = named<QComboBox>(client, "cboSteps");
    txtRFPower = named<QLineEdit>(client, "txtRFPower");
    cboRFHar = named<QComboBox>(client, "cboRFHar");
    txtIFStart = named<QLineEdit>(client, "txtIFStart");
    txtMarker1 = named<QLineEdit>(client, "txtMarker1");
    txtMarker2 = named<QLineEdit>(client, "txtMarker2");
    txtIFStop = named<QLineEdit>(client, "txtIFStop");
    // Names lblFreq0, lblFreq1 and so on up to the array's size, so the table needs one label for
    // each element.
    for (std::size_t i = 0; i < lblFreq.size(); ++i)
        lblFreq[i] = named<QLabel>(client, ("lblFreq" + std::to_string(i)).c_str());
    lblIfDispLo = named<QLabel>(client, "lblIfDispLo");
    lblDisIFHI = named<QLabel>(client, "lblDisIFHI");
    lblIfDisFreq = named<QLabel>(client, "lblIfDisFreq");
    lblIFSUM = named<QLabel>(client, "lblIFSUM");
    txtRFDisFreq = named<QLineEdit>(client, "txtRFDisFreq");
    lblStepPointer = named<QLabel>(client, "lblStepPointer");
    lblMOUSEPOINTER = named<QLabel>(client, "lblMOUSEPOINTER");
    Frame5 = named<QGroupBox>(client, "Frame5");
    cmdSTEPBACK = named<QPushButton>(client, "cmdSTEPBACK");
    cmdSingleStep = named<QPushButton>(client, "cmdSingleStep");
    chkSingle = named<QCheckBox>(client, "chkSingle");
    cmdSweep = named<QPushButton>(client, "cmdSweep");
    cboSweepSpeed = named<QComboBox>(client, "cboSweepSpeed");
    cmdCalculate = named<QPushButton>(client, "cmdCalculate");
    lblWorking2 = named<QLabel>(client, "lblWorking2");
    lblWorking = named<QLabel>(client, "lblWorking");
    chkSUMONLY = named<QCheckBox>(client, "chkSUMONLY");
    Picture1 = named<QLabel>(client, "Picture1");
    txtUSERAREA = named<QLineEdit>(client, "txtUSERAREA");
    chkUSERAREA = named<QCheckBox>(client, "chkUSERAREA");
    // Menu actions are looked up under the menu bar, not the client area.
    mnuPrint = named<QAction>(menuBar, "mnuPrint");
    mnuGHz = named<QAction>(menuBar, "mnuGHz");
    mnuMHz = named<QAction>(menuBar, "mnuMHz");
    mnuKHz = named<QAction>(menuBar, "mnuKHz");
    mnuMixer = named<QAction>(menuBar, "mnuMixer");
    mnuOrder = named<QAction>(menuBar, "mnuOrder");
    mnuSpurChart = named<QAction>(menuBar, "mnuSpurChart");
    mnuSpurTable = named<QAction>(menuBar, "mnuSpurTable");
    mnuAboutOrvex = named<QAction>(menuBar, "mnuAboutOrvex");
    mnuRarEzer = named<QAction>(menuBar, "mnuRarEzer");

    // Bold from the start: the regular face is never loaded. Given when
    // chkUSERAREA first shows the field: nothing else at start shows it.
    QFont title = formFont(TitleFontFamily, TitleFontPoints);
    title.setBold(true);
    // The filter is a child of the field, so it goes away with the field even if the field is
    // never shown.
    new FontOnFirstShow(*txtUSERAREA, title);
}

AnalysisSetup MainForm::setup() const
{
    AnalysisSetup s;
    // Every value is taken as the raw text on screen; nothing is parsed or checked here.
    s.loFreq = txtLOFreq->text().toStdString();
    s.loPower = txtLOPower->text().toStdString();
    // A combo box gives the text of its current item.
    s.loHarmonics = cboLOHar->currentText().toStdString();
    s.rfStart = txtRFStart->text().toStdString();
    s.rfStop = txtRFStop->text().toStdString();
    s.steps = cboSteps->currentText().toStdString();
    s.rfPower = txtRFPower->text().toStdString();
    s.rfHarmonics = cboRFHar->currentText().toStdString();
    s.dispStart = txtIFStart->text().toStdString();
    s.dispStop = txtIFStop->text().toStdString();
    s.marker1 = txtMarker1->text().toStdString();
    s.marker2 = txtMarker2->text().toStdString();
    // The two check boxes are the only values read as bools.
    s.sumOnly = chkSUMONLY->isChecked();
    s.sweepSpeed = cboSweepSpeed->currentText().toStdString();
    s.singleSweep = chkSingle->isChecked();
    return s;
}

QWidget* MainForm::fieldFor(SetupField field) const
{
    switch (field) {
    case SetupField::LOFreq: return txtLOFreq;
    case SetupField::LOHarmonics: return cboLOHar;
    case SetupField::RFStart: return txtRFStart;
    case SetupField::RFStop: return txtRFStop;
    case SetupField::Steps: return cboSteps;
    case SetupField::RFHarmonics: return cboRFHar;
    case SetupField::DispStart: return txtIFStart;
    case SetupField::DispStop: return txtIFStop;
    case SetupField::LOPower: return txtLOPower;
    case SetupField::RFPower: return txtRFPower;
    case SetupField::Marker1: return txtMarker1;
    case SetupField::Marker2: return txtMarker2;
    // The mixer figures stand in the Mixer Parameters window, not here.
    case SetupField::ConvLoss:
    case SetupField::RFIsolation:
    // The mixer figures give nullptr, so callers must check the result before using it.
    case SetupField::LOIsolation: return nullptr;
    }
    // Reached only for a value outside the named cases, which then maps to the LO frequency field.
    return txtLOFreq;
}

} // namespace orvex
