#pragma once
// Design files: the input of one network as plain text, one value per line
// (CR LF line ends): the unit system, the counts as loops, nodes, pipes, then the
// loops, the pipes (each with the coordinates of the node of the same number), the
// nodes, and the pressure head of node 1.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/network.hpp"

namespace pna {

// The whole file for the network. A count beyond its table -> code 9.
std::string DesignFileText(const Network& net);

// Writes DesignFileText to the path, replacing a file of that name. The old file is
// replaced only once the new one is complete: any failure (code 9, a bad name, no
// permission, a full disk) leaves it as it was and leaves no new file behind. The
// failure is thrown with its run-time code (missing directory 76, permission 70,
// disk full 61, bad name 64, ...).
void SaveDesignFile(const std::string& path, const Network& net);

// Every value a full network writes, at the most: the counts, every loop with all
// its entries, every pipe record, every node and the head of node 1.
constexpr std::size_t MaxDesignValues =
    3 + MaxLoops * (1 + MaxPipesPerLoop) + MaxPipes * 8 + MaxNodes * 2 + 1;
// The largest design file read: room for every value and every line of a full
// trailer (an ID for each item) with separators of any width an editor could
// leave (the program writes at most 16 bytes a value, 48 a trailer line).
constexpr std::size_t MaxDesignFileBytes = 64 * (MaxDesignValues + 1 + MaxNodes + MaxPipes + 3);

// Reads a design file into the network: UnitSystem ("Metric" when the first line,
// after a UTF-8 byte-order mark, starts with an M of either case, else "English"), the counts, the
// loops 1..L, the pipe values and coordinates 1..P, elevation and inflow of nodes 1..N and the
// pressure head of node 1, then the trailer's settings and IDs (design_trailer.hpp;
// their defaults when there is none); everything else keeps its value. Numbers are separated by
// runs of blanks, commas and line ends (CR LF or LF). A missing value, a token that is not a
// number, a value beyond its field's range, or a count that is negative or beyond its
// table fails with a RunTimeError and leaves the network exactly as it was.
// The unit labels and constants are left to ApplyUnitSystem.
void ReadDesignFile(std::string_view bytes, Network& net);

// ReadDesignFile of the file at the path; a file that cannot be read fails with its
// run-time code (not found 53, permission 70, ...), one larger than
// MaxDesignFileBytes with 57 before it is read; the network unchanged.
void LoadDesignFile(const std::string& path, Network& net);

}  // namespace pna
