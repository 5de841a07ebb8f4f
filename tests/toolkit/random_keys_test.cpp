// Any stream of keys and clicks leaves the toolkit sane: results in range,
// fields within their limits, and the screen outside the dialogs untouched.

#include <random>

#include "toolkit/keys.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace pna {
namespace {

// Each test queues a whole script of events first and then keeps running the toolkit on it. The
// toolkit takes the events as it waits, and ScriptExhausted, thrown when none are left, is the
// normal way out of the endless loops.
class RandomKeysTest : public ToolkitTest {
  protected:
    // The generator is passed by reference and seeded by the caller, so a seed named in a failure
    // brings the same script back in the same build.
    void Script(std::mt19937& random, int events) {
        static const int kKeys[] = {
            KeyEnter,     KeyEsc,      KeyTab, KeyShiftTab, KeyUp,   KeyDown,   KeyLeft,
            KeyRight,     KeyHome,     KeyEnd, KeyPgUp,     KeyPgDn, KeyInsert, KeyDelete,
            KeyBackspace, KeyCtrlEnd,  KeyF10, KeySpace,    1,       '|',       250,
            255,          AltKey('c'), 'a',    'Z',         '7'};
        // Both bounds are included: of ten equally likely values one is a click, one a lone press
        // or release, and eight are keys.
        std::uniform_int_distribution<int> what(0, 9);
        std::uniform_int_distribution<int> key(0, std::size(kKeys) - 1);
        // Cells count from 1, so a row or column of 0 puts some clicks off the screen on purpose.
        std::uniform_int_distribution<int> row(0, 26);
        std::uniform_int_distribution<int> col(0, 81);
        for (int i = 0; i < events; ++i) {
            // Mostly keys; clicks anywhere, and lone presses and releases.
            switch (what(random)) {
                case 0:
                    term.Click(row(random), col(random));
                    break;
                case 1:
                    term.Event(random() % 2 ? InputEvent::MouseDown(row(random), col(random))
                                            : InputEvent::MouseUp(row(random), col(random)));
                    break;
                default:
                    term.Key(kKeys[key(random)]);
                    break;
            }
        }
    }
};

TEST_F(RandomKeysTest, Alerts) {
    struct Labels {
        std::string l1, l2, l3;
        int count;
    };
    // The count is the highest result allowed. The alert with no labels still allows 1.
    const Labels labels[] = {{"", "", "", 1}, {"Yes", "No", "", 2}, {"A", "Cancel", "C", 3}};
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        Script(random, 300);
        // Counts the alerts that returned, and also picks the labels, going round the three sets.
        int shown = 0;
        try {
            for (;; ++shown) {
                const Labels& l = labels[shown % 3];
                const int result =
                    tk.ShowAlert({"Some|message", kMessageFrame, {l.l1, l.l2, l.l3}});
                ASSERT_GE(result, 0);
                ASSERT_LE(result, l.count);
                ASSERT_TRUE(SameCells(screen(), background)) << "seed " << seed;
                // Handle 1 being free again shows that the alert gave back its window.
                ASSERT_EQ(tk.FreeWindowHandle(), 1);
            }
        } catch (const ScriptExhausted&) {
        }
        // Guards against a script that runs out inside the first alert, which would leave the
        // checks above unused.
        EXPECT_GT(shown, 0);
        // The script usually ends in the middle of an alert, whose window is then still open.
        // Closing must bring the background back from there too.
        tk.CloseWindow(0);
        EXPECT_TRUE(SameCells(screen(), background)) << "seed " << seed;
        term.screensAtWait.clear();
    }
}

