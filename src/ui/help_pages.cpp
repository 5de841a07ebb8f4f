/*
 * Holds the help texts as static arrays of lines and hands them out by page name. HelpPageText
 * picks a page's rows and lines from one table, and JoinedPage runs the lines together into a
 * single string in which "|" ends a row. The name is the table's index, so the enum and the table
 * must keep the same order. The pages refer to literals and arrays that last as long as the
 * program, so a page may be kept by reference, while the joined text is a new string.
 */
#include "ui/help_pages.hpp"

namespace pna {

namespace {

// Ten lines stand in the 13 rows from 9 to 21. When lines are added, check the row numbers in
// kPages as well.
constexpr std::string_view kUsingPna[] = {
    "USING PNA|",
    "This is a program which performs Hardy Cross Calculations for|",
    "water distribution networks with the Hazen-Williams formula.|",
    "Many parameters are optional: lengths, assumed flows and elevations|",
    "may be left empty, and the program works them out or takes 0.|",
    "Before you start, lay the network out on paper and number every|",
    "pipe, every node and every loop, each count starting at 1; make|",
    "node 1 the node whose pressure head you know.|",
    "Then give every pipe an assumed direction of flow and draw it as an|",
    "arrow: the signs of your loop and pipe data follow these arrows.",
};

// An element that holds just "|" is a blank row. The line ending in "initial" has 70 characters,
// one less than the 71 columns from 5 to 75, so there is almost no room to lengthen it.
constexpr std::string_view kStartingYourProject[] = {
    "STARTING YOUR PROJECT|",
    "The first step in using the computer program is to specify the initial|",
    "information: engineer and project names, the numbers of pipes,|",
    "nodes and loops, and the pressure head at node 1. Node 1 must be|",
    "the node of known pressure head; every other head is found from it.|",
    "|",
    "ENTERING LOOP INFORMATION|",
    "Every loop must have at least three pipes. List the pipes of a loop|",
    "going around it in a clockwise direction, starting at any pipe.|",
    "Enter a pipe as a positive number when its assumed flow runs|",
    "clockwise around the loop, and as a negative number when it runs|",
    "counterclockwise. A pipe between two loops is listed in both:|",
    "positive in one of them and negative in the other.|",
    "|",
    "Example: pipes 1, 2 and 3 around a loop, pipe 2 against the clock,|",
    "are entered as 1 , -2 , 3 .",
};

// The last line announces kPipesPage2, so it only makes sense when that page is shown next. The
// menu names in angle brackets are plain text and do not follow a change in the menu bar.
constexpr std::string_view kPipesPage1[] = {
    "ENTERING PIPE INFORMATION (page 1)|",
    "You will be required to enter certain information for each pipe|",
    "of the network:|",
    "|",
    "Initial (Inlet) Node: the source node, where the assumed flow|",
    "enters the pipe. Final (Outlet) Node: the destination node.|",
    "Diameter: required, in inches (English) or centimetres (Metric).|",
    "Hazen Williams C Factor: required; about 100 for old cast iron.|",
    "|",
    "Assumed flow: optional. Leave it empty and use <Calculate>,|",
    "<Assumed Flows> to make a consistent set of starting flows.|",
    "Length: optional when both nodes have X,Y coordinates, because the|",
    "program then takes the distance between the nodes (replacing any|",
    "length entered). Without coordinates the length is required.|",
    "|",
    "The next page shows which node is initial and which is final.",
};

// The four lines of the two drawings are padded with blanks to 40 characters each. Equal lengths
// keep the node numbers lined up even if every line is placed by its own length, so keep the
// trailing blanks.
constexpr std::string_view kPipesPage2[] = {
    "ENTERING PIPE INFORMATION (page 2)|",
    "For simplicity in entering pipe information always assume|",
    "that the water flows from the initial node to the final node.|",
    "|",
    "  (7) >>>>>>>>>> Pipe 3 >>>>>>>>>> (8)  |",
    "   Initial Node = 7   Final Node = 8    |",
    "|",
    "  (7) <<<<<<<<<< Pipe 3 <<<<<<<<<< (8)  |",
    "   Initial Node = 8   Final Node = 7    |",
    "|",
    "A negative calculated flow means the water runs against the arrows.",
};

// By the sign rule given here, a supply of 100 with demands of -60 and -40 adds up to zero.
constexpr std::string_view kNodes[] = {
    "ENTERING NODE INFORMATION|",
    "The input node information is basically the X-Y-Z coordinates|",
    "of each node and the flow entering or leaving it there.|",
    "|",
    "Elevation (Z): optional; an empty field means 0. The node data|",
    "report gives each node's pressure head and its total head.|",
    "X and Y coordinates: needed for the network plot and for every|",
    "pipe entered without a length; use the same unit as the lengths.|",
    "|",
    "Flow into node: positive for water entering the network at the|",
    "node (a supply), negative for water leaving it (a demand). The|",
    "flows of all nodes should add up to zero. <Assumed Flows> needs|",
    "them: it carries each node's flow through the network to the|",
    "nodes where the water leaves.",
};

// The 17 lines fill all but two of the 19 rows from 5 to 23, so a longer explanation needs a line
// shortened elsewhere.
constexpr std::string_view kCalculation[] = {
    "CALCULATION ROUTINES|",
    "The calculation routines allow the user the flexibility to|",
    "check the data, make starting flows and balance the network.|",
    "|",
    "Inconsistency: run it first. It checks the node flows, the loops|",
    "and the pipes, and offers to repair what it can on the spot.|",
    "|",
    "Assumed Flows: sends each node's inflow through the network on|",
    "a random walk to build a consistent set of assumed flows. Each run|",
    "gives different assumptions; Hardy Cross balances any of them.|",
    "|",
    "Hardy Cross: corrects the loop flows until they balance, then finds|",
    "the head loss of every pipe and the head at every node. Step Hardy|",
    "Cross does the same and waits for a key after every pass.|",
    "|",
    "Clear Data: erases the pipe, loop and node data after a warning;|",
    "the counts, the names and the node coordinates stay.",
};

// The limit of 8 pipes is only text here; nothing ties it to the drawing code, so a change there
// has to be repeated by hand.
constexpr std::string_view kOutput[] = {
    "OUTPUT ROUTINES|",
    "The first four ouptput routines; Flow Data, Node Data, Balance|",
    "of Flow and Assumptions, are text reports: the flow and head loss|",
    "of every pipe, the heads at every node, the flow balance of each|",
    "node, and the input data the analysis started from.|",
    "Graphic Loop draws one loop on the screen with its flows and flow|",
    "arrows; a loop of at most 8 pipes can be drawn.|",
    "Hydraulic Network plots the whole network from the node coordinates|",
    "with contour lines of the hydraulic grade.|",
    "Reports go to the screen, the printer, a new file, or the end of|",
    "the last file (append).",
};

// Going clockwise the nodes are 1, 2, 3, 4. Pipe 2 runs from 3 to 2, against that order, hence -2,
// while the other three follow it. \xB3 is the vertical bar of code page 437, one byte wide, so
// the drawing's lines stay 25 characters long. Keep a blank after it: a hex digit there would be
// read as part of the escape.
constexpr std::string_view kOneLoopExample[] = {
    "EXAMPLE LOOP|",
    "The Following Loop Will Have the Following Input Information:||",
    " (1)------- 1 ------>(2) |",
    "  ^                   ^  |",
    "  \xB3                   \xB3  |",
    "  4      Loop 1       2  |",
    "  \xB3                   \xB3  |",
    "  \xB3                   \xB3  |",
    " (4)<------ 3 -------(3) |",
    "|",
    "Loop 1 -  Pipes In Loop: 1 , -2 , 3 , 4|",
    "|",
    "Pipe           1   2   3   4|",
    "Source Node    1   3   3   4|",
    "Destination    2   2   4   1|",
    "Pipe 2 runs against the clock, so the loop lists it as -2.",
};

// Pipe 4 runs from 2 to 5. Loop 1 goes 1, 2, 5, 4 and passes it forwards; loop 2 goes 2, 3, 6, 5
// and passes it backwards. The drawing, the lists and the node table state the same network, so
// change them together. The "||" adds a blank row, which makes 18 rows from 17 elements.
constexpr std::string_view kTwoLoopExample[] = {
    "EXAMPLE LOOP|",
    "The Following Loops Will Have the Following Input Information:||",
    " (1)---- 3 --->(2)<--- 6 ----(3) |",
    "  \xB3             \xB3             \xB3  |",
    "  2   Loop 1    4   Loop 2    7  |",
    "  v             v             v  |",
    " (4)<--- 1 ----(5)<--- 5 ----(6) |",
    "|",
    "Loop 1 -  Pipes In Loop: 1 , -2 , 3 , 4|",
    "Loop 2 -  Pipes In Loop: 5 , -4 , -6 , 7|",
    "|",
    "Pipe           1   2   3   4   5   6   7|",
    "Source Node    5   1   1   2   6   3   3|",
    "Destination    4   4   2   5   5   2   6|",
    "|",
    "Pipe 4 lies in both loops: clockwise in loop 1, so +4 there,|",
    "and counterclockwise in loop 2, so -4 there.",
};

// Both row numbers are inclusive: 5 to 23 gives 19 rows. PageA is kUsingPna and PageI is
// kTwoLoopExample.
constexpr HelpPage kPages[] = {
    {9, 21, kUsingPna},       {5, 22, kStartingYourProject},
    {5, 23, kPipesPage1},     {5, 23, kPipesPage2},
    {5, 23, kNodes},          {5, 23, kCalculation},
    {5, 23, kOutput},         {3, 22, kOneLoopExample},
    {3, 22, kTwoLoopExample},
};

}  // namespace

// The index is not checked, so the name must be one of the nine enumerators.
const HelpPage& HelpPageText(HelpPageName name) {
    return kPages[name];
}

std::string JoinedPage(const HelpPage& page) {
    std::string text;
    // No separator is added, because each line brings its own "|". The last line has none, so the
    // text does not end with an empty row.
    for (std::string_view line : page.lines)
        text += line;
    return text;
}

}  // namespace pna
