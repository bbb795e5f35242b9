/*
 * Checks that the frequency unit menu items only relabel. Triggering one sets the session's unit
 * and all seven unit captions, while every text field, the grid cells and the message sink stay
 * unchanged and the item gets no check mark. A readout already written keeps its old unit until
 * the next solve writes it again.
 */
#include "main_window_fixture.h"

#include "mixer_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace orvex {
namespace {

class UnitsTest : public MainWindowTest {
protected:
    std::vector<QString> unitCaptions() const
    {
        std::vector<QString> captions;
        for (const QLabel* label : form().lblFreq)
            captions.push_back(label->text());
        return captions;
    }

    // Every text box of the window, to see that no value is converted.
    std::vector<QString> fieldTexts() const
    {
        std::vector<QString> texts;
        // The object name is prefixed, so two fields swapping their values also shows as a change.
        for (const QLineEdit* field : window->findChildren<QLineEdit*>())
            texts.push_back(field->objectName() + "=" + field->text());
        return texts;
    }
};

TEST_F(UnitsTest, AUnitIsALabelOnly)
{
    struct Case {
        const char* name;
        QAction* item;
        FreqUnit unit;
        const char* text;
    };
    // GHz appears twice, so triggering the unit already set must also leave everything unchanged.
    const Case cases[] = {
        {"MHz", form().mnuMHz, FreqUnit::MHz, "MHz"},
        {"KHz", form().mnuKHz, FreqUnit::KHz, "KHz"},
        {"GHz", form().mnuGHz, FreqUnit::GHz, "GHz"},
        {"GHz again", form().mnuGHz, FreqUnit::GHz, "GHz"},
    };
    // Solving first gives the grid content whose snapshot must survive each unit change.
    solve();
    form().txtLOFreq->setText("2500");
    const auto fields = fieldTexts();
    const auto grid = gridSnapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.item->trigger();

        EXPECT_EQ(window->session().unit(), c.unit);
        EXPECT_EQ(unitCaptions(), std::vector<QString>(7, c.text));
        EXPECT_EQ(fieldTexts(), fields);
        EXPECT_EQ(gridSnapshot(), grid) << "nothing is recomputed";
        EXPECT_FALSE(c.item->isChecked()) << "no check mark";
        EXPECT_TRUE(sink.shown.empty());
    }
}

// The unit goes with texts as they are written, not with those written
// before.
TEST_F(UnitsTest, WrittenTextsTakeTheUnitWhenNextWritten)
{
    solve();
    EXPECT_EQ(form().txtRFDisFreq->text(), "16.5 GHz");

    // A unit change alone leaves the written RF text as "16.5 GHz"; only the solve below writes it
    // again, as "16.5 MHz".
    form().mnuKHz->trigger();
    EXPECT_EQ(form().txtRFDisFreq->text(), "16.5 GHz");

    form().mnuMHz->trigger();
    solve();
    EXPECT_EQ(form().txtRFDisFreq->text(), "16.5 MHz");
}

} // namespace
} // namespace orvex
