/*
 * Builds the Mixer Parameters window from two tables laid out in twips. The first gives three
 * rows, each pairing a clickable caption with a line edit holding its start text. The second gives
 * four edges drawn as lines in a rectangle around them. The window has a fixed size, deletes
 * itself on close and is centred on the screen. The accessors convert the fields to and from UTF-8
 * std::string. closeEvent emits closed only for an accepted close, which lets a holder drop its
 * pointer before the deferred deletion.
 */
#include "mixer_window.h"

#include "analysis_setup.h"
#include "clickable_label.h"
#include "field_text.h"
#include "fonts.h"
#include "line_shape_object.h"
#include "main_layout.h"
#include "screen_centring.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace orvex {

namespace {

// The window in twips, as designed.
constexpr int kClientWidth = 3270;
constexpr int kClientHeight = 1455;

struct Row {
    const char* caption;
    const char* captionText;
    int top;
    int captionWidth;
    int captionHeight;
    const char* field;
    const char* startText;
};
// Rows are 360 twips apart starting at 240, and each field shares its caption's top; the third
// caption is 375 high against 255 for the others.
constexpr Row kRows[] = {
    {"Label1", "Conversion Loss (db)", 240, 1575, 255, "txtConversionLoss", start_values::ConvLoss},
    {"Label2", "RF to IF Isolation (dB)", 600, 1695, 255, "txtRFIsolation", start_values::RFIsolation},
    {"Label3", "LO to IF Isolation (dB)", 960, 1815, 375, "txtLOIsolation", start_values::LOIsolation},
};
constexpr int kCaptionLeft = 240;
constexpr int kFieldLeft = 2160;
constexpr int kFieldWidth = 615;
constexpr int kFieldHeight = 285;

struct Edge {
    const char* name;
    float x1, y1, x2, y2;
};
// A rectangle around the rows, corners (120, 120) and (3120, 1320).
constexpr Edge kEdges[] = {
    {"Line1", 120, 120, 120, 1320},
    {"Line2", 3120, 120, 120, 120},
    {"Line3", 3120, 1320, 120, 1320},
    {"Line4", 3120, 120, 3120, 1320},
};

} // namespace

// A tool window of its owner: the window manager keeps it above the main
// window, so a click there does not bury it.
MixerWindow::MixerWindow(QWidget* owner)
    : FormSurface(owner, Qt::Tool)
{
    setObjectName("frmMixer");
    setWindowTitle("Mixer Parameters");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(formFont(main_layout::FontFamily, main_layout::FontPoints));
    // Only the size of the converted rectangle is used: 3270 by 1455 twips, turned into pixels by
    // twipsRect.
    setFixedSize(twipsRect(0, 0, kClientWidth, kClientHeight).size());

    // Filled in kRows order, so indexes 0 to 2 must follow the row order above for the member
    // pointers assigned below.
    QLineEdit* fields[3] = {};
    int i = 0;
    for (const Row& row : kRows) {
        auto* caption = new ClickableLabel(QString::fromLatin1(row.captionText), this);
        caption->setObjectName(QString::fromLatin1(row.caption));
        caption->setGeometry(twipsRect(kCaptionLeft, row.top, row.captionWidth, row.captionHeight));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Each new window opens with the start_values texts until setFigures replaces them.
        auto* field = new QLineEdit(QString::fromLatin1(row.startText), this);
        field->setObjectName(QString::fromLatin1(row.field));
        field->setGeometry(twipsRect(kFieldLeft, row.top, kFieldWidth, kFieldHeight));
        fields[i++] = field;
    }
    conversionLoss_ = fields[0];
    rfIsolation_ = fields[1];
    loIsolation_ = fields[2];
    // Down the column of fields; the captions never take the focus.
    setTabOrder(conversionLoss_, rfIsolation_);
    setTabOrder(rfIsolation_, loIsolation_);

    for (const Edge& edge : kEdges) {
        SceneLine shape;
        shape.x1 = edge.x1;
        shape.y1 = edge.y1;
        shape.x2 = edge.x2;
        shape.y2 = edge.y2;
        // Lines take the palette's window-text colour as it is at construction.
        shape.color = palette().color(QPalette::WindowText);
        addLine(QString::fromLatin1(edge.name), shape);
    }
    centreOnScreen(*this);
}

std::string MixerWindow::conversionLoss() const
{
    return conversionLoss_->text().toStdString();
}

std::string MixerWindow::rfIsolation() const
{
    return rfIsolation_->text().toStdString();
}

std::string MixerWindow::loIsolation() const
{
    return loIsolation_->text().toStdString();
}

void MixerWindow::setFigures(const std::string& conversionLoss, const std::string& rfIsolation,
                             const std::string& loIsolation)
{
    writeField(*conversionLoss_, QString::fromStdString(conversionLoss));
    writeField(*rfIsolation_, QString::fromStdString(rfIsolation));
    writeField(*loIsolation_, QString::fromStdString(loIsolation));
}

ClickableLabel* MixerWindow::caption(int number) const
{
    // Looked up by object name, so a number outside 1 to 3 gives null.
    return findChild<ClickableLabel*>(QStringLiteral("Label%1").arg(number));
}

void MixerWindow::closeEvent(QCloseEvent* event)
{
    // The base class decides acceptance first; emitting only afterwards keeps a refused close from
    // signalling.
    FormSurface::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace orvex
