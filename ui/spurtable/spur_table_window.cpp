/*
 * Builds the Spur Table window: a source label, two tabbed grids (levels at the applied drive, and
 * the table's own entries), the reference-power fields with the applied powers beside them, a
 * range warning and two buttons. The window decides nothing itself. Its buttons and the fields'
 * editingFinished only emit signals, and the show methods, called by its owner, fill the widgets.
 * Each grid is reshaped from scratch on every show call, so those calls may come in any order and
 * any number of times. Rows stand for RF multiples M and columns for LO multiples N, both counted
 * from 0.
 */
#include "spur_table_window.h"

#include "field_text.h"
#include "product_readout.h"
#include "screen_centring.h"
#include "shortest_text.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvex {

namespace {

// Set through the header's default section size, so columns that shape adds later take this width
// too.
constexpr int CellWidthPx = 46;
const char* const OutsideRangeText =
    "Outside the measured range: the levels are extrapolated beyond what the table can tell.";

QTableWidget* grid(const char* name, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    // Both grids only display; the reference powers are edited in the fields below them.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab leaves the grid, as it leaves a field
    table->horizontalHeader()->setDefaultSectionSize(CellWidthPx);
    table->setToolTip(QStringLiteral("Columns: LO multiple N. Rows: RF multiple M."));
    return table;
}

// Rows RF multiples M, columns LO multiples N, both from 0.
void shape(QTableWidget& table, int rows, int columns)
{
    // clearContents drops the old cells while leaving the headers. The header items are then
    // replaced index by index, and with 0 rows and 0 columns the grid ends up empty.
    table.clearContents();
    table.setRowCount(rows);
    table.setColumnCount(columns);
    for (int n = 0; n < columns; ++n)
        table.setHorizontalHeaderItem(n, new QTableWidgetItem(QStringLiteral("N=%1").arg(n)));
    for (int m = 0; m < rows; ++m)
        table.setVerticalHeaderItem(m, new QTableWidgetItem(QStringLiteral("M=%1").arg(m)));
}

void setCell(QTableWidget& table, int m, int n, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Right-aligned, so numbers line up by their last digits.
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table.setItem(m, n, item);
}

// The shortest text that reads back to the same number: Return in a
// reference field with nothing typed leaves the reference as it was, and an
// entry shows as the file gives it (99.0000001 is no 99, "not measured").
QString exactText(double value)
{
    return QString::fromStdString(shortestText(value));
}

QString powerText(std::optional<double> power)
{
    // An absent power, as when a main-window field holds no number, reads "applied: not a number"
    // rather than a guessed value.
    return power ? QStringLiteral("applied: %1 dBm").arg(exactText(*power)) : QStringLiteral("applied: not a number");
}

} // namespace

SpurTableWindow::SpurTableWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName("frmSpurTable");
    setWindowTitle("Spur Table");
    auto* layout = new QVBoxLayout(this);
    lblTableSource = new QLabel(this);
    lblTableSource->setObjectName("lblTableSource");
    // The label shows the file name only, and the full path goes to the tooltip (see
    // showTableSource).
    lblTableSource->setTextFormat(Qt::PlainText); // a file may be named "<b>x.imt"
    layout->addWidget(lblTableSource);
    // Stretch 1 gives the grids all the spare height; the other rows keep their natural size.
    layout->addWidget(buildGrids(), 1);
    layout->addWidget(buildReference());
    lblTableRange = new QLabel(this);
    lblTableRange->setObjectName("lblTableRange");
    lblTableRange->setWordWrap(true);
    layout->addWidget(lblTableRange);
    layout->addWidget(buildButtons());
    resizeWithinScreen(*this, {620, 480});
}

QWidget* SpurTableWindow::buildGrids()
{
    tabSpurTable = new QTabWidget(this);
    tabSpurTable->setObjectName("tabSpurTable");
    grdSpurLevels = grid("grdSpurLevels", tabSpurTable);
    grdSpurEntries = grid("grdSpurEntries", tabSpurTable);
    tabSpurTable->addTab(grdSpurLevels, QStringLiteral("Levels at the applied drive (dB)"));
    tabSpurTable->addTab(grdSpurEntries, QStringLiteral("Table entries (dB below 1 x 1, 99 not measured)"));
    return tabSpurTable;
}

QWidget* SpurTableWindow::buildReference()
{
    auto* box = new QGroupBox(QStringLiteral("Powers the table was measured at"), this);
    box->setObjectName("fraRefPowers");
    auto* layout = new QGridLayout(box);
    txtRefRFPower = new QLineEdit(box);
    txtRefRFPower->setObjectName("txtRefRFPower");
    txtRefLOPower = new QLineEdit(box);
    txtRefLOPower->setObjectName("txtRefLOPower");
    lblAppliedRFPower = new QLabel(box);
    lblAppliedRFPower->setObjectName("lblAppliedRFPower");
    lblAppliedLOPower = new QLabel(box);
    lblAppliedLOPower->setObjectName("lblAppliedLOPower");
    layout->addWidget(new QLabel(QStringLiteral("RF power (dBm)"), box), 0, 0);
    layout->addWidget(txtRefRFPower, 0, 1);
    layout->addWidget(lblAppliedRFPower, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("LO power (dBm)"), box), 1, 0);
    layout->addWidget(txtRefLOPower, 1, 1);
    layout->addWidget(lblAppliedLOPower, 1, 2);
    // The signal carries only which power was edited. The receiver reads the typed text back
    // through referenceText.
    connect(txtRefRFPower, &QLineEdit::editingFinished, this, [this] { emit referenceEdited(Power::RF); });
    connect(txtRefLOPower, &QLineEdit::editingFinished, this, [this] { emit referenceEdited(Power::LO); });
    return box;
}

