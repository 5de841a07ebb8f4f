// Single-line edit fields of the current window and the keys that edit them.

#include <algorithm>

#include "toolkit/field_view.hpp"
#include "toolkit/keys.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

namespace {
// Caps both the text a field opens with and the longest length it may be given.
constexpr int kMaxText = 255;
}

// Handles start at 1 because CloseEditField takes 0 to mean every field of the window. Opening a
// handle the current window already has replaces that field where it stands in fields_, so its
// scroll starts over.
void Toolkit::OpenEditField(int handle, std::string_view text, int row, int col, FieldSize size,
                            FieldColors colors) {
    const Window* window = Current();
    if (!window || handle < 1) return;
    if (window->sizable) {
        WindowPrint(PrintMode::AtCursor,
                    "EditField cannot be opened on a window that can be re-sized!");
        return;
    }
    // Colours 0 on 0 stand for the window's frame colours, so black on black cannot be asked for.
    const bool frameColours = colors.fore == 0 && colors.back == 0;
    EditField field;
    field.window = window->handle;
    field.handle = handle;
    // Cut to kMaxText but not to size.max: a longer opening text stays whole, and EditKey then
    // only refuses to let it grow.
    field.text = std::string(text.substr(0, kMaxText));
    field.row = row;
    field.col = col;
    // The masks keep the foreground in 0 to 15 and the background in 0 to 7; a background of 9
    // becomes 1.
    field.fore = frameColours ? window->frameFore : colors.fore & 15;
    field.back = frameColours ? window->frameBack : colors.back & 7;
    field.visibleLength = std::max(1, size.visible);
    field.maxLength = std::clamp(size.max, 0, kMaxText);

    // Looked up before the limit is tested, so a field can be reopened even when fields_ is full.
    if (EditField* old = FindField(window->handle, handle)) {
        *old = std::move(field);
        DrawField(*old);
        return;
    }
    // The limit counts the fields of all windows together; one too many is dropped without a
    // message.
    if (static_cast<int>(fields_.size()) >= MaxEditFields) return;
    fields_.push_back(std::move(field));
    DrawField(fields_.back());
}

std::string Toolkit::EditFieldText(int handle) const {
    const Window* window = Current();
    if (!window) return "";
    const EditField* field = FindField(window->handle, handle);
    return field ? field->text : "";
}

void Toolkit::CloseEditField(int handle) {
    const Window* window = Current();
    if (!window) return;
    const int owner = window->handle;
    std::erase_if(fields_, [owner, handle](const EditField& f) {
        return f.window == owner && (handle == 0 || f.handle == handle);
    });
}

EditField* Toolkit::FindField(int window, int handle) {
    for (EditField& f : fields_) {
        if (f.window == window && f.handle == handle) return &f;
    }
    return nullptr;
}

const EditField* Toolkit::FindField(int window, int handle) const {
    // The const_cast is harmless because the other overload only searches and changes nothing.
    return const_cast<Toolkit*>(this)->FindField(window, handle);
}

// Searches from the newest field back, so where two overlap the one added later is found. A field
// at column 5 with 3 visible characters covers columns 5 to 7.
const EditField* Toolkit::FieldAt(int window, int row, int col) const {
    for (auto f = fields_.rbegin(); f != fields_.rend(); ++f) {
        if (f->window == window && row == f->row && col >= f->col &&
            col < f->col + f->visibleLength)
            return &*f;
    }
    return nullptr;
}

void Toolkit::DrawField(const EditField& field) {
    const Window* window = Current();
    // A field is drawn only while its own window is the current one, since its position is
    // relative to that window.
    if (!window || window->handle != field.window) return;
    const std::string shown = FieldView(field.text, static_cast<size_t>(field.scroll),
                                        static_cast<size_t>(field.visibleLength));
    PutInWindow(*window, field.row, field.col, shown, field.fore, field.back);
}

// One editing key at the cursor (an index 0..length into the text).
void Toolkit::EditKey(EditField& field, int& cursor, int key) {
    std::string& text = field.text;
    const int length = static_cast<int>(text.size());
    switch (key) {
        case KeyLeft:
            cursor = std::max(0, cursor - 1);
            break;
        case KeyRight:
            cursor = std::min(length, cursor + 1);
            break;
        case KeyHome:
            cursor = 0;
            break;
        case KeyEnd:
            cursor = length;
            break;
        case KeyBackspace:
            if (cursor > 0) text.erase(--cursor, 1);
            break;
        case KeyDelete:
            if (cursor < length) text.erase(cursor, 1);
            break;
        case KeyCtrlEnd:
            text.erase(cursor);
            break;
        case KeyInsert:
            insertMode_ = !insertMode_;
            break;
        default: {
            if (!IsCharacterKey(key)) break;
            // At the end of the text even overwriting adds a character, so the length limit
            // applies there too; overwriting inside a full field is still allowed.
            const bool grows = insertMode_ || cursor >= length;
            if (grows && length >= field.maxLength) {
                terminal_.Beep();
                break;
            }
            if (grows) {
                text.insert(text.begin() + cursor, static_cast<char>(key));
            } else {
                text[cursor] = static_cast<char>(key);
            }
            ++cursor;
            break;
        }
    }
}

// Scrolls the field so that the cursor is in sight, redraws it and puts the
// terminal cursor there.
void Toolkit::ShowFieldCursor(EditField& field, int cursor) {
    if (cursor < field.scroll) field.scroll = cursor;
    // The cursor may stand one past the last character. With 10 visible cells and scroll 0, cursor
    // 10 gives scroll 1 and lands in the last cell.
    if (cursor >= field.scroll + field.visibleLength)
        field.scroll = cursor - field.visibleLength + 1;
    DrawField(field);
    const Window* window = Current();
    if (!window) return;
    // Window and field positions both count from 1, hence the -1. With col1 5, field column 3,
    // cursor 4 and scroll 1 the column is 10.
    screen_.cursor = {window->interior.row1 + field.row - 1,
                      window->interior.col1 + field.col - 1 + cursor - field.scroll, true};
}

}  // namespace pna
