/*
 * Edits the three design limits of the network as text fields. Slot turns each limit into text,
 * RunForm lets the user change it, and LimitFromSlot reads it back, with an empty slot standing
 * for no limit both ways.
 */
#include "ui/design_limits_form.hpp"

#include <optional>
#include <string>

#include "ui/dialogs.hpp"
#include "ui/form_values.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

// Leaves out the brackets when the unit has no name.
std::string Label(const char* name, const std::string& unit) {
    return unit.empty() ? name : std::string(name) + " (" + unit + ")";
}

std::string Slot(const std::optional<float>& limit) {
    if (!limit) return {};
    return *limit == 0 ? "0" : NumberSlot(*limit);  // an empty slot would read as no limit
}

// A blank field sets no limit.
std::optional<float> LimitFromSlot(const std::string& slot) {
    if (slot.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    return SingleFromSlot(slot);
}

}  // namespace

void DesignLimitsForm(App& app) {
    // A reference, so the assignment below changes the network itself.
    DesignLimits& limits = app.net.limits;
    const std::string& length = app.net.units.lengthUnitLabel;
    FormRecord form;
    form.title = "  Design Limits (a blank field sets no limit)";
    form.fieldCount = 3;
    form.labels[1] = Label("Minimum Pressure Head", length);
    form.labels[2] = Label("Maximum Pressure Head", length);
    form.labels[3] = Label("Maximum Velocity", VelocityUnitLabel(app.net.units));
    form.values[1] = Slot(limits.minPressureHead);
    form.values[2] = Slot(limits.maxPressureHead);
    form.values[3] = Slot(limits.maxVelocity);
    // The limits are replaced together and only on Continue; the slots count from 1, in the order
    // of the labels.
    if (RunForm(app, form) == FormResult::Continued) {
        limits = {LimitFromSlot(form.values[1]), LimitFromSlot(form.values[2]),
                  LimitFromSlot(form.values[3])};
    }
    RedrawMainScreen(app);
}

}  // namespace pna
