// Run when the program is built (offscreen), with the fonts the program
// itself finds:
//   render_title_bands band RATIO FILE.png
// draws the main window's title band at one pixel ratio, as the first thing
// the process draws, as the program does at start (Qt's text at a fractional
// scale varies a little with what its glyph caches already hold); and
//   render_title_bands source FILE.cpp RATIO FILE.png...
// writes the bands into a C++ source file as PNG bytes. Where the band's font
// is not installed, it draws nothing, and the program draws the band itself:
// a band drawn in a stand-in font must not reach a machine that has the font.

#include "main_layout.h"
#include "title_bitmap.h"
#include "twips.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstring>
#include <string>

namespace {

// The title picture box's contents: its place in the layout, inside the
// sunken panel's one-pixel line.
QSizeF titleBoxContents()
{
    for (const orvex::main_layout::ControlEntry& entry : orvex::main_layout::Controls)
        if (std::strcmp(entry.name, "Picture1") == 0)
            return QSizeF(orvex::twipsRect(entry.left, entry.top, entry.width, entry.height).size() - QSize(2, 2));
    return {};
}

std::string number(double value) { return QByteArray::number(value, 'g', 17).toStdString(); }

std::string cArray(const QByteArray& bytes)
{
    std::string text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text += std::to_string(static_cast<unsigned char>(bytes[i]));
        text += (i % 24 == 23) ? ",\n" : ",";
    }
    return text;
}

bool writeSource(const char* path, int count, char* pairs[])
{
    const QSizeF shown = orvex::titleBandShown(titleBoxContents());
    std::string source = "// Written by render_title_bands when the program is built.\n"
                         "#include \"prerendered_title_bands.h\"\n\nnamespace orvex {\nnamespace {\n\n";
    std::string table;
    for (int i = 0; i + 1 < count; i += 2) {
        QFile png(QString::fromLocal8Bit(pairs[i + 1]));
        if (!png.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = png.readAll();
        if (bytes.isEmpty()) // not drawn: the font is missing
            continue;
        const std::string name = "band" + std::to_string(i / 2);
        source += "const unsigned char " + name + "[] = {\n" + cArray(bytes) + "};\n\n";
        table += "    {" + number(shown.width()) + ", " + number(shown.height()) + ", " + pairs[i] + ", " + name +
                 ", sizeof " + name + "},\n";
    }
    source += table.empty() ? "} // namespace\n\nstd::span<const PrerenderedTitleBand> prerenderedTitleBands() { return {}; }\n\n"
                            : "const PrerenderedTitleBand bands[] = {\n" + table + "};\n\n} // namespace\n\n"
                              "std::span<const PrerenderedTitleBand> prerenderedTitleBands() { return bands; }\n\n";
    source += "} // namespace orvex\n";
    QSaveFile out(QString::fromLocal8Bit(path));
    return out.open(QIODevice::WriteOnly) && out.write(source.data(), static_cast<qint64>(source.size())) >= 0 &&
           out.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "band") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication app(argc, argv);
        const QString out = QString::fromLocal8Bit(argv[3]);
        const QString family = QString::fromLatin1(orvex::TitleBandFontFamily);
        if (QFontInfo(QFont(family)).family() != family)
            return QFile(out).open(QIODevice::WriteOnly | QIODevice::Truncate) ? 0 : 1;
        const QSizeF shown = orvex::titleBandShown(titleBoxContents());
        return orvex::titleBitmap(shown, QByteArray(argv[2]).toDouble()).save(out, "PNG") ? 0 : 1;
    }
    if (argc >= 3 && argc % 2 == 1 && std::strcmp(argv[1], "source") == 0)
        return writeSource(argv[2], argc - 3, argv + 3) ? 0 : 1;
    return 2;
}
