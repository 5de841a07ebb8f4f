/*
 * Writes the values of one pipe as a short sheet to the destination the user picks. The numbers
 * are printed as they come, beside the labels of the network's units, so the caller has to supply
 * them in those units. The sheet is held until a key is pressed and the channel is closed after
 * it.
 */
#include "calculate/pipe_calculation.hpp"

#include <string_view>

#include "format/format_by_template.hpp"
#include "output/destination.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

constexpr const char* kDashLine = "---------------------------------------------------------";

// The value fills the # field of the template, whose closing blank parts it from the unit; a value
// without a unit, such as C, passes an empty one.
void Line(ReportChannel& out, std::string_view templ, float value, std::string_view unit) {
    out.Text(FormatByTemplate(templ, {value}));
    out.Text(unit);
    out.EndLine();
}

void WriteSheet(ReportChannel& out, const UnitState& units, const PipeCalculation& pipe) {
    out.Text("             Headloss Calculation");  // the title of both calculators
    out.EndLine();
    out.Text(kDashLine);
    out.EndLine();
    Line(out, "       Length of Pipe   : #####.# ", pipe.length, units.lengthUnitLabel);
    Line(out, "       Diameter of Pipe :  ####.## ", pipe.diameter, units.diameterUnitLabel);
    Line(out, "       Flow in Pipe     :   ###.### ", pipe.flow, units.flowUnitLabel);
    Line(out, "       Hazen Williams C :  ####.#", pipe.hwC, "");
    Line(out, "       Headloss         :   ###.####### ", pipe.headLoss, units.lengthUnitLabel);
    out.Text(kDashLine);
    out.EndLine();
}

}  // namespace

void PrintPipeCalculation(App& app, const PipeCalculation& pipe) {
    const int destination = ChooseDestination(app);
    if (destination != DestinationNone) {
        ReportChannel& out = app.report;
        out.ClearScreen();
        WriteSheet(out, app.net.units, pipe);
        out.WaitKey();
        // The form feed is for paper only and has to go out before Close ends the sheet.
        if (destination == DestinationPrinter) out.FormFeedLine();
        out.Close();
    }
    RedrawMainScreen(app);
}

}  // namespace pna
