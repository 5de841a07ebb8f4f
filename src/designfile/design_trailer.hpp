#pragma once
// The one optional block after everything else a design file holds: what later
// versions keep with a design (the pipe-length setting, the items' IDs, the
// design limits that are set), as keyed
// lines between a marker with the trailer's version and an end line:
//
//   PNA TRAILER 1
//   lengths as-entered
//   node-id 1 R1
//   pipe-id 3 P-3
//   min-pressure-head 20
//   max-velocity 2.5
//   END TRAILER
//
// A design with none of it has no trailer, so its file is what earlier versions
// wrote; a file without one reads as the settings' defaults.

#include <string>
#include <string_view>

#include "model/network.hpp"

namespace pna {

// The trailer's lines for the network (CR LF ends), or nothing when every setting
// is its default and no item has an ID.
std::string DesignTrailerText(const Network& net);

// Reads what follows the last value of the layout into the network: the trailer's
// settings and IDs, or the defaults when the text does not start with the trailer's
// marker (earlier versions ignored anything there). A newer version, an unknown key,
// a bad value or a missing end line fails with a RunTimeError.
void ReadDesignTrailer(std::string_view rest, Network& net);

}  // namespace pna
