#pragma once
// Exchanging the numbers of two nodes throughout the network.

#include "model/network.hpp"

namespace pna {

// Exchanges elevation, inflow, coordinates and IDs of nodes a and b and renames them
// in every pipe's ends. Heads stay with the numbers; loops name pipes and stay.
// The caller makes sure a and b are node numbers.
void SwapNodeNumbers(Network& net, int a, int b);

}  // namespace pna
