#include "main_window_fixture.h"

#include "analyzer_geometry.h"
#include "conversions.h"
#include "files_fixture.h"
#include "messages.h"
#include "mixer_window.h"
#include "spur_table_command.h"
#include "spur_table_window.h"
#include "table_file_chooser.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

#include <filesystem>
#include <fstream>

namespace orvex {
namespace {

// Answers the Load button's question with a scripted file, or as a cancelled
// dialog.
class ScriptedChooser : public TableFileChooser {
public:
    std::optional<QString> next;
    int asked = 0;

    std::optional<QString> chooseTableFile(QWidget*) override
    {
        ++asked;
        return next;
    }
};

const QString BalancedExample = QStringLiteral(ORVEX_EXAMPLES_DIR "/illustration-balanced-mixer.imt");
const QString DataFileExample = QStringLiteral(ORVEX_EXAMPLES_DIR "/illustration-data-file.dat");

class SpurTableTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->spurTable().setChooser(chooser);
    }

    SpurTableWindow& open()
    {
        form().mnuSpurTable->trigger();
        SpurTableWindow* table = window->spurTable().window();
        EXPECT_NE(table, nullptr);
        activate(); // back to the main window, whose fields the tests leave
        return *table;
    }

    void load(const QString& file)
    {
        chooser.next = file;
        open().cmdLoadTable->click();
    }

    QString writeFile(const char* name, const std::string& text)
    {
        const auto path = std::filesystem::path(testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << text;
        return QString::fromStdString(path.string());
    }

    // The start-up drive's levels as the lines show them after a
    // recomputation with the built-in model.
    std::map<std::string, float> builtInTops()
    {
        leaveRFPower();
        return allLineTops();
    }

    void leaveRFPower()
    {
        focusOn(form().txtRFPower);
        tabOut();
    }

    static QString cell(const QTableWidget& grid, int m, int n)
    {
        const QTableWidgetItem* item = grid.item(m, n);
        return item ? item->text() : QString();
    }

    ScriptedChooser chooser;
};

TEST_F(SpurTableTest, ToolsMenuOpensOneModelessWindowOfTheMainWindow)
{
    SpurTableWindow& table = open();
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.objectName(), "frmSpurTable");
    EXPECT_EQ(table.windowTitle(), "Spur Table");
    EXPECT_EQ(table.windowModality(), Qt::NonModal);
    EXPECT_EQ(table.parentWidget(), window.get());
    EXPECT_EQ(&open(), &table) << "a second use raises the same window";
    table.showMinimized();
    EXPECT_EQ(&open(), &table);
    EXPECT_FALSE(table.isMinimized()) << "and brings it back up";

    window->close();
    EXPECT_FALSE(table.isVisible()) << "closing the main window closes it";
}

// A file's name is text, never markup: "<b>" in it is shown, and no <img>
// in a path can make the tooltip load a picture.
TEST_F(SpurTableTest, TheTableSourceShowsItsNameAsTyped)
{
    SpurTableWindow& table = open();
    const QString file = QStringLiteral("/tmp/<img src='x.png'>/<b>bold.imt");
    table.showTableSource(file);
    EXPECT_EQ(table.lblTableSource->textFormat(), Qt::PlainText);
    EXPECT_EQ(table.lblTableSource->text(), "Measured table: <b>bold.imt");
    QTextDocument tip;
    tip.setHtml(table.lblTableSource->toolTip());
    EXPECT_EQ(tip.toPlainText(), file);
}

