#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace orvex {

// The window that shows the program's help file, an HTML page with a
// contents list at its top.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the file, from its top; false, showing nothing new, when it
    // cannot be read. Showing the file already shown keeps the reader's place.
    bool showFile(const QString& path);
    QString shownFile() const { return shownFile_; }

private:
    QTextBrowser* browser_;
    QString shownFile_;
};

} // namespace orvex
