/*
 * Builds one small network in memory and gives the exact bytes a save of it must produce. Tests
 * compare the two directly and append trailers to the text, so a value changed in ExampleNetwork
 * has to be changed in ExampleDesignFile too. The network sets no IDs or limits, and its text ends
 * with the layout.
 */
#pragma once
// A small English network of one loop (pipes 1, -2, 3, 4), four nodes and four pipes,
// and its design file as the program writes it.

#include <string>

#include "model/network.hpp"

namespace pna {

inline Network ExampleNetwork() {
    Network net;
    net.units.UnitSystem = "English";
    net.loopCount = 1;
    net.nodeCount = 4;
    net.pipeCount = 4;
    Loop& loop = net.loops[1];
    loop.entryCount = 4;
    loop.entries[1] = 1;
    loop.entries[2] = -2;
    loop.entries[3] = 3;
    loop.entries[4] = 4;
    // The initializers must follow the order in which Pipe declares its fields, hwC before
    // assumedFlow. The file has them the other way round: pipe 1 reads 1000, 12, 2.5, 100.
    const Pipe pipes[] = {{.fromNode = 1,
                           .toNode = 2,
                           .length = 1000,
                           .diameter = 12,
                           .hwC = 100,
                           .assumedFlow = 2.5f},
                          {.fromNode = 3,
                           .toNode = 2,
                           .length = 1000,
                           .diameter = 8,
                           .hwC = 100,
                           .assumedFlow = 1.5f},
                          {.fromNode = 3,
                           .toNode = 4,
                           .length = 1200.5f,
                           .diameter = 8,
                           .hwC = 120,
                           .assumedFlow = .25f},
                          {.fromNode = 1,
                           .toNode = 4,
                           .length = 0,
                           .diameter = 10,
                           .hwC = 130,
                           .assumedFlow = -1.25f}};
    const float coordinates[][2] = {{0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}};
    const float elevationInflow[][2] = {{100, 5}, {95.5f, -1}, {90, -1.5f}, {92.25f, -2.5f}};
    for (int j = 1; j <= 4; ++j) {
        // The network's tables count from 1, these arrays from 0.
        net.pipes[j] = pipes[j - 1];
        net.nodes[j].x = coordinates[j - 1][0];
        net.nodes[j].y = coordinates[j - 1][1];
        net.nodes[j].elevation = elevationInflow[j - 1][0];
        net.nodes[j].inflow = elevationInflow[j - 1][1];
    }
    net.nodes[1].pressureHead = 150;
    return net;
}

// A blank stands where a minus would, and one blank follows each number. The x and y of node j
// close the values of pipe j, so pipe 3 ends with 1000 and 0.
inline std::string ExampleDesignFile() {
    return "English\r\n"
           " 1 \r\n 4 \r\n 4 \r\n"                // loops, nodes, pipes
           " 4 \r\n 1 \r\n-2 \r\n 3 \r\n 4 \r\n"  // the loop
           " 1 \r\n 2 \r\n 1000 \r\n 12 \r\n 2.5 \r\n 100 \r\n 0 \r\n 1000 \r\n"
           " 3 \r\n 2 \r\n 1000 \r\n 8 \r\n 1.5 \r\n 100 \r\n 1000 \r\n 1000 \r\n"
           " 3 \r\n 4 \r\n 1200.5 \r\n 8 \r\n .25 \r\n 120 \r\n 1000 \r\n 0 \r\n"
           " 1 \r\n 4 \r\n 0 \r\n 10 \r\n-1.25 \r\n 130 \r\n 0 \r\n 0 \r\n"
           " 100 \r\n 5 \r\n 95.5 \r\n-1 \r\n 90 \r\n-1.5 \r\n 92.25 \r\n-2.5 \r\n"
           " 150 \r\n";
}

}  // namespace pna