TEST_F(SpurTableTest, BuiltInShowsTheModelAtTheCurrentPowers)
{
    const SpurTableWindow& table = open();
    EXPECT_EQ(table.lblTableSource->text(), "Built-in mixer model");
    EXPECT_EQ(table.grdSpurLevels->rowCount(), LevelMaxM + 1);
    EXPECT_EQ(table.grdSpurLevels->columnCount(), LevelMaxN + 1);
    EXPECT_EQ(cell(*table.grdSpurLevels, 2, 1), "-68.0") << "1 x 2 at LO 8, RF -5";
    EXPECT_EQ(cell(*table.grdSpurLevels, 0, 0), "") << "no 0 x 0 product";
    EXPECT_FALSE(table.cmdUseBuiltIn->isEnabled());
    EXPECT_TRUE(table.txtRefRFPower->isReadOnly());

    form().txtRFPower->setText("-4");
    leaveRFPower();
    EXPECT_EQ(cell(*table.grdSpurLevels, 2, 1), "-67.0") << "a recomputation refreshes the window";
}

// The window shows the drive the lines stand at: what has been typed since
// the last recomputation is not applied yet, whenever the window opens.
TEST_F(SpurTableTest, TheLevelsAreThoseOfTheAppliedDrive)
{
    leaveRFPower();
    typeInto("txtConversionLoss", "10");
    form().txtRFPower->setText("0");
    const SpurTableWindow& table = open();
    EXPECT_EQ(cell(*table.grdSpurLevels, 0, 1), "-4.0") << "1 x 0 at conversion loss 8, as its line";
    EXPECT_EQ(cell(*table.grdSpurLevels, 2, 1), "-68.0") << "1 x 2 at RF -5";
    EXPECT_EQ(table.lblAppliedRFPower->text(), "applied: -5 dBm");
    EXPECT_FLOAT_EQ(lineY1("Spurs1x2"), LevelToY(-68));
}

TEST_F(SpurTableTest, LoadingMovesTheLinesAtTheNextRecomputation)
{
    const auto before = builtInTops();
    load(BalancedExample);
    EXPECT_EQ(allLineTops(), before) << "nothing moves until the levels are recomputed";

    const SpurTableWindow& table = *window->spurTable().window();
    EXPECT_EQ(table.lblTableSource->text(), "Measured table: illustration-balanced-mixer.imt");
    EXPECT_EQ(cell(*table.grdSpurEntries, 2, 1), "63");
    EXPECT_EQ(cell(*table.grdSpurLevels, 2, 1), "-58.0") << "-63 + (2 - 1) x (-5 - -10)";
    EXPECT_EQ(table.txtRefRFPower->text(), "-10");
    EXPECT_TRUE(table.txtRefRFPower->isReadOnly()) << "the file names it";

    solve(); // a solve recomputes the levels as leaving the RF power does
    EXPECT_TRUE(sink.shown.empty());
    struct Case {
        const char* line;
        float y1;
    };
    const Case cases[] = {
        {"Spurs1x2", LevelToY(-58)}, {"Spur1x2", LevelToY(-58)},  // both sets alike
        {"Spurs1x0", LevelToY(-29)},                              // M = 0 falls as the drive rises
        {"Spurs3x1", LevelToY(-14)},                              // M = 1 as measured
        {"Spurs6x5", BaselineY},                                  // 99: no level, no line
        {"Spurs3x5", LevelToY(-97 + 4 * 5)},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(lineY1(c.line), c.y1) << c.line;
}

TEST_F(SpurTableTest, UseBuiltInRestoresTodaysHeightsExactly)
{
    const auto builtIn = builtInTops();
    load(DataFileExample);
    leaveRFPower();
    EXPECT_NE(allLineTops(), builtIn);

    window->spurTable().window()->cmdUseBuiltIn->click();
    leaveRFPower();
    EXPECT_EQ(allLineTops(), builtIn);
    EXPECT_EQ(window->spurTable().window()->lblTableSource->text(), "Built-in mixer model");
}

// A setup file keeps the level source: opening one puts its table, or the
// built-in model, in force at once, and the window shows it.
TEST_F(SpurTableTest, AnOpenedSetupPutsItsLevelSourceInForce)
{
    FakeFileChooser files;
    window->findChild<SetupFileCommands*>()->setChooser(files);
    const auto openSetup = [&](const QString& file) {
        files.answer = file;
        window->menuBar()->findChild<QAction*>("mnuOpenSetup")->trigger();
    };
    load(BalancedExample);
    const AnalysisSetup measured = window->setup();
    const QString withTable = writeFile("with-table.json", writeSetup(measured));
    SpurTableWindow& table = *window->spurTable().window();
    table.cmdUseBuiltIn->click();
    const QString withModel = writeFile("with-model.json", writeSetup(window->setup()));

    openSetup(withTable);
    EXPECT_EQ(writeSetup(window->setup()), writeSetup(measured));
    EXPECT_EQ(table.lblTableSource->text(), "Measured table: illustration-balanced-mixer.imt");
    solve();
    EXPECT_FLOAT_EQ(lineY1("Spurs1x2"), LevelToY(-58)) << "the table's level";

    openSetup(withModel);
    EXPECT_TRUE(window->session().levelSource().builtIn());
    EXPECT_EQ(table.lblTableSource->text(), "Built-in mixer model");
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(SpurTableTest, BadFileOrCancelChangesNothing)
{
    load(BalancedExample);
    leaveRFPower();
    const auto tops = allLineTops();
    const QString bad = writeFile("ragged.imt", "99 20 30\n30 0\n");

    load(bad);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0], tableFileMessage(bad.toStdString(), 2, "this row has 2 entries, the first row 3"));

    chooser.next.reset();
    sink.shown.clear();
    window->spurTable().window()->cmdLoadTable->click();
    EXPECT_EQ(chooser.asked, 3);
    EXPECT_TRUE(sink.shown.empty()) << "a cancelled dialog says nothing";

    EXPECT_EQ(window->spurTable().window()->lblTableSource->text(),
              "Measured table: illustration-balanced-mixer.imt");
    leaveRFPower();
    EXPECT_EQ(allLineTops(), tops);
}

