/*
 * Reads the program's arguments against one option set that describeOptions gives every parser
 * (help, version and self-check), so the quiet test and the full reading accept the same command
 * lines. asksOnlyForHelpOrVersion prints nothing and only tells whether the line is just a help or
 * version request. readCommandLine prints the help, the version or a usage error, and returns a
 * CommandLine whose exitStatus, when set, means the caller ends at once.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace orvex {

namespace {

void printTo(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text), stream);
    // Flushed at once, since the caller may return from main right after the text is printed.
    std::fflush(stream);
}

constexpr const char* Help = "help";
constexpr const char* Version = "version";
constexpr const char* SelfCheck = "self-check";

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription("Predicts the spurious products of a frequency mixer.");
    // Not addHelpOption(): it also offers --help-all, "including Qt specific
    // options", which only QCommandLineParser::process() prints, and
    // process() ends the program itself.
    parser.addOption(QCommandLineOption({"h", Help}, "Displays help on commandline options."));
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        SelfCheck, "Start, open the main window and the help file, then quit: exit status 0 when both "
                   "opened, 1 when not. For checking an installation."));
}

} // namespace

bool asksOnlyForHelpOrVersion(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // A parse error or a stray argument makes this false, leaving readCommandLine to report it.
    return parser.parse(arguments) && parser.positionalArguments().isEmpty() &&
           (parser.isSet(Help) || parser.isSet(Version));
}

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);

    CommandLine read;
    // Lowers the name in both places: with the name "Orvex", "orvex foo" prints "orvex: unexpected
    // argument 'foo'" and then "Try 'orvex --help' for more information."
    const auto usageError = [&](const QString& what) {
        printTo(stderr, QString("%1: %2\nTry '%1 --help' for more information.\n")
                            .arg(QCoreApplication::applicationName().toLower(), what));
        read.exitStatus = ExitUsage;
        return read;
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(QString("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    // When both options are given, only the help is printed. The self-check flag is still read
    // below, but the caller ends first because exitStatus is set.
    if (parser.isSet(Help)) {
        printTo(stdout, parser.helpText());
        read.exitStatus = 0;
    } else if (parser.isSet(Version)) {
        printTo(stdout, QString("%1 %2\n").arg(QCoreApplication::applicationName(),
                                               QCoreApplication::applicationVersion()));
        read.exitStatus = 0;
    }
    read.selfCheck = parser.isSet(SelfCheck);
    return read;
}

} // namespace orvex
