#pragma once
// Pipe catalogues: the commercial sizes a design may choose from, read from a
// small CSV file with a header (name,diameter,unit,cost_per_m[,C]).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pna {

struct PipeSize {
    std::string name;       // the nominal size as the catalogue names it
    double diameterCm = 0;  // inside diameter
    double costPerMetre = 0;
    float hwC = 0;  // 0: the pipe keeps its own C

    bool operator==(const PipeSize&) const = default;
};

// A catalogue's sizes, smallest diameter first.
using Catalogue = std::vector<PipeSize>;

// What is wrong with a catalogue's text, and on which line (1 is the header).
class CatalogueError : public std::runtime_error {
  public:
    CatalogueError(int line, const std::string& what);
    int line() const { return line_; }

  private:
    int line_;
};

// The sizes of the text, sorted by diameter. The header names the columns in
// this order: name, diameter, unit (in, mm, cm or m), cost_per_m and, optionally,
// C. A value that is missing, not a number or not positive, an unknown unit, two
// sizes of one diameter or no size at all -> CatalogueError. LF or CR LF.
Catalogue ParseCatalogue(std::string_view text);

// ParseCatalogue of the file; a file that cannot be read -> CatalogueError, line 0.
Catalogue LoadCatalogue(const std::string& path);

}  // namespace pna
