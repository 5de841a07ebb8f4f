/*
 * Runs the two single-pipe calculators, which take nothing from the network but its units. Both go
 * the same way: AskPipe fills three known values and one of flow or head loss, the defaults are
 * applied, the missing value is calculated, and the sheet is printed. A cancelled form ends the
 * command before anything is calculated.
 */
#include "calculate/routines_commands.hpp"

#include <string>

#include "calculate/pipe_calculation.hpp"
#include "hydraulics/pipe_calculators.hpp"
#include "hydraulics/working_units.hpp"
#include "ui/choose_units.hpp"
#include "ui/dialogs.hpp"
#include "ui/form_values.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

enum class Asked { Flow, HeadLoss };

// The four fields of a calculator's form, all starting empty; the third asks
// for the flow or the head loss. False when the user cancelled (the main screen
// is then repainted).
bool AskPipe(App& app, const std::string& title, const std::string& diameterWord, Asked third,
             PipeCalculation& pipe) {
    // The labels below name the units, so a unit system must be chosen before the form is built.
    if (app.net.units.UnitSystem.empty()) ChooseUnits(app);
    const UnitState& units = app.net.units;
    FormRecord form;
    form.title = title;
    form.fieldCount = 4;
    form.labels[1] = "Pipe length in " + units.lengthUnitLabel;
    form.labels[2] = "Pipe " + diameterWord + " in " + units.diameterUnitLabel;
    form.labels[3] = third == Asked::Flow ? "Pipe flow in " + units.flowUnitLabel
                                          : "Pipe headloss in " + units.lengthUnitLabel;
    form.labels[4] = "Hazen Williams C Factor       ";
    if (RunForm(app, form) == FormResult::Cancelled) {
        RedrawMainScreen(app);
        return false;
    }
    // The slots are read in the order of the labels, from 1. The third goes to the flow or to the
    // head loss, and the other of the two is left for the caller to calculate.
    pipe.length = SingleFromSlot(form.values[1]);
    pipe.diameter = SingleFromSlot(form.values[2]);
    (third == Asked::Flow ? pipe.flow : pipe.headLoss) = SingleFromSlot(form.values[3]);
    pipe.hwC = SingleFromSlot(form.values[4]);
    return true;
}

}  // namespace

void HeadlossCalculate(App& app) {
    PipeCalculation pipe;
    if (!AskPipe(app, "          Input Information for Headloss Calculation ", "Diameter",
                 Asked::Flow, pipe))
        return;
    // The defaults replace the whole record before the calculation, so the sheet shows the values
    // the result was really made with.
    pipe = HeadlossDefaults(pipe);
    // Only the head loss is taken from the result; the other values on the sheet stay those of the
    // record.
    pipe.headLoss = CalculateHeadloss(pipe, IsMetric(app.net.units)).headLoss;
    PrintPipeCalculation(app, pipe);
}

void FlowRateCalculate(App& app) {
    PipeCalculation pipe;
    if (!AskPipe(app, "          Input Information for Flow Rate Calculation ", "diameter",
                 Asked::HeadLoss, pipe))
        return;
    pipe = FlowRateDefaults(pipe);
    pipe.flow = CalculateFlowRate(pipe, IsMetric(app.net.units));
    PrintPipeCalculation(app, pipe);
}

}  // namespace pna
