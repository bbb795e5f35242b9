#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Where the program is run: offscreen, as the other tests; without a
// display, as over ssh or in a console, with nothing that names a display or
// a platform; or with a display named that no server answers, as a shell
// kept from an ended session has.
enum class Display { Offscreen, None, Gone };

QProcessEnvironment environmentFor(Display display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display == Display::Offscreen)
        return environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (display == Display::Gone)
        environment.insert("DISPLAY", ":4711");
    return environment;
}

Outcome runOrvex(const QStringList& arguments, Display display)
{
    QProcess orvex;
    orvex.setProcessEnvironment(environmentFor(display));
    orvex.start(ORVEX_PROGRAM, arguments);
    Outcome run;
    if (!orvex.waitForFinished(30000) || orvex.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = orvex.exitCode();
    run.out = QString::fromLocal8Bit(orvex.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(orvex.readAllStandardError());
    return run;
}

struct Case {
    const char* name;
    QStringList arguments;
    int status;
    const char* out; // must appear in standard output
    const char* err; // must appear in standard error
    Display display = Display::Offscreen;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersAsADesktopProgramDoes)
{
    const Case& c = GetParam();
    const Outcome run = runOrvex(c.arguments, c.display);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(c.out)) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
}

const Case Cases[] = {
    {"Version", {"--version"}, 0, "Orvex 2.1\n", ""},
    {"ShortVersion", {"-v"}, 0, "Orvex 2.1\n", ""},
    {"Help", {"--help"}, 0, "--self-check", ""},
    {"NoHelpAllOnOffer", {"--help-all"}, 2, "", "Unknown option 'help-all'."},
    // Read before the windows need a display.
    {"VersionWithoutADisplay", {"--version"}, 0, "Orvex 2.1\n", "", Display::None},
    {"HelpWithoutADisplay", {"--help"}, 0, "--self-check", "", Display::None},
    {"UnknownOptionWithoutADisplay", {"--bogus"}, 2, "", "orvex: Unknown option 'bogus'.", Display::None},
    {"VersionWithADisplayThatIsGone", {"--version"}, 0, "Orvex 2.1\n", "", Display::Gone},
    {"HelpWithADisplayThatIsGone", {"--help"}, 0, "--self-check", "", Display::Gone},
    // Qt's own options are still taken where a display answers.
    {"VersionAfterAQtOption", {"-style", "fusion", "--version"}, 0, "Orvex 2.1\n", ""},
    {"UnknownOption", {"--bogus"}, 2, "", "orvex: Unknown option 'bogus'.\nTry 'orvex --help'"},
    {"UnknownOptionAfterAKnownOne", {"--self-check", "-x"}, 2, "", "Unknown option 'x'."},
    {"Argument", {"spurs.txt"}, 2, "", "unexpected argument 'spurs.txt'"},
    // The build tree's program finds the help file placed beside it.
    {"SelfCheck", {"--self-check"}, 0, "main window: shown\nhelp window: shown\nhelp file: ", ""},
};

// A program copied away from its help file says so, in lines for a
// terminal, and fails its check.
TEST(SelfCheck, WithoutTheHelpFileNamesWhereItLookedAndFails)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath("orvex");
    ASSERT_TRUE(QFile::copy(ORVEX_PROGRAM, copy));
    QProcess orvex;
    orvex.setProcessEnvironment(environmentFor(Display::Offscreen));
    orvex.start(copy, {"--self-check"});
    ASSERT_TRUE(orvex.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(orvex.readAllStandardError());
    EXPECT_EQ(orvex.exitCode(), 1);
    EXPECT_TRUE(err.contains("could not be opened.\n\nOrvex looked for it at:\n" + folder.filePath("Dirodur.ova") + "\n"))
        << err.toStdString();
    EXPECT_FALSE(err.contains('\r'));
}

INSTANTIATE_TEST_SUITE_P(Orvex, CommandLine, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

} // namespace
