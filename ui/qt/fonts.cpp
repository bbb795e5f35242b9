#include "fonts.h"

#include <QStringList>

namespace orvex {

void installFontSubstitutions()
{
    static const bool installed = [] {
        QFont::insertSubstitutions("Arial Narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"});
        QFont::insertSubstitutions("Arial Rounded MT Bold", {"URW Gothic", "Liberation Sans"});
        return true;
    }();
    (void)installed;
}

QFont formFont(const char* family, double points)
{
    installFontSubstitutions();
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    return font;
}

} // namespace orvex
