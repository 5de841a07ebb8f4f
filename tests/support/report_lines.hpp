#pragma once
// The lines of a report as written to a file or the printer, without their
// CR LF ends; a last line without its end is a test failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pna {

inline std::vector<std::string> ReportLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line has no line end";
    return lines;
}

}  // namespace pna
