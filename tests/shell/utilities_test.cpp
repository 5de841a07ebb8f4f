// The Utilities commands of the dialog layer reached through the menu, and a
// help file failure as the error report shows it.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.hpp"
#include "model/run_time_error.hpp"
#include "shell/command_loop.hpp"
#include "shell/run_time_error_report.hpp"
#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"
#include "ui/dialogs.hpp"

namespace pna {
namespace {

class UtilitiesTest : public ::testing::Test {
  protected:
    ScriptedTerminal terminal;
    TestApp app{terminal};
};

TEST_F(UtilitiesTest, ChooseUnitsAndOnlineHelpFromTheMenu) {
    terminal.Key(KeyEnter);                // the about box
    terminal.Key(AltKey('u')).Key('c');    // Utilities > Choose Units
    terminal.Key(KeyTab).Key(KeyEnter);    // "Metric"
    terminal.Key(AltKey('u')).Key('c');    // again: the system in force shows
    terminal.Key(KeyEsc);                  // left without a choice
    terminal.Key(AltKey('u')).Key('o');    // Utilities > Online Help Function
    terminal.Key(KeyEnter).Key(KeyEnter);  // "Using PNA", Continue: back to the list
    terminal.Key(KeyEsc);
    terminal.Key(KeyCtrlX);
    StartUp(app);
    CommandLoop(app);
    const int first = FirstWaitShowing(terminal, "Current Unit System: ");
    ASSERT_GE(first, 0);
    EXPECT_GT(FirstWaitShowing(terminal, "Current Unit System: Metric"), first);
    EXPECT_EQ(app.net.units.UnitSystem, "Metric");
    EXPECT_EQ(app.net.units.HeadCoefficient, 4.728f);
    const int list = FirstWaitShowing(terminal, "Select Help Topic");
    ASSERT_GT(list, first);
    const int page = FirstWaitShowing(terminal, "USING PNA", list);
    EXPECT_EQ(page, list + 1);
    EXPECT_EQ(FirstWaitShowing(terminal, "Select Help Topic", page), page + 1);
}

TEST_F(UtilitiesTest, AMissingHelpFileIsReportedAsCode53) {
    const std::filesystem::path nowhere =
        std::filesystem::temp_directory_path() / "pna-no-such-directory-for-help";
    app.startDirectory = nowhere.string();
    app.installDirectory = nowhere.string();
    terminal.Key(KeyEnter);                                      // the about box
    terminal.Key(KeyTab).Key(KeyTab).Key(KeyTab).Key(KeyEnter);  // the form's Help
    terminal.Key(KeyEnter);                                      // the error alert
    StartUp(app);
    FormRecord form;
    form.title = "Form";
    form.fieldCount = 1;
    form.labels[1] = "Value";
    // What the command loop does with a failure deep in a command.
    try {
        RunForm(app, form);
        ADD_FAILURE() << "the form ended without the help failing";
    } catch (const RunTimeError& failure) {
        ReportRunTimeError(app, failure.code());
    }
    const int report = FirstWaitShowing(terminal, "A code  53 error occurred");
    ASSERT_GE(report, 0);
    EXPECT_EQ(FirstWaitShowing(terminal, "Value", report), -1);  // the form is gone
}

}  // namespace
}  // namespace pna
