/*
 * Shows the unit system in use, asks for another in an alert and hands the number of the pressed
 * button, 1 for English and 2 for Metric, to ChangeUnitSystem, whose result it returns.
 */
#include "ui/choose_units.hpp"

#include <string>

#include "model/units.hpp"

namespace pna {

bool ChooseUnits(App& app) {
    const std::string text = "Current Unit System: " + app.net.units.UnitSystem +
                             "|What units do you wish to use?|"
                             "English: LENGTH - ft : DIAMETER - in |"
                             "         TIME - sec  : FLOW - cfs    |"
                             "|"
                             "Metric : LENGTH - m  : DIAMETER - cm |"
                             "         TIME - sec  : FLOW - cms    |";
    const int choice = app.tk.ShowAlert({text, kTallMessageFrame, {"English", "Metric"}});
    return ChangeUnitSystem(app.net, choice);
}

}  // namespace pna
