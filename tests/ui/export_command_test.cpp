#include "case_name.h"
#include "files_fixture.h"
#include "imt_table.h"
#include "level_source.h"
#include "sweep_export.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace orvex {
namespace {

class ExportTest : public FilesTest {
protected:
    bool exportOn() { return item("mnuExportSweep").isEnabled(); }

    static void typeDigit(QLineEdit* field)
    {
        field->end(false);
        QTest::keyClick(field, Qt::Key_5);
    }
};

// Offered exactly while "+" is: after a solve, until an input of the matrix
// changes; a refused export does not even ask for a file.
TEST_F(ExportTest, FollowsTheSteppingButtons)
{
    EXPECT_FALSE(exportOn()) << "before the first solve";
    choose("mnuExportSweep", path("early.csv"));
    EXPECT_TRUE(chooser.requests.empty());

    solve();
    EXPECT_TRUE(exportOn());

    form().cboLOHar->setCurrentText("3"); // no input of the solved matrix
    EXPECT_TRUE(exportOn());

    typeDigit(form().txtLOFreq);
    EXPECT_FALSE(exportOn()) << "the LO frequency changed since the solve";
    choose("mnuExportSweep", path("stale.csv"));
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(folderEntries().isEmpty());

    solve();
    EXPECT_TRUE(exportOn());
    focusOn(form().cboSteps);
    tabOut();
    EXPECT_FALSE(exportOn()) << "the steps list was left";

    solve();
    const QString file = path("setup.json");
    write(file, writeSetup(window->setup()));
    choose("mnuOpenSetup", file);
    EXPECT_FALSE(exportOn()) << "a setup was opened";
}

struct FormatCase {
    const char* name;
    const char* file;
    ExportFormat format;

    friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }
};

class ExportFormatTest : public ExportTest, public ::testing::WithParamInterface<FormatCase> {};

// Inputs that leave the matrix as it is may change after the solve; the export
// still writes the analysis with the setup it was solved from.
TEST_P(ExportFormatTest, WritesTheLastSolveWithItsSetup)
{
    form().cboSteps->setCurrentText("3");
    form().chkSUMONLY->setChecked(true);
    solve();
    const AnalysisSetup solved = window->setup();
    form().cboLOHar->setCurrentText("2");
    form().txtMarker1->setText("38");
    form().mnuMHz->trigger();
    ASSERT_TRUE(exportOn());
    const QString file = path(GetParam().file);

    choose("mnuExportSweep", file);

    const Analysis& analysis = *window->session().analysis();
    EXPECT_EQ(read(file), sweepExport(GetParam().format, analysis, solved));
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(chooser.requests.at(0).caption, "Export Sweep");
    EXPECT_EQ(folderEntries(), QStringList{GetParam().file});
}

INSTANTIATE_TEST_SUITE_P(Files, ExportFormatTest,
                         ::testing::Values(FormatCase{"CSV", "sweep.csv", ExportFormat::Csv},
                                           FormatCase{"JSON", "sweep.json", ExportFormat::Json},
                                           FormatCase{"JSON in capitals", "SWEEP.JSON", ExportFormat::Json}),
                         test::CaseNamed{});

// New levels after the solve come from the powers as they are now: the setup
// written beside the rows gives those levels.
TEST_F(ExportTest, NewLevelsCarryTheirPowersIntoTheSetup)
{
    solve();
    const std::string before = sweepExport(ExportFormat::Csv, *window->session().analysis(), window->setup());
    focusOn(form().txtLOPower);
    form().txtLOPower->setText("12");
    tabOut();
    ASSERT_TRUE(sink.shown.empty());
    AnalysisSetup relevelled = window->setup();
    const QString file = path("levels.json");

    choose("mnuExportSweep", file);

    const Analysis& analysis = *window->session().analysis();
    EXPECT_EQ(read(file), sweepExport(ExportFormat::Json, analysis, relevelled));
    EXPECT_NE(sweepExport(ExportFormat::Csv, analysis, relevelled), before) << "the levels changed";
}

// A table put in force after the solve gives the next levels (measured at the
// start-up drive: no range warning): the setup written beside them names it,
// and the built-in model again after it.
TEST_F(ExportTest, ANewLevelSourceCarriesIntoTheSetup)
{
    solve();
    const ImtTable table = std::get<ImtTable>(parseImt("RF_POWER -5\nLO_POWER 8\n99 20 30\n30 0 35\n60 55 50\n"));
    const LevelSource sources[] = {LevelSource(loadedTable(table, ImtReference{}, "t.imt")), LevelSource()};
    for (const LevelSource& source : sources) {
        SCOPED_TRACE(source.builtIn() ? "built-in" : "table");
        window->session().setLevelSource(source);
        focusOn(form().txtRFPower);
        tabOut();
        const QString file = path(source.builtIn() ? "model.json" : "table.json");

        choose("mnuExportSweep", file);

        const Analysis& analysis = *window->session().analysis();
        EXPECT_EQ(read(file), sweepExport(ExportFormat::Json, analysis, window->setup()));
    }
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(ExportTest, RefusedFilesAreNamedAndLeftUnwritten)
{
    struct Case {
        const char* name;
        QString file;
        const char* reason;
    };
    write(path("blocker"), "not a folder\n");
    const Case cases[] = {
        {"no format by that extension", path("sweep.txt"), "must end in .csv or .json"},
        {"no extension", path("sweep"), "must end in .csv or .json"},
        {"a folder that cannot hold a file", path("blocker") + "/sweep.csv", "Cannot export the sweep to"},
    };
    solve();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.shown.clear();

        choose("mnuExportSweep", c.file);

        EXPECT_FALSE(QFileInfo::exists(c.file));
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].title, "Export Sweep");
        EXPECT_EQ(sink.shown[0].icon, MessageIcon::Critical);
        EXPECT_NE(sink.shown[0].text.find(c.file.toStdString()), std::string::npos) << sink.shown[0].text;
        EXPECT_NE(sink.shown[0].text.find(c.reason), std::string::npos) << sink.shown[0].text;
    }
    EXPECT_EQ(folderEntries(), QStringList{"blocker"});
}

} // namespace
} // namespace orvex