TEST_F(RandomKeysTest, EditFields) {
    // The first field has equal visible and maximum lengths; the other two differ in opposite
    // directions, so one can hold more text than it shows and one can never fill its cells.
    const EditField shape[] = {
        {0, 1, "start", 1, 5, 14, 1, 14, 14, 0},
        {0, 2, "", 2, 5, 14, 1, 5, 30, 0},
        {0, 3, "full", 3, 5, 14, 1, 8, 4, 0},
    };
    for (unsigned seed = 1; seed <= 30; ++seed) {
        // The previous seed was cut off with its window open, so windows, screen and fields are
        // all set up afresh.
        tk.InitWindows();
        tk.screen() = background;
        Open(1, {8, 5, 12, 75});
        for (const EditField& f : shape)
            tk.OpenEditField(f.handle, f.text, f.row, f.col, {f.visibleLength, f.maxLength},
                             {f.fore, f.back});
        std::mt19937 random(seed);
        Script(random, 400);
        int field = 1;
        try {
            for (;;) {
                tk.RunWindow(0, field);
                const int code = tk.LastWindowEvent(EventDetail::Latch);
                ASSERT_TRUE(code == EventButton || code == EventEditField || code == EventEnter ||
                            code == EventTab || code == EventShiftTab || code == EventEsc ||
                            code == EventUp || code == EventDown)
                    << code;
                for (const EditField& f : shape) {
                    const std::string text = tk.EditFieldText(f.handle);
                    ASSERT_LE(text.size(), static_cast<size_t>(f.maxLength));
                    // Builds what the field should show: the start of the text, padded with
                    // blanks. In a field five cells wide, abc gives abc and two blanks, and
                    // abcdefg gives abcd and the mark.
                    std::string cells = text.substr(0, f.visibleLength);
                    cells.resize(f.visibleLength, ' ');
                    // A text beyond the field: its last cell marks it cut (cp437 »).
                    if (text.size() > cells.size()) cells.back() = '\xAF';
                    // The window starts at row 8, column 5, so its row 1 is screen row 8, and its
                    // column 5 is screen column 9, which is index 8 in the row's bytes.
                    ASSERT_EQ(tk.screen().RowBytes(7 + f.row).substr(3 + f.col, f.visibleLength),
                              cells);
                }
                // A click on a field moves the focus there, while the keys below go round 1, 2, 3
                // and back to 1. After the other events the same field is run again.
                if (code == EventEditField) field = tk.LastWindowEvent(EventDetail::Field);
                if (code == EventTab || code == EventDown || code == EventEnter)
                    field = field % 3 + 1;
            }
        } catch (const ScriptExhausted&) {
        }
        // The window's area, 8, 5 to 12, 75, with one more cell above and to the left and two more
        // below and to the right. Everything beyond it must still be the background.
        const Rect footprint{7, 4, 14, 77};
        for (int r = 1; r <= CellScreen::Rows; ++r) {
            for (int c = 1; c <= CellScreen::Cols; ++c) {
                if (footprint.Contains(r, c)) continue;
                ASSERT_EQ(screen().At(r, c), background.At(r, c));
            }
        }
        term.screensAtWait.clear();
    }
}

TEST_F(RandomKeysTest, ListBoxes) {
    std::vector<std::string> list;
    for (int i = 1; i <= 30; ++i)
        list.push_back("Item " + std::to_string(i));
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        Script(random, 300);
        int count = 0;
        try {
            // Goes from 0 through 30 and then round from 1, so the empty list is tried once for
            // each seed, and there the result must be 0.
            for (;; count = count % 30 + 1) {
                // The list always holds 30 items; the count alone limits which results are valid.
                const int result = tk.ShowListBox(list, count);
                ASSERT_GE(result, 0);
                ASSERT_LE(result, count);
                ASSERT_TRUE(SameCells(screen(), background)) << "seed " << seed;
            }
        } catch (const ScriptExhausted&) {
        }
        // Takes down the list box that was still waiting when the script ran out.
        tk.CloseWindow(0);
        EXPECT_TRUE(SameCells(screen(), background)) << "seed " << seed;
        term.screensAtWait.clear();
    }
}

}  // namespace
}  // namespace pna
