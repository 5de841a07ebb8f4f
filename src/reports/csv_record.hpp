#pragma once
// CSV records (RFC 4180): fields joined by ",", each record ended by CR LF, a
// field quoted when it holds a comma, a quote or a line break.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace pna {

// The field as it stands in a record: quoted, its quotes doubled, when needed.
std::string CsvField(std::string_view text);
// The shortest text that reads back as the same float ("2.5", "1e-05").
std::string FloatField(float value);
// The same for a double, for quantities worked out from the stored floats.
std::string DoubleField(double value);
// A quantity's column title with its unit: "Length (Feet)"; just the name
// while no unit system gives the unit a label.
std::string TitleWithUnit(std::string_view name, std::string_view unit);
// One record of fields, each quoted as CsvField says.
void WriteCsvRecord(std::ostream& out, std::span<const std::string> fields);

}  // namespace pna
