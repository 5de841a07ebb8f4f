// The design table editor: a scrolling grid of rows whose current row carries
// three edit fields.

#include "ui/design_table.hpp"

#include <algorithm>

#include "format/fixed_width.hpp"
#include "model/checked_math.hpp"
#include "toolkit/field_view.hpp"
#include "toolkit/text_colors.hpp"
#include "ui/form_values.hpp"
#include "ui/main_screen.hpp"
#include "ui/number_from_text.hpp"

namespace pna {

namespace {

constexpr int kWindow = 1;

constexpr int kMaxShownRows = 16;
constexpr int kHeaderRows = 3;  // the two headers and the line under them
constexpr int kScrollBarCol = 76;
// The labels end where the values begin: a shorter label must cover a longer
// one scrolled away, and a long one must not reach the scroll bar.
constexpr int kLabelWidth = 51;

struct ValueColumn {
    int col;
    int width;  // of the shown value and of its edit field
};
constexpr std::array<ValueColumn, 3> kColumns{{{52, 7}, {60, 7}, {68, 5}}};
constexpr int kValueAreaWidth = 21;  // columns 52 to 72
// A field scrolls through what is typed past its width, as far as the longest
// number text and one more.
constexpr int kTypedLength = 14;

enum TableButton : int { kNone = 0, kCalculate = 1, kContinue = 2, kCancel = 3, kScrollBar = 4 };
constexpr int kNormal = 1;
constexpr int kHighlighted = 2;

// The editor's state: the current row b, its screen row c and the scroll
// offset s (b = s + c), the field with the cursor f and the highlighted
// button h, as the user moves.
class DesignTableEditor {
  public:
    DesignTableEditor(App& app, DesignTable& table)
        : tk_(app.tk),
          table_(table),
          rowCount_(static_cast<int>(table.rows.size())),
          shown_(std::min(rowCount_, kMaxShownRows)) {}

    DesignTableResult Run();

  private:
    static constexpr int StillOpen = 2;

    void Open();
    // The button the event activates, kNone when the table goes on.
    int OnEvent(int event);
    // The table's answer to an activated button, StillOpen for the scroll bar.
    int OnButton(int button);
    void OnScrollBar(int scroll);
    void NextField();
    void NextHighlight();
    void MoveUp();
    void MoveDown();
    void MoveBy(int rows);
    void StoreCurrentRow();
    void DrawRows();
    void OpenFields();
    DesignRow& Row(int row) { return table_.rows[row - 1]; }

