/*
 * Leads the user through entering a network, from the units and the help to the loop, pipe and
 * node forms, then hints at what to do next.
 */
#include "shell/start_new_design.hpp"

#include "calculate/clear_data.hpp"
#include "forms/all_item_forms.hpp"
#include "forms/initial_information_form.hpp"
#include "ui/choose_units.hpp"
#include "ui/online_help.hpp"

namespace pna {

namespace {

// Answers count the buttons from 1 in label order: OK is 1, Help is 2.
constexpr int kHelpButton = 2;

void ShowWhatComesNext(App& app) {
    const int answer =
        app.tk.ShowAlert({"Now use <Calculate>, <Hardy Cross> to perform|"
                          "calculations. Then use <output> and choose|"
                          "<screen> to see your  results. To save this|"
                          "data use <File>, <Save Design>.",
                          kTallMessageFrame,
                          {"OK", " Help"}});
    if (answer == kHelpButton) ShowHelp(app);
}

}  // namespace

void StartNewDesign(App& app) {
    ChooseUnits(app);
    ShowHelp(app);
    ClearNetwork(app);
    InitialInformationForm(app);
    AllLoopForms(app);
    AllPipeForms(app);
    AllNodeForms(app);
    const Network& net = app.net;
    // Shown only when there is at least one of each: 2 loops and 5 pipes with 0 nodes end without
    // the hint.
    if (net.loopCount != 0 && net.pipeCount != 0 && net.nodeCount != 0) ShowWhatComesNext(app);
}

}  // namespace pna
