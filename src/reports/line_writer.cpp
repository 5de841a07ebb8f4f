/*
 * Turns text items into bytes for a device while keeping the column count that wrapping and column
 * moves depend on.
 */
#include "reports/line_writer.hpp"

#include <string>

namespace pna {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kFormFeed = 12;
}  // namespace

void LineWriter::Text(std::string_view text) {
    // At column 75 an item of 10 would reach 85, so it starts a new line whole.
    const bool fits = column_ + static_cast<int>(text.size()) <= LineWidth;
    if (wraps_ && column_ > 0 && !fits) EndLine();
    Put(text);
}

void LineWriter::EndLine() {
    EmitLineEnd();
    column_ = 0;
}

void LineWriter::MoveToColumn(int c) {
    if (column_ > c - 1) EndLine();
    if (column_ < c - 1) Put(std::string(static_cast<size_t>(c - 1 - column_), ' '));
}

void LineWriter::FormFeedLine() {
    Emit(std::string_view(&kFormFeed, 1));
    EndLine();
}

void LineWriter::EmitLineEnd() {
    Emit(kLineEnd);
}

void LineWriter::Put(std::string_view bytes) {
    while (!bytes.empty()) {
        // Breaks only when more bytes follow, so a line of exactly 80 characters gets no blank
        // line after it.
        if (wraps_ && column_ == LineWidth) EndLine();
        const size_t room = wraps_ ? static_cast<size_t>(LineWidth - column_) : bytes.size();
        const std::string_view piece = bytes.substr(0, room);
        Emit(piece);
        column_ += static_cast<int>(piece.size());
        bytes.remove_prefix(piece.size());
    }
}

}  // namespace pna