    Toolkit& tk_;
    DesignTable& table_;
    std::array<std::string, kColumns.size()> openedText_;  // of the current row's fields
    int rowCount_;
    int shown_;
    int current_ = 1;
    int screenRow_ = 1;
    int scroll_ = 0;
    int field_ = 1;
    int highlighted_ = kNone;
};

DesignTableResult DesignTableEditor::Run() {
    Open();
    for (;;) {
        tk_.RunWindow(highlighted_, field_);
        const int answer = OnButton(OnEvent(tk_.LastWindowEvent(EventDetail::Latch)));
        if (answer != StillOpen) return static_cast<DesignTableResult>(answer);
    }
}

void DesignTableEditor::Open() {
    tk_.OpenWindow(kWindow, {3, 2, shown_ + 7, 78});
    tk_.DrawWindowLine(kHeaderRows);
    tk_.DrawWindowLine(shown_ + kHeaderRows + 1);
    tk_.WindowLocate(1, 1);
    tk_.WindowPrint(PrintMode::AtCursor, table_.header1);
    tk_.WindowLocate(2, 1);
    tk_.WindowPrint(PrintMode::AtCursor, table_.header2);
    const int buttonRow = shown_ + kHeaderRows + 2;
    tk_.OpenButton(kCalculate, kNormal, "Calculate", {buttonRow, 10}, PushButton);
    tk_.OpenButton(kContinue, kNormal, "Continue", {buttonRow, 30}, PushButton);
    tk_.OpenButton(kCancel, kNormal, "Cancel", {buttonRow, 50}, PushButton);
    tk_.OpenButton(kScrollBar, 1, "",
                   {kHeaderRows, kScrollBarCol, shown_ + kHeaderRows + 1, kScrollBarCol},
                   VerticalScrollBar);
    DrawRows();
    OpenFields();
}

int DesignTableEditor::OnEvent(int event) {
    switch (event) {
        case EventButton:
            return tk_.LastWindowEvent(EventDetail::Button);
        case EventEditField:
            field_ = tk_.LastWindowEvent(EventDetail::Field);
            return kNone;
        case EventEnter:
            if (highlighted_ != kNone) return highlighted_;
            NextField();
            return kNone;
        case EventTab:
            NextHighlight();
            return kNone;
        case EventEsc:
            return kCancel;
        case EventUp:
            MoveUp();
            return kNone;
        case EventDown:
            MoveDown();
            return kNone;
        default:
            return kNone;
    }
}

int DesignTableEditor::OnButton(int button) {
    switch (button) {
        case kCalculate:
            StoreCurrentRow();
            return DesignCalculate;
        case kContinue:
            StoreCurrentRow();
            return DesignContinue;
        case kCancel:
            return DesignCancelled;
        case kScrollBar:
            OnScrollBar(tk_.LastWindowEvent(EventDetail::Scroll));
            return StillOpen;
        default:
            return StillOpen;
    }
}

// The track has one position per shown row: a click on it goes to that row.
void DesignTableEditor::OnScrollBar(int scroll) {
    if (scroll == -1) {
        MoveUp();
    } else if (scroll == -2) {
        MoveDown();
    } else if (scroll > 0) {
        const int rows = scroll - screenRow_;
        screenRow_ = scroll;
        MoveBy(rows);
    }
}

// Enter after the third field starts the next row; the last row starts again.
void DesignTableEditor::NextField() {
    if (++field_ <= static_cast<int>(kColumns.size())) return;
    field_ = 1;
    MoveDown();
}

void DesignTableEditor::NextHighlight() {
    tk_.SetButtonState(highlighted_, kNormal);  // handle 0 changes nothing
    highlighted_ = (highlighted_ + 1) % (kCancel + 1);
    tk_.SetButtonState(highlighted_, kHighlighted);
}

void DesignTableEditor::MoveUp() {
    if (current_ <= 1) return;
    if (screenRow_ > 1) {
        --screenRow_;
    } else {
        --scroll_;
    }
    MoveBy(-1);
}

void DesignTableEditor::MoveDown() {
    if (current_ >= rowCount_) return;
    if (screenRow_ < shown_) {
        ++screenRow_;
    } else {
        ++scroll_;
    }
    MoveBy(1);
}

void DesignTableEditor::MoveBy(int rows) {
    StoreCurrentRow();
    tk_.CloseEditField(0);
    current_ += rows;
    DrawRows();
    OpenFields();
}

// A field left as it was opened keeps its value whole: its text need not
// carry every bit of the value.
void DesignTableEditor::StoreCurrentRow() {
    DesignRow& row = Row(current_);
    for (size_t k = 0; k < kColumns.size(); ++k) {
        const std::string text = tk_.EditFieldText(static_cast<int>(k) + 1);
        if (text != openedText_[k]) row.values[k] = ToSingle(NumberFromText(text));
    }
}

void DesignTableEditor::DrawRows() {
    for (int i = 1; i <= shown_; ++i) {
        const DesignRow& row = Row(scroll_ + i);
        const int windowRow = i + kHeaderRows;
        tk_.SetWindowTextColors(Black, White);
        tk_.WindowLocate(windowRow, 1);
        tk_.WindowPrint(PrintMode::AtCursor, CutAndPadded(row.label, kLabelWidth));
        tk_.WindowLocate(windowRow, kColumns[0].col);
        tk_.WindowPrint(PrintMode::AtCursor, std::string(kValueAreaWidth, ' '));
        tk_.SetWindowTextColors(Yellow, Cyan);
        for (size_t k = 0; k < kColumns.size(); ++k) {
            tk_.WindowLocate(windowRow, kColumns[k].col);
            const size_t width = static_cast<size_t>(kColumns[k].width);
            tk_.WindowPrint(PrintMode::AtCursor,
                            FieldView(FieldText(row.values[k], width), 0, width));
        }
    }
    tk_.SetWindowTextColors(Black, White);
}

void DesignTableEditor::OpenFields() {
    const DesignRow& row = Row(current_);
    for (size_t k = 0; k < kColumns.size(); ++k) {
        const auto [col, width] = kColumns[k];
        openedText_[k] = FieldText(row.values[k], static_cast<size_t>(width));
        tk_.OpenEditField(static_cast<int>(k) + 1, openedText_[k], screenRow_ + kHeaderRows, col,
                          {width, kTypedLength}, {Yellow, Blue});
    }
}

}  // namespace

DesignTableResult EditDesignTable(App& app, DesignTable& table) {
    if (table.rows.empty()) return DesignCancelled;
    DesignTableEditor editor(app, table);
    const DesignTableResult result = editor.Run();
    app.tk.CloseWindow(kWindow);
    if (result == DesignCancelled) RedrawMainScreen(app);
    return result;
}

}  // namespace pna