QWidget* SpurTableWindow::buildButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    cmdLoadTable = new QPushButton(QStringLiteral("&Load..."), row);
    cmdLoadTable->setObjectName("cmdLoadTable");
    cmdUseBuiltIn = new QPushButton(QStringLiteral("Use &Built-in"), row);
    cmdUseBuiltIn->setObjectName("cmdUseBuiltIn");
    layout->addWidget(cmdLoadTable);
    layout->addWidget(cmdUseBuiltIn);
    layout->addStretch(1);
    // The signals are forwarded directly, so the clicked flag is dropped and the owner decides
    // what happens.
    connect(cmdLoadTable, &QPushButton::clicked, this, &SpurTableWindow::loadRequested);
    connect(cmdUseBuiltIn, &QPushButton::clicked, this, &SpurTableWindow::builtInRequested);
    return row;
}

void SpurTableWindow::showBuiltInSource()
{
    lblTableSource->setText(QStringLiteral("Built-in mixer model"));
    lblTableSource->setToolTip(QString());
    // The button is disabled while the built-in model is in force, and showTableSource enables it
    // again.
    cmdUseBuiltIn->setEnabled(false);
}

void SpurTableWindow::showTableSource(const QString& file)
{
    // QFileInfo::fileName keeps only the last part of the path, so a long path does not widen the
    // label.
    lblTableSource->setText(QStringLiteral("Measured table: %1").arg(QFileInfo(file).fileName()));
    // A tooltip takes a text that looks like markup as markup: the path is
    // escaped inside a paragraph that keeps it on one line.
    lblTableSource->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(file.toHtmlEscaped()));
    cmdUseBuiltIn->setEnabled(true);
}

void SpurTableWindow::showLevels(const ProductLevels& levels, int rows, int columns)
{
    // A cell whose level is absent gets no item and stays blank. Note that levels.at takes N
    // before M, while the grid is addressed row M, column N.
    shape(*grdSpurLevels, rows, columns);
    for (int m = 0; m < rows; ++m)
        for (int n = 0; n < columns; ++n)
            if (const auto level = levels.at(n, m))
                setCell(*grdSpurLevels, m, n, QString::fromStdString(levelTenths(*level)));
}

void SpurTableWindow::showEntries(const ImtTable* table)
{
    // Without a table the entries tab is disabled and its grid is emptied to 0 by 0, so no entries
    // from an earlier table remain.
    tabSpurTable->setTabEnabled(tabSpurTable->indexOf(grdSpurEntries), table != nullptr);
    if (!table) {
        shape(*grdSpurEntries, 0, 0);
        return;
    }
    shape(*grdSpurEntries, table->rows, table->columns);
    for (int m = 0; m < table->rows; ++m)
        for (int n = 0; n < table->columns; ++n)
            setCell(*grdSpurEntries, m, n, exactText(*table->entry(m, n)));
}

void SpurTableWindow::showReference(const std::optional<ImtReference>& reference, bool rfEditable, bool loEditable)
{
    // With no reference both fields are emptied. writeField shows a long number from its start.
    writeField(*txtRefRFPower, reference ? exactText(reference->rfPower) : QString());
    writeField(*txtRefLOPower, reference ? exactText(reference->loPower) : QString());
    // A power the file gives is read-only; only one taken from the drive at loading may be typed
    // over. The tooltip says which case applies, and with no reference both tooltips are cleared.
    txtRefRFPower->setReadOnly(!rfEditable);
    txtRefLOPower->setReadOnly(!loEditable);
    const QString fromFile = QStringLiteral("As the table file gives it.");
    const QString ask = QStringLiteral("Not in the file: taken from the drive at loading. Enter the power the "
                                       "table was measured at.");
    txtRefRFPower->setToolTip(reference ? (rfEditable ? ask : fromFile) : QString());
    txtRefLOPower->setToolTip(reference ? (loEditable ? ask : fromFile) : QString());
}

void SpurTableWindow::showApplied(std::optional<double> loPower, std::optional<double> rfPower)
{
    // The parameters come LO first while the labels are set RF first, so a caller must pass
    // loPower before rfPower.
    lblAppliedRFPower->setText(powerText(rfPower));
    lblAppliedLOPower->setText(powerText(loPower));
}

void SpurTableWindow::showRange(bool outside)
{
    // Inside the range the label stays in the layout with an empty text. Word wrap, set in the
    // constructor, lets the warning break over lines.
    lblTableRange->setText(outside ? QString::fromLatin1(OutsideRangeText) : QString());
}

QString SpurTableWindow::referenceText(Power power) const
{
    // The raw text comes back, which may be empty or not a number; reading it as a number is left
    // to the caller.
    return (power == Power::RF ? txtRefRFPower : txtRefLOPower)->text();
}

} // namespace orvex