TEST_F(SpurTableTest, ReferencePowersTheFileLacksAreAskedFor)
{
    load(DataFileExample);
    SpurTableWindow& table = *window->spurTable().window();
    EXPECT_FALSE(table.txtRefRFPower->isReadOnly());
    EXPECT_FALSE(table.txtRefLOPower->isReadOnly());
    EXPECT_EQ(table.txtRefRFPower->text(), "-5") << "the drive at loading, until told";
    EXPECT_EQ(table.txtRefLOPower->text(), "8");
    EXPECT_EQ(cell(*table.grdSpurLevels, 2, 1), "-60.0");

    table.txtRefRFPower->setText("-10");
    emit table.txtRefRFPower->editingFinished();
    EXPECT_EQ(cell(*table.grdSpurLevels, 2, 1), "-55.0");
    leaveRFPower();
    EXPECT_FLOAT_EQ(lineY1("Spurs1x2"), LevelToY(-55));

    table.txtRefLOPower->setText("x");
    emit table.txtRefLOPower->editingFinished();
    EXPECT_EQ(sink.shown, std::vector<Message>{numericCheckMessage()});
    EXPECT_EQ(table.txtRefLOPower->text(), "8") << "the reference in force stays";
}

// Return in a reference field rewrites it, and the caret stays where the
// typing left it, at the end, for typing on.
TEST_F(SpurTableTest, ReturnInAReferenceFieldKeepsTheCaretAtTheEnd)
{
    load(DataFileExample);
    SpurTableWindow& table = *window->spurTable().window();
    table.activateWindow();
    // Qt counts the owner active too: wait for the table window itself.
    ASSERT_TRUE(QTest::qWaitFor([&table] { return QApplication::activeWindow() == &table; }));
    QTest::mouseClick(table.txtRefRFPower, Qt::LeftButton);
    table.txtRefRFPower->setText("-12");
    ASSERT_TRUE(table.txtRefRFPower->hasFocus());
    QTest::keyClick(table.txtRefRFPower, Qt::Key_Return);
    EXPECT_EQ(cell(*table.grdSpurLevels, 2, 1), "-53.0") << "the reference was taken";
    EXPECT_EQ(table.txtRefRFPower->cursorPosition(), table.txtRefRFPower->text().size());
}

