#pragma once

#include "file_chooser.h"

#include <QPointer>
#include <QWidget>

#include <string>

namespace orvex {

// A chosen file's path as the user knows it, for messages.
std::string shownPath(const QString& file);

// The real file dialogs, modal over their window.
class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent);

    QString chooseToOpen(const FileRequest& request) override;
    QString chooseToSave(const FileRequest& request) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace orvex
