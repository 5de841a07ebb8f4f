#include "format/fixed_width.hpp"
#include "model/run_time_error.hpp"
#include "toolkit/text_colors.hpp"
#include "ui/dialogs.hpp"
#include "ui/help_file_path.hpp"

namespace pna {

namespace {

constexpr int kWindow = 1;
constexpr int kTextCol = 5;
constexpr int kFieldCol = 45;
constexpr int kFieldLength = 14;
constexpr size_t kTitleLength = 55;
constexpr size_t kLabelLength = 30;
constexpr size_t kSlotLength = 9;
constexpr int kMaxFields = 10;

enum FormButton : int { kNone = 0, kContinue = 1, kCancel = 2, kHelp = 3 };
constexpr int kNormal = 1;
constexpr int kHighlighted = 2;

void OpenForm(Toolkit& tk, const FormRecord& form) {
    const int n = form.fieldCount;
    tk.OpenWindow(kWindow, {8, 5, n + 11, 75});
    tk.WindowLocate(1, kTextCol);
    tk.WindowPrint(PrintMode::AtCursor, CutAndPadded(form.title, kTitleLength));
    tk.DrawWindowLine(2);
    for (int i = 1; i <= n; ++i) {
        tk.WindowLocate(i + 2, kTextCol);
        tk.WindowPrint(PrintMode::AtCursor, CutAndPadded(form.labels[i], kLabelLength));
        tk.OpenEditField(i, Stripped(form.values[i]), i + 2, kFieldCol,
                         {kFieldLength, kFieldLength}, {Yellow, Blue});
    }
    tk.DrawWindowLine(n + 3);
    tk.OpenButton(kContinue, kNormal, "Continue", {n + 4, 10}, PushButton);
    tk.OpenButton(kCancel, kNormal, "Cancel", {n + 4, 30}, PushButton);
    tk.OpenButton(kHelp, kNormal, "Help", {n + 4, 50}, PushButton);
}

// The form's cursor: the field being edited (0: none) and the highlighted
// button (0: none), which Enter activates.
class FormCursor {
  public:
    FormCursor(Toolkit& tk, int fieldCount) : tk_(tk), n_(fieldCount) {}

    int field() const { return field_; }
    int highlighted() const { return highlighted_; }

    void Highlight(int button) {
        tk_.SetButtonState(highlighted_, kNormal);  // handle 0 changes nothing
        highlighted_ = button;
        tk_.SetButtonState(highlighted_, kHighlighted);
    }
    void Edit(int field) { field_ = field; }
    // Enter and Down: the next field; past the last one, "Continue" highlighted.
    void MoveOn() {
        if (field_ >= 0 && field_ <= n_ - 1) {
            ++field_;
        } else if (field_ == n_) {
            field_ = 0;
            Highlight(kContinue);
        }
    }
    void MoveBack() {
        if (field_ >= 2 && field_ <= n_) --field_;
    }
    void NextHighlight() { Highlight((highlighted_ + 1) % 4); }

  private:
    Toolkit& tk_;
    int n_;
    int field_ = 1;
    int highlighted_ = kNone;
};

// The button the event activates, kNone when the form goes on.
int HandleEvent(Toolkit& tk, FormCursor& cursor) {
    switch (tk.LastWindowEvent(EventDetail::Latch)) {
        case EventButton:
            return tk.LastWindowEvent(EventDetail::Button);
        case EventEditField:
            cursor.Edit(tk.LastWindowEvent(EventDetail::Field));
            cursor.Highlight(kNone);
            return kNone;
        case EventEsc:
            return kCancel;
        case EventEnter: {
            const int activated = cursor.highlighted();
            cursor.MoveOn();
            return activated;
        }
        case EventDown:
            cursor.MoveOn();
            return kNone;
        case EventUp:
            cursor.MoveBack();
            return kNone;
        case EventTab:
            cursor.NextHighlight();
            return kNone;
        default:
            return kNone;
    }
}

// A typed text longer than a slot is kept whole: its head alone would read as
// another number.
void ReadBack(Toolkit& tk, FormRecord& form) {
    for (int i = 1; i <= form.fieldCount; ++i) {
        std::string text = tk.EditFieldText(i);
        if (text.size() < kSlotLength) text.resize(kSlotLength, ' ');
        form.values[i] = std::move(text);
    }
}

}  // namespace

FormResult RunForm(App& app, FormRecord& form) {
    Toolkit& tk = app.tk;
    // The record has ten value slots; more fields would reach beyond them.
    if (form.fieldCount < 0 || form.fieldCount > kMaxFields)
        throw RunTimeError(SubscriptOutOfRange);
    OpenForm(tk, form);
    FormCursor cursor(tk, form.fieldCount);
    for (;;) {
        tk.RunWindow(cursor.highlighted(), cursor.field());
        switch (HandleEvent(tk, cursor)) {
            case kContinue:
                ReadBack(tk, form);
                return FormResult::Continued;
            case kCancel:
                tk.CloseWindow(kWindow);
                return FormResult::Cancelled;
            case kHelp:
                ShowHelpFile(app, HelpFileToShow(app));
                tk.SetButtonState(kHelp, kNormal);
                // A "Help" no longer shown highlighted must not answer the next Enter.
                if (cursor.highlighted() == kHelp) cursor.Highlight(kNone);
                cursor.Edit(1);
                break;
            default:
                break;
        }
    }
}

}  // namespace pna
