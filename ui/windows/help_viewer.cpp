/*
 * Shows the help file in a window holding a text browser with Back and Contents buttons. showFile
 * loads a readable file as HTML and remembers its path, so a repeat call leaves the reader's
 * position alone. Back is enabled only while the browser has history behind it, and Contents
 * returns to the first page loaded.
 */
#include "help_viewer.h"

#include "screen_centring.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orvex {

namespace {

bool isReadableFile(const QString& path)
{
    QFile file(path);
    // Requires both a regular file and one that opens for reading; the QFile closes when it leaves
    // scope.
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName("frmHelp");
    setWindowTitle("Orvex Help");
    browser_->setObjectName("txtHelp");
    browser_->setOpenExternalLinks(true);

    auto* back = new QPushButton("&Back", this);
    back->setObjectName("cmdBack");
    back->setEnabled(false);
    auto* contents = new QPushButton("&Contents", this);
    contents->setObjectName("cmdContents");
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resizeWithinScreen(*this, {760, 640});
}

bool HelpViewer::showFile(const QString& path)
{
    if (!isReadableFile(path))
        return false;
    // Compared as given, so the same file reached by another spelling of its path is reloaded from
    // the top.
    if (path == shownFile_)
        return true;
    // The file name does not say HTML, so the type is given.
    browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), QTextDocument::HtmlResource);
    shownFile_ = path;
    return true;
}

} // namespace orvex
