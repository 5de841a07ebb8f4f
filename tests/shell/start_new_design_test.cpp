// Start New Design and the Input commands through the real command loop.

#include "forms/forms_fixture.hpp"
#include "shell/command_loop.hpp"

namespace pna {
namespace {

class InputCommandsTest : public FormsTest {
  protected:
    void Run() {
        // The exit key goes in last, behind whatever the test has queued, so CommandLoop returns
        // instead of waiting on an empty script. Keys must therefore be queued before Run; a key
        // too many or too few in a test shifts the meaning of those after it.
        term.Key(KeyCtrlX);
        StartUp(app);
        CommandLoop(app);
    }
};

// The four blank fields leave the pipe, node and loop counts at zero, so the command has no item
// to ask about and ends after the initial form.
TEST_F(InputCommandsTest, StartNewDesignWithTheCountsLeftAtZeroOpensNoItemForm) {
    app.net.loops[1].entryCount = 3;  // cleared on the way
    term.Key(KeyEnter);               // the about box
    term.Key(AltKey('i')).Key('s');   // Input > Start New Design
    term.Key(KeyEnter);               // English
    term.Key(KeyEsc);                 // the help list
    TypeFields({"Ann", "Pond", "", "", "", ""});
    Run();
    EXPECT_TRUE(term.Empty());
    // FirstWaitShowing gives the index of the first key wait whose screen held the text, or -1, so
    // comparing two indices compares the order in which the screens appeared.
    const int units = FirstWaitShowing("What units do you wish to use?");
    const int help = FirstWaitShowing("Select Help Topic");
    const int initial = FirstWaitShowing("Input Initial Information");
    // Checked first because a units form that never appeared would be -1, and the comparison after
    // it would then pass for the wrong reason.
    ASSERT_GE(units, 0);
    EXPECT_GT(help, units);
    EXPECT_GT(initial, help);
    // The stale entry count set on loop 1 does not count as data here: with no pipes the warning
    // stays away, yet the count is still cleared.
    EXPECT_EQ(FirstWaitShowing("WARNING"), -1);  // nothing to erase
    for (const char* form : {"How Many Pipes", "Enter Pipes Loop Number", "Input Flow Information",
                             "Input Information for Node", "Now use <Calculate>"}) {
        EXPECT_EQ(FirstWaitShowing(form), -1) << form;
    }
    EXPECT_EQ(app.net.units.UnitSystem, "English");
    // The name comes back padded with blanks, not as typed.
    EXPECT_EQ(app.net.engineerName, "Ann      ");
    EXPECT_EQ(app.net.loops[1].entryCount, 0);
}

TEST_F(InputCommandsTest, StartNewDesignRunsEveryFormInOrderAndEndsWithTheHelpOffer) {
    app.net.pipeCount = 1;  // old data: the warning comes first
    app.net.pipes[1].hwC = 90;
    term.Key(KeyEnter);
    term.Key(AltKey('i')).Key('s');
    term.Key(KeyTab).Key(KeyEnter);  // Metric
    term.Key(KeyEsc);                // the help list
    term.Key(KeyEnter);              // "Continue" the warning
    // The third to fifth fields are the counts of pipes, nodes and loops, here 3, 3 and 1, and
    // they decide how many forms follow. The last one, 80, ends up as the pressure head of node 1.
    TypeFields({"Ann", "Loop one", "3", "3", "1", "80"});
    term.Keys("3").Key(KeyEnter);  // loop 1 has 3 pipes
    // One field for each of the 3 pipes announced above. The minus sign is part of the entry and
    // is stored with it, as -3.
    TypeFields({"1", "2", "-3"});
    // From node, to node, length, diameter, assumed flow and C, for pipe 1.
    TypeFields({"1", "2", "100", "30", ".1", "120"});
    // Esc gives up this one form, not the command: the next fields typed belong to pipe 3.
    term.Key(KeyEsc);  // pipe 2 cancelled
    TypeFields({"1", "3", "100", "30", "-.05", "120"});
    TypeFields({"10", ".15", "0", "0"});
    term.Key(KeyEsc);  // node 2 cancelled
    TypeFields({"12", "-.15", "100", "0"});
    term.Key(KeyTab).Key(KeyEnter);  // " Help" in the closing alert
    term.Key(KeyEsc);                // the help list
    Run();
    EXPECT_TRUE(term.Empty());

    const char* steps[] = {"What units do you wish to use?",
                           "Select Help Topic",
                           "WARNING !!!!  All current data will be ERASED.",
                           "Input Initial Information",
                           "How Many Pipes in Loop # 1",
                           "Enter Pipes Loop Number  1",
                           "Input Flow Information for Pipe 1",
                           "Input Flow Information for Pipe 2",
                           "Input Flow Information for Pipe 3",
                           "Input Information for Node 1",
                           "Input Information for Node 2",
                           "Input Information for Node 3",
                           "Now use <Calculate>, <Hardy Cross> to perform"};
    // Starting at -1 makes the first step pass at any wait from 0 on, while a step that never
    // showed returns -1 and fails. The strict comparison also demands a wait of its own for each
    // step.
    int previous = -1;
    for (const char* step : steps) {
        const int shown = FirstWaitShowing(step);
        EXPECT_GT(shown, previous) << step;
        previous = shown;
    }
    const int closing = previous;
    EXPECT_TRUE(ScreenShows(term.screensAtWait.at(closing), "data use <File>, <Save Design>."));
    EXPECT_TRUE(ScreenShows(term.screensAtWait.at(closing), "<  Help >"));
    // The alert waits at closing for Tab and at closing + 1 for Enter, so the help list is first
    // seen at closing + 2.
    EXPECT_TRUE(ScreenShows(term.screensAtWait.at(closing + 2), "Select Help Topic"));
    EXPECT_EQ(FirstWaitShowing("Go around the loop"), -1);  // no reminder in a new design
    // The first form to ask for a length already does so in metres, which shows that the units
    // chosen at the start reach the forms of the same command.
    EXPECT_TRUE(ScreenShows(term.screensAtWait.at(FirstWaitShowing("Pipe length in Mtrs")),
                            "Input Flow Information for Pipe 1"));

    const Network& net = app.net;
    EXPECT_EQ(net.units.UnitSystem, "Metric");
    EXPECT_EQ(net.nodes[1].pressureHead, 80);
    EXPECT_EQ(net.loops[1].entryCount, 3);
    EXPECT_EQ(net.loops[1].entries[3], -3);
    EXPECT_EQ(net.pipes[1].assumedFlow, 0.1f);
    EXPECT_EQ(net.pipes[2].hwC, 0);  // cleared, then its form cancelled
    EXPECT_EQ(net.pipes[3].toNode, 3);
    EXPECT_EQ(net.nodes[1].inflow, 0.15f);
    EXPECT_EQ(net.nodes[3].x, 100);
}

// The count is accepted as typed, and the failure comes later, when the command moves on from pipe
// 200 to pipe 201.
TEST_F(InputCommandsTest, APipeCountOf250StopsAtPipe201WithPipes1To200Kept) {
    term.Key(KeyEnter);
    term.Key(AltKey('i')).Key('i');  // Input > Initial Information
    TypeFields({"", "", "250", "", "", ""});
    term.Key(AltKey('i')).Key('c');  // Input > C. Pipe Information (all)
    TypeFields({"5", "", "", "", "", ""});
    // These 198 cancels use up the forms of pipes 2 to 199, so that the next fields land in the
    // form of pipe 200.
    for (int pipe = 2; pipe <= 199; ++pipe)
        term.Key(KeyEsc);
    TypeFields({"", "", "", "8", "", ""});
    term.Key(KeyEnter);  // the error report
    Run();
    EXPECT_TRUE(term.Empty());
    // The failure does not roll anything back: the count stays at 250, and the pipes entered
    // before it keep their values.
    EXPECT_EQ(app.net.pipeCount, 250);
    const int last = FirstWaitShowing("Input Flow Information for Pipe 200");
    const int error = FirstWaitShowing("A code  9 error occurred");
    ASSERT_GT(last, 0);
    EXPECT_GT(error, last);
    EXPECT_EQ(FirstWaitShowing("Input Flow Information for Pipe 201"), -1);
    EXPECT_EQ(app.net.pipes[1].fromNode, 5);
    EXPECT_EQ(app.net.pipes[200].diameter, 8);
    EXPECT_TRUE(app.menus.Enabled());
    // The main screen is back under the bar after the report.
    EXPECT_TRUE(ScreenShows(term.screensAtWait.back(), " Utilities  Input"));
}

TEST_F(InputCommandsTest, EachInputItemOpensItsCommand) {
    // One of each, so that the loop, pipe and node commands have an item to open.
    app.net.loopCount = 1;
    app.net.pipeCount = 1;
    app.net.nodeCount = 1;
    term.Key(KeyEnter);
    // Each of these lines opens the Input menu, picks an item by its letter and closes what it
    // opened, so the next Alt key finds the main screen again.
    term.Key(AltKey('i')).Key('a').Key(KeyEnter).Key(KeyEsc).Key(KeyEsc);
    term.Key(AltKey('i')).Key('b').Key(KeyEnter).Key(KeyEnter).Key(KeyEsc).Key(KeyEsc);
    term.Key(AltKey('i')).Key('d').Key(KeyEnter).Key(KeyEsc);
    term.Key(AltKey('i')).Key('e').Key(KeyEsc);
    term.Key(AltKey('i')).Key('f').Key(KeyEnter).Key(KeyEsc);
    Run();
    EXPECT_TRUE(term.Empty());
    const char* shown[] = {"How Many Pipes in Loop # 1",   "Enter Loop to Edit",
                           "Enter Pipe to Edit",           "Input Flow Information for Pipe 1",
                           "Input Information for Node 1", "Enter Node to Edit"};
    // This asks whether each form appeared at all; the order is left unchecked.
    for (const char* text : shown)
        EXPECT_GE(FirstWaitShowing(text), 0) << text;
    EXPECT_TRUE(app.menus.Enabled());
}

}  // namespace
}  // namespace pna
