#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace orvex {

// Asks the user for a spur table file. The real one is a file dialog; a test
// answers with a path of its own, or with none for a cancelled dialog.
class TableFileChooser {
public:
    virtual ~TableFileChooser() = default;
    virtual std::optional<QString> chooseTableFile(QWidget* parent) = 0;
};

class DialogTableFileChooser : public TableFileChooser {
public:
    std::optional<QString> chooseTableFile(QWidget* parent) override;
};

} // namespace orvex
