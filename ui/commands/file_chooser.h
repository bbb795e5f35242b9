#pragma once

#include <QString>

namespace orvex {

// What a file dialog asks for.
struct FileRequest {
    QString caption;
    QString filters;       // "Orvex setups (*.json);;All files (*)"
    QString startPath;     // the file or folder the dialog opens on; may be empty
    QString defaultSuffix; // added to a typed name that has none, as "json"
};

// Asks the user for a file. The window's file commands go through this, so
// that a test answers with a path at once instead of showing a dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // An existing file to read; empty when the user cancelled.
    virtual QString chooseToOpen(const FileRequest& request) = 0;
    // A file to write, which may exist; empty when the user cancelled.
    virtual QString chooseToSave(const FileRequest& request) = 0;
};

} // namespace orvex
