#pragma once

#include "imt_levels.h"
#include "product_levels.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace orvex {

// frmSpurTable, "Spur Table": the level source in force, shown. It holds no
// state of its own: SpurTableCommand tells it what to show and hears its
// buttons and reference fields.
class SpurTableWindow : public QWidget {
    Q_OBJECT

public:
    enum class Power { RF, LO };

    explicit SpurTableWindow(QWidget* owner);

    // The built-in model, or the table's file (full path as tooltip).
    void showBuiltInSource();
    void showTableSource(const QString& file);
    // Levels in dB at the applied drive, rows RF multiples M, columns LO
    // multiples N; a product without a level stays blank.
    void showLevels(const ProductLevels& levels, int rows, int columns);
    // The file's entries as written; none for the built-in model.
    void showEntries(const ImtTable* table);
    // The drive the table was measured at; a field the file did not fill
    // can be edited. None for the built-in model.
    void showReference(const std::optional<ImtReference>& reference, bool rfEditable, bool loEditable);
    // The powers in the main window, or none where a field holds no number.
    void showApplied(std::optional<double> loPower, std::optional<double> rfPower);
    void showRange(bool outside);

    QString referenceText(Power power) const;

    QTableWidget* grdSpurLevels;
    QTableWidget* grdSpurEntries;
    QTabWidget* tabSpurTable;
    QLabel* lblTableSource;
    QLineEdit* txtRefRFPower;
    QLineEdit* txtRefLOPower;
    QLabel* lblAppliedRFPower;
    QLabel* lblAppliedLOPower;
    QLabel* lblTableRange;
    QPushButton* cmdLoadTable;
    QPushButton* cmdUseBuiltIn;

signals:
    void loadRequested();
    void builtInRequested();
    void referenceEdited(Power power);

private:
    QWidget* buildGrids();
    QWidget* buildReference();
    QWidget* buildButtons();
};

} // namespace orvex
