/*
 * Stands in for the analyzer screen in tests, keeping each product line's and both markers' latest
 * position and visibility and logging every call in order. Each line or marker is a nested Line
 * that updates its own LineState and then appends a Call to the surface's shared calls vector.
 * When journal is set, each call also adds a part name there, so the order can be compared with
 * other fakes. An index out of range fails the test and hands back spare_, which keeps its state
 * but records nothing.
 */
#pragma once

#include "analyzer_lines.h"
#include "analyzer_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orvex::test {

// Records every call made on the analyzer screen, in order, and keeps each
// line's current state.
class FakeAnalyzerSurface : public AnalyzerSurface {
public:
    // Visible is recorded with value 1 or 0, and Repaint and Readout with 0.
    enum class Op { Readout, Visible, X1, X2, Y1, Repaint };

    // One logged call; target holds a line name, a marker name or a readout control name.
    struct Call {
        Op op;
        std::string target; // line name, "Mrkr1", "Mrkr2" or the readout
        float value = 0;    // coordinates; 1 for visible
        std::string text;   // readout caption

        // Defaulted equality lets a test compare a whole expected calls vector with one EXPECT_EQ.
        bool operator==(const Call&) const = default;
    };

    struct LineState {
        bool visible = false;
        float x1 = 0;
        float x2 = 0;
        float y1 = 0;
    };

    // Lines are named from productLines() in index order, and markers get fixed names; spare_ is
    // left without an owner.
    FakeAnalyzerSurface()
    {
        const auto& table = productLines();
        for (int i = 0; i < ProductLineCount; ++i)
            lines_[i].name = table[i].name();
        markers_[0].name = "Mrkr1";
        markers_[1].name = "Mrkr2";
        for (auto& l : lines_)
            l.owner = this;
        for (auto& m : markers_) {
            m.owner = this;
            m.isMarker = true;
        }
    }

    // The failure is recorded, but the caller still gets a usable line so the code under test can
    // run on.
    LineShape& productLine(int index) override
    {
        if (index < 0 || index >= ProductLineCount) {
            ADD_FAILURE() << "product line " << index << " does not exist";
            return spare_;
        }
        return lines_[index];
    }
    // Only indices 0 and 1 exist, matching the two-element markers_ array.
    LineShape& marker(int which) override
    {
        if (which < 0 || which > 1) {
            ADD_FAILURE() << "marker " << which << " does not exist";
            return spare_;
        }
        return markers_[which];
    }
    void setReadout(Readout readout, const std::string& text) override
    {
        // The readout is logged under its control name, with value 0 and the caption in text.
        calls.push_back({Op::Readout, readoutName(readout), 0, text});
        note("readouts");
    }

    const LineState& line(int index) const { return lines_[index].state; }
    const LineState& markerState(int which) const { return markers_[which].state; }

    // Maps each readout to its control name; any value outside the three cases gives "?".
    static std::string readoutName(Readout r)
    {
        switch (r) {
        case Readout::DiffSpur: return "lblIfDisFreq";
        case Readout::SumSpur: return "lblIFSUM";
        case Readout::RFAna: return "lblRFANA";
        }
        return "?";
    }

    // Shared by all lines and markers, so calls on different lines interleave in the true order.
    std::vector<Call> calls;
    // When set, every call also adds "readouts", "markers" or "lines" here.
    std::vector<std::string>* journal = nullptr;

private:
    void note(const char* part)
    {
        if (journal)
            journal->push_back(part);
    }

    struct Line : LineShape {
        std::string name;
        LineState state;
        FakeAnalyzerSurface* owner = nullptr;
        bool isMarker = false;

        void setX1(float x) override { state.x1 = x; record(Op::X1, x); }
        void setX2(float x) override { state.x2 = x; record(Op::X2, x); }
        void setY1(float y) override { state.y1 = y; record(Op::Y1, y); }
        void setVisible(bool v) override { state.visible = v; record(Op::Visible, v ? 1.0f : 0.0f); }
        void repaintNow() override { record(Op::Repaint, 0); }
        void record(Op op, float value)
        {
            // Only spare_ has no owner, so a write to it changes its state but adds nothing to
            // calls or journal.
            if (!owner)
                return;
            owner->calls.push_back({op, name, value, {}});
            owner->note(isMarker ? "markers" : "lines");
        }
    };

    std::array<Line, ProductLineCount> lines_{};
    std::array<Line, 2> markers_{};
    Line spare_{};
};

} // namespace orvex::test
