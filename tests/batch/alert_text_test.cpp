/*
 * Checks how an alert's text, with "|" between its lines, becomes a single plain line.
 */
#include "batch/alert_text.hpp"

#include <gtest/gtest.h>

namespace pna {
namespace {

// Blanks inside a line stay as they are, as in "1  -2    3". Empty or all-blank lines vanish
// without a second joining blank, so "|  |" gives nothing.
TEST(PlainAlertText, LinesAreTrimmedAndJoinedByOneBlank) {
    const struct {
        const char* alert;
        const char* plain;
    } cases[] = {
        {"", ""},
        {"One line.", "One line."},
        {"Your Node Inflows have not been entered.|The program is incapable of calculating|",
         "Your Node Inflows have not been entered. The program is incapable of calculating"},
        {"or switch the to and from nodes in pipe information||Going Clockwise",
         "or switch the to and from nodes in pipe information Going Clockwise"},
        {" 1  -2    3   |Pipe -   1 Source Node:  1", "1  -2    3 Pipe -   1 Source Node:  1"},
        {"|  |", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainAlertText(c.alert), c.plain) << c.alert;
}

}  // namespace
}  // namespace pna