// A power taken from the drive shows whole: Return in its field, with
// nothing typed, leaves the reference as it was.
TEST_F(SpurTableTest, AReferenceFromTheDriveReadsBackExactly)
{
    for (const char* power : {"-10.00001", "0.1000000000000001"}) {
        SCOPED_TRACE(power);
        form().txtRFPower->setText(power);
        leaveRFPower();
        load(DataFileExample);
        SpurTableWindow& table = *window->spurTable().window();
        EXPECT_EQ(table.txtRefRFPower->text(), power);
        emit table.txtRefRFPower->editingFinished();
        ASSERT_NE(window->session().levelSource().table(), nullptr);
        EXPECT_EQ(window->session().levelSource().table()->reference.rfPower, *readStrict(power));
    }
}

// An entry shows as the file writes it (99.0000001 is measured; 99 alone
// means not measured), and a level as the hover writes it, -0.04 as 0.0.
TEST_F(SpurTableTest, EntriesShowAsWrittenAndLevelsAsTheHoverWritesThem)
{
    form().txtRFPower->setText("-5.04");
    leaveRFPower();
    load(writeFile("exact.imt", "RF_POWER -10\nLO_POWER 8\n99 20 30\n25 0 72.123456\n40 5 99.0000001\n"));
    SpurTableWindow& table = *window->spurTable().window();
    EXPECT_EQ(cell(*table.grdSpurEntries, 1, 2), "72.123456");
    EXPECT_EQ(cell(*table.grdSpurEntries, 2, 2), "99.0000001");
    EXPECT_EQ(cell(*table.grdSpurLevels, 2, 1), "0.0");
}

// Tab and Shift+Tab leave a grid, as they leave a field.
TEST_F(SpurTableTest, TabLeavesTheGrids)
{
    load(BalancedExample);
    SpurTableWindow& table = *window->spurTable().window();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &table; }));
    for (QTableWidget* grid : {table.grdSpurLevels, table.grdSpurEntries}) {
        for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
            SCOPED_TRACE(grid->objectName().toStdString() + (modifier == Qt::NoModifier ? " Tab" : " Shift+Tab"));
            table.tabSpurTable->setCurrentWidget(grid);
            grid->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(grid->hasFocus());
            QTest::keyClick(grid, modifier == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab, modifier);
            EXPECT_FALSE(grid->hasFocus());
        }
    }
}

TEST_F(SpurTableTest, OneRangeWarningOutsideTheMeasuredDrive)
{
    struct Case {
        const char* name;
        const char* loPower;
        const char* rfPower;
        bool warned;
    };
    const Case cases[] = {
        {"RF 10 dB above the reference", "7", "0", false},
        {"RF 11 dB above", "7", "1", true},
        {"LO 3 dB above", "10", "-10", false},
        {"LO 3.5 dB below", "3.5", "-10", true},
    };
    load(BalancedExample); // RF -10, LO 7
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form().txtLOPower->setText(c.loPower);
        form().txtRFPower->setText(c.rfPower);
        leaveRFPower();
        const auto texts = shownTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), tableRangeMessage().text), c.warned ? 1 : 0);
        EXPECT_EQ(window->spurTable().window()->lblTableRange->text().isEmpty(), !c.warned);
    }
    window->spurTable().window()->cmdUseBuiltIn->click();
    leaveRFPower();
    const auto texts = shownTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), tableRangeMessage().text), 0) << "the built-in model has none";
}

// "Solve  Matrix" from the LO field leaves it, then passes through the RF
// field with the same drive: one range box for the two.
TEST_F(SpurTableTest, OneRangeWarningForASolveFromTheLoField)
{
    load(BalancedExample); // RF -10, LO 7
    form().txtLOPower->setText("7");
    form().txtRFPower->setText("1");
    focusOn(form().txtLOPower);
    solve();
    const auto texts = shownTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), tableRangeMessage().text), 1);
    EXPECT_TRUE(form().cmdSweep->isEnabled()) << "the solve ran";
}

} // namespace
} // namespace orvex
