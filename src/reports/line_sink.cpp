/*
 * Builds the line and number items on the virtual Text and EndLine, so each sink's own wrapping
 * applies.
 */
#include "reports/line_sink.hpp"

#include <string>

#include "format/number_text.hpp"

namespace pna {

void LineSink::Line(std::string_view text) {
    Text(text);
    EndLine();
}

void LineSink::Number(float value) {
    Text(NumberText(value) + " ");
}

void LineSink::Number(int16_t value) {
    Text(NumberText(value) + " ");
}

}  // namespace pna
