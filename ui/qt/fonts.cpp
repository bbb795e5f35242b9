#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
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

namespace {

// A family as the font database lists it, without the foundry that it adds
// in brackets where two foundries make one family.
QString withoutFoundry(const QString& listed)
{
    const qsizetype bracket = listed.indexOf(QLatin1String(" ["));
    return bracket < 0 ? listed : listed.left(bracket);
}

// The designed family where it is installed, else its first installed
// stand-in, spelt as installed. Naming an installed family spares the font
// database its search for fallbacks to a missing one, a few milliseconds at
// start. Fonts installed while the program runs are not seen.
QString installedFamily(const QString& designed)
{
    static QHash<QString, QString> chosen;
    const auto known = chosen.constFind(designed);
    if (known != chosen.constEnd())
        return *known;
    const QStringList listed = QFontDatabase::families();
    const auto spelling = [&listed](const QString& wanted) -> QString {
        for (const QString& family : listed)
            if (withoutFoundry(family).compare(wanted, Qt::CaseInsensitive) == 0)
                return withoutFoundry(family);
        return {};
    };
    QString family = spelling(designed);
    for (const QString& standIn : QFont::substitutes(designed))
        if (family.isEmpty())
            family = spelling(standIn);
    if (family.isEmpty())
        family = designed;
    chosen.insert(designed, family);
    return family;
}

} // namespace

QFont formFont(const char* family, double points)
{
    installFontSubstitutions();
    QFont font(installedFamily(QString::fromLatin1(family)));
    font.setPointSizeF(points);
    return font;
}

} // namespace orvex
