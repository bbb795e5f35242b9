#pragma once

#include <QFont>

namespace orvex {

// Makes a font the application's for as long as it lives. A line edit lays
// its text out once in the application's font before it takes its own; while
// a window whose controls all show its own font is built inside this scope,
// that first layout finds a face already loaded, and the application's own
// (at start a generic family, loaded after a search for fallbacks) is not
// loaded for nothing. At the end the application's font is back, and the
// windows made meanwhile (the menus) take it again.
class ApplicationFontScope {
public:
    explicit ApplicationFontScope(const QFont& font);
    ~ApplicationFontScope();

    ApplicationFontScope(const ApplicationFontScope&) = delete;
    ApplicationFontScope& operator=(const ApplicationFontScope&) = delete;

private:
    QFont saved_;
};

} // namespace orvex
