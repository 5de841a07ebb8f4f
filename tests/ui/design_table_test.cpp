#include "ui/design_table.hpp"

#include "support/code_of.hpp"
#include "ui/dialog_fixture.hpp"

namespace pna {
namespace {

// Window 1's interior starts at screen row 3, column 2: window cell (r, c) is
// screen cell (r + 2, c + 1). Table row i on view sits on screen row i + 5.
constexpr int kFirstRow = 6;
constexpr int kValueCols[] = {53, 61, 69};
constexpr int kValueWidths[] = {7, 7, 5};
constexpr int kScrollCol = 77;
constexpr int kUpArrowRow = 5;

int ButtonRow(int shown) {
    return shown + 7;
}
int DownArrowRow(int shown) {
    return shown + 6;
}

// Row n reads "Row n" and holds n, n + 0.5 and 2n.
DesignTable Table(int rows) {
    DesignTable table;
    table.header1 = "Pipe  Node     Flow";
    table.header2 = " #  From To   (cfs)";
    for (int n = 1; n <= rows; ++n)
        table.rows.push_back({"Row " + std::to_string(n), {float(n), n + 0.5f, 2.0f * n}});
    return table;
}

class DesignTableTest : public DialogTest {
  protected:
    static std::string Label(const CellScreen& s, int screenRow) {
        return Trimmed(Text(s, screenRow, 2, 51));
    }
    // The screen row of the edit fields: the one whose first value is yellow on blue.
    static int FieldRow(const CellScreen& s) {
        for (int row = kFirstRow; row < kFirstRow + 16; ++row) {
            if (s.At(row, kValueCols[0]) == (Cell{s.At(row, kValueCols[0]).ch, 14, 1})) return row;
        }
        return 0;
    }
    // Which of the three fields has the cursor, 0 when none.
    static int CursorField(const CellScreen& s) {
        for (int k = 0; k < 3; ++k) {
            if (s.cursor.visible && s.cursor.col >= kValueCols[k] &&
                s.cursor.col <= kValueCols[k] + kValueWidths[k])
                return k + 1;
        }
        return 0;
    }
    // Replaces the text of the field with the cursor.
    DesignTableTest& Type(const std::string& text) {
        term.Key(KeyHome).Key(KeyCtrlEnd).Keys(text);
        return *this;
    }
    DesignTableResult Edit(DesignTable& table) {
        DesignTableResult result = DesignCancelled;
        try {
            result = EditDesignTable(app, table);
        } catch (const ScriptExhausted&) {
            ADD_FAILURE() << "the script ran out of events";
        }
        return result;
    }
    bool MainScreenShown() {
        const CellScreen& s = app.tk.screen();
        return s.RowText(1).substr(0, 10) == " Utilities" && s.At(2, 2).ch == 250;
    }
};

TEST_F(DesignTableTest, LayoutOfAThreeRowTable) {
    DesignTable table = Table(3);
    table.rows[1].values = {-1.234567E-05f, 250, -1.234567E-05f};
    term.Key(KeyEsc);
    EXPECT_EQ(Edit(table), DesignCancelled);
    const CellScreen& s = Wait(0);
    // The window shrinks to the three rows: interior rows 3 to 10.
    EXPECT_EQ(Text(s, 2, 1, 3), "┌──");
    EXPECT_EQ(Text(s, 11, 1, 3), "└──");
    EXPECT_EQ(Text(s, 2, 79, 1), "┐");
    EXPECT_EQ(Trimmed(Text(s, 3, 2, 77)), "Pipe  Node     Flow");
    EXPECT_EQ(Trimmed(Text(s, 4, 2, 77)), " #  From To   (cfs)");
    EXPECT_EQ(Text(s, 5, 1, 3), "├──");
    EXPECT_EQ(Text(s, 9, 1, 3), "├──");
    EXPECT_EQ(Label(s, 6), "Row 1");
    EXPECT_EQ(s.At(6, 2), (Cell{'R', 0, 7}));
    // Each value is its number text padded to its column's width; a text no
    // shorter text of the same float replaces shows its head, marked cut.
    EXPECT_EQ(Text(s, 7, kValueCols[0], 7), "-1.234»");
    EXPECT_EQ(Text(s, 7, kValueCols[1], 7), " 250   ");
    EXPECT_EQ(Text(s, 7, kValueCols[2], 5), "-1.2»");
    EXPECT_EQ(Text(s, 8, kValueCols[2], 5), " 6   ");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.At(7, kValueCols[k]).fore, 14) << k;
        EXPECT_EQ(s.At(7, kValueCols[k]).back, 3) << k;
        EXPECT_EQ(s.At(7, kValueCols[k] + kValueWidths[k] - 1).back, 3) << k;
        EXPECT_EQ(s.At(7, kValueCols[k] + kValueWidths[k]).back, 7) << k;
    }
    // The current row's fields, yellow on blue, hold the values' texts.
    EXPECT_EQ(FieldRow(s), 6);
    EXPECT_EQ(Text(s, 6, kValueCols[0], 7), " 1     ");
    EXPECT_EQ(Text(s, 6, kValueCols[1], 7), " 1.5   ");
    EXPECT_EQ(s.At(6, kValueCols[2] + 4), (Cell{' ', 14, 1}));
    EXPECT_EQ(CursorField(s), 1);
    EXPECT_EQ(Text(s, ButtonRow(3), 11, 13), "< Calculate >");
    EXPECT_EQ(Text(s, ButtonRow(3), 31, 12), "< Continue >");
    EXPECT_EQ(Text(s, ButtonRow(3), 51, 10), "< Cancel >");
    EXPECT_EQ(Text(s, kUpArrowRow, kScrollCol, 1), "↑");
    EXPECT_EQ(Text(s, DownArrowRow(3), kScrollCol, 1), "↓");
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(DesignTableTest, ALongLabelStopsBeforeTheValuesAndAShortOneCoversIt) {
    DesignTable table = Table(17);
    table.rows[0].label = std::string(70, 'x');
    term.Key(KeyDown);
    for (int i = 0; i < 16; ++i)
        term.Key(KeyDown);
    term.Key(KeyEsc);
    Edit(table);
    EXPECT_EQ(Label(Wait(0), 6), std::string(51, 'x'));
    EXPECT_EQ(Text(Wait(0), 6, kValueCols[0], 2), " 1");
    EXPECT_EQ(Label(term.screensAtWait.back(), 6), "Row 2");
}

// Where the current row and the fields are after a script of moves, on a
// table of 40 rows (16 on view) or of 3.
struct MoveCase {
    const char* name;
    int rows;
    std::vector<InputEvent> script;
    int firstShown;  // the table row on the first screen row
    int fieldRow;    // the screen row of the edit fields
    int cursorField;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<InputEvent> Times(int count, InputEvent event) {
    return std::vector<InputEvent>(count, event);
}
std::vector<InputEvent> Then(std::vector<InputEvent> first, const std::vector<InputEvent>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}
std::vector<InputEvent> Clicks(int count, int row, int col) {
    std::vector<InputEvent> events;
    for (int i = 0; i < count; ++i) {
        events.push_back(InputEvent::MouseDown(row, col));
        events.push_back(InputEvent::MouseUp(row, col));
    }
    return events;
}

const InputEvent kDown = InputEvent::Press(KeyDown);
const InputEvent kUp = InputEvent::Press(KeyUp);
const InputEvent kEnter = InputEvent::Press(KeyEnter);

class DesignTableMoves : public DesignTableTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DesignTableMoves, RowsOnViewAndFields) {
    const MoveCase& c = GetParam();
    DesignTable table = Table(c.rows);
    for (const InputEvent& event : c.script)
        term.Event(event);
    term.Key(KeyEsc);
    Edit(table);
    const CellScreen& s = term.screensAtWait.back();
    const int shown = std::min(c.rows, 16);
    for (int i = 0; i < shown; ++i)
        EXPECT_EQ(Label(s, kFirstRow + i), "Row " + std::to_string(c.firstShown + i)) << i;
    EXPECT_EQ(Text(s, ButtonRow(shown) + 1, 1, 1), "└");
    EXPECT_EQ(FieldRow(s), c.fieldRow);
    EXPECT_EQ(CursorField(s), c.cursorField);
    // The fields hold the values of the row they stand on.
    const int current = c.firstShown + c.fieldRow - kFirstRow;
    EXPECT_EQ(Trimmed(Text(s, c.fieldRow, kValueCols[0], 7)), " " + std::to_string(current));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignTableMoves,
    ::testing::Values(
        MoveCase{"SixteenOfForty", 40, {}, 1, 6, 1},
        MoveCase{"DownToTheLastRowOnView", 40, Times(15, kDown), 1, 21, 1},
        MoveCase{"DownOnTheLastRowScrollsByOne", 40, Times(16, kDown), 2, 21, 1},
        MoveCase{"UpToTheFirstRowOnView", 40, Then(Times(16, kDown), Times(15, kUp)), 2, 6, 1},
        MoveCase{"UpOnTheFirstRowScrollsBack", 40, Then(Times(16, kDown), Times(16, kUp)), 1, 6, 1},
        MoveCase{"UpOnRowOneStays", 40, Times(1, kUp), 1, 6, 1},
        MoveCase{"EnterGoesThroughTheFields", 40, Times(2, kEnter), 1, 6, 3},
        MoveCase{"EnterAfterTheThirdFieldGoesDown", 40, Times(3, kEnter), 1, 7, 1},
        MoveCase{"ThreeRows", 3, {}, 1, 6, 1},
        MoveCase{"EnterOnTheLastRowStartsItAgain", 3, Times(9, kEnter), 1, 8, 1},
        MoveCase{"DownOnTheLastRowStays", 3, Times(5, kDown), 1, 8, 1},
        MoveCase{"DownArrowOfTheScrollBar", 40, Clicks(16, DownArrowRow(16), kScrollCol), 2, 21, 1},
        MoveCase{"UpArrowOfTheScrollBar", 40,
                 Then(Times(16, kDown), Clicks(16, kUpArrowRow, kScrollCol)), 1, 6, 1},
        MoveCase{"TrackGoesToThatRowOnView", 40,
                 Then(Times(16, kDown), Clicks(1, kUpArrowRow + 5, kScrollCol)), 2, 10, 1},
        MoveCase{"ClickOnTheThirdField", 40, Clicks(1, kFirstRow, kValueCols[2] + 1), 1, 6, 3}),
    [](const ::testing::TestParamInfo<MoveCase>& test) { return std::string(test.param.name); });

// What the caller's table holds after a script of typing and an ending.
struct StoreCase {
    const char* name;
    std::vector<std::string> typed;  // texts for fields of rows 1, 2, ... in Enter order
    std::vector<InputEvent> ending;
    DesignTableResult result;
    std::array<float, 3> row1;
    std::array<float, 3> row2;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

const InputEvent kTab = InputEvent::Press(KeyTab);
const InputEvent kEsc = InputEvent::Press(KeyEsc);

class DesignTableStores : public DesignTableTest,
                          public ::testing::WithParamInterface<StoreCase> {};

TEST_P(DesignTableStores, CallersTable) {
    const StoreCase& c = GetParam();
    DesignTable table = Table(3);
    const std::array<float, 3> row3 = table.rows[2].values;
    for (size_t i = 0; i < c.typed.size(); ++i) {
        if (i > 0) term.Key(KeyEnter);
        Type(c.typed[i]);
    }
    for (const InputEvent& event : c.ending)
        term.Event(event);
    EXPECT_EQ(Edit(table), c.result);
    EXPECT_EQ(table.rows[0].values, c.row1);
    EXPECT_EQ(table.rows[1].values, c.row2);
    EXPECT_EQ(table.rows[2].values, row3);
    EXPECT_TRUE(term.Empty());
    EXPECT_EQ(MainScreenShown(), c.result == DesignCancelled);
}

const std::vector<std::string> kTwoRowsAndATyping = {"7", "8", "9", "10", "11", "12", "99"};

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignTableStores,
    ::testing::Values(StoreCase{"LeadingNumberAndEmptyField",
                                {"12.5x", "", "3e2"},
                                Then(Times(1, kTab), Times(1, kEnter)),
                                DesignCalculate,
                                {12.5f, 0, 300},
                                {2, 2.5f, 4}},
                      StoreCase{"ContinueStoresTheCurrentRow",
                                {"4"},
                                Then(Times(2, kTab), Times(1, kEnter)),
                                DesignContinue,
                                {4, 1.5f, 2},
                                {2, 2.5f, 4}},
                      StoreCase{"EscKeepsTheRowsLeftAndDropsTheCurrentTyping",
                                kTwoRowsAndATyping,
                                Times(1, kEsc),
                                DesignCancelled,
                                {7, 8, 9},
                                {10, 11, 12}},
                      StoreCase{"TabThreeTimesThenEnterCancels",
                                {"5"},
                                Then(Times(3, kTab), Times(1, kEnter)),
                                DesignCancelled,
                                {1, 1.5f, 2},
                                {2, 2.5f, 4}},
                      StoreCase{
                          "TabFourTimesHighlightsNothing",
                          {"5"},
                          Then(Times(4, kTab), Then(Times(1, kEnter), Clicks(1, ButtonRow(3), 33))),
                          DesignContinue,
                          {5, 1.5f, 2},
                          {2, 2.5f, 4}},
                      StoreCase{"ClickOnCalculate",
                                {"6"},
                                Clicks(1, ButtonRow(3), 13),
                                DesignCalculate,
                                {6, 1.5f, 2},
                                {2, 2.5f, 4}}),
    [](const ::testing::TestParamInfo<StoreCase>& test) { return std::string(test.param.name); });

TEST_F(DesignTableTest, AValueBeyondTheFloatRangeIsADataOverflow) {
    DesignTable table = Table(3);
    Type("1e39");
    term.Key(KeyTab).Key(KeyEnter);
    EXPECT_EQ(CodeOf([&] { EditDesignTable(app, table); }), Overflow);
}

// The field holds the whole text of the value, so leaving a row untouched
// keeps a value that shows cut in the table.
TEST_F(DesignTableTest, AnUntouchedRowKeepsItsLongValues) {
    DesignTable table = Table(3);
    table.rows[0].values = {-1.234567E-05f, 1.234568E+07f, 0.1f};
    const std::array<float, 3> before = table.rows[0].values;
    term.Key(KeyDown).Key(KeyTab).Key(KeyEnter);
    EXPECT_EQ(Edit(table), DesignCalculate);
    EXPECT_EQ(table.rows[0].values, before);
}

// The current row's fields hold a long value whole: the field with the cursor
// shows its end, the cursor after it, another field its head, each marked cut;
// typing edits the whole text.
TEST_F(DesignTableTest, ALongValueInTheCurrentRowShowsItsHeadAndCanBeRetyped) {
    DesignTable table = Table(3);
    table.rows[0].values = {2000.0006f, -1.234567E-05f, 0.1f};
    term.Key(KeyEsc);
    Edit(table);
    const CellScreen& s = Wait(0);
    EXPECT_EQ(Text(s, 6, kValueCols[0], 7), "«0.001 ");
    EXPECT_EQ(Text(s, 6, kValueCols[1], 7), "-1.234»");

    table.rows[0].values = {2000.0006f, -1.234567E-05f, 0.1f};
    term.Key(KeyBackspace).Key(KeyBackspace).Key(KeyBackspace).Keys("12");
    term.Key(KeyTab).Key(KeyEnter);
    EXPECT_EQ(Edit(table), DesignCalculate);
    EXPECT_EQ(table.rows[0].values[0], 2000.12f);        // " 2000.001" less "001", then "12"
    EXPECT_EQ(table.rows[0].values[1], -1.234567E-05f);  // untouched: kept whole
}

TEST_F(DesignTableTest, TabHighlightsOneButtonAtATime) {
    DesignTable table = Table(3);
    term.Key(KeyTab).Key(KeyTab).Key(KeyEsc);
    Edit(table);
    const CellScreen& s = term.screensAtWait.back();
    EXPECT_EQ(s.At(ButtonRow(3), 11).fore, 0);   // Calculate back to normal
    EXPECT_EQ(s.At(ButtonRow(3), 31).fore, 15);  // Continue highlighted
    EXPECT_EQ(s.At(ButtonRow(3), 51).fore, 0);
}

TEST_F(DesignTableTest, AnEmptyTableShowsNothing) {
    DesignTable table;
    EXPECT_EQ(EditDesignTable(app, table), DesignCancelled);
    EXPECT_TRUE(term.screensAtWait.empty());
}

}  // namespace
}  // namespace pna
