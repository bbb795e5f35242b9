#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace orvex {

namespace {

void printTo(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Predicts the spurious products of a frequency mixer.");
    // Not addHelpOption(): it also offers --help-all, "including Qt specific
    // options", which only QCommandLineParser::process() prints, and
    // process() ends the program itself.
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption selfCheck(
        "self-check", "Start, open the main window and the help file, then quit: exit status 0 when both "
                      "opened, 1 when not. For checking an installation.");
    parser.addOption(selfCheck);

    CommandLine read;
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
    if (parser.isSet(help)) {
        printTo(stdout, parser.helpText());
        read.exitStatus = 0;
    } else if (parser.isSet(version)) {
        printTo(stdout, QString("%1 %2\n").arg(QCoreApplication::applicationName(),
                                               QCoreApplication::applicationVersion()));
        read.exitStatus = 0;
    }
    read.selfCheck = parser.isSet(selfCheck);
    return read;
}

} // namespace orvex
