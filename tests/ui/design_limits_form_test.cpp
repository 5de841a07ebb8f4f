/*
 * Fills in the design limits form by script and checks which limits the network then holds. Enter
 * moves through the three fields to Continue, where one more Enter stores them; Esc leaves them as
 * they were. A limit may be unset, which is not the same as 0.
 */
#include "ui/design_limits_form.hpp"

#include <gtest/gtest.h>

#include "model/units.hpp"
#include "support/screen_text.hpp"
#include "ui/dialog_fixture.hpp"

namespace pna {
namespace {

class DesignLimitsFormTest : public DialogTest {
  protected:
    // The unit system supplies the labels, so Mtrs and m/s on the form depend on this.
    DesignLimitsFormTest() { SetUnitSystem(app.net, "Metric"); }
};

TEST_F(DesignLimitsFormTest, TypedLimitsAreSetAndABlankFieldSetsNone) {
    app.net.limits.maxPressureHead = 90.0f;
    // The maximum head's slot opens with its 90: a backspace over each digit clears it.
    term.Keys("14").Key(KeyEnter).Key(KeyBackspace).Key(KeyBackspace).Key(KeyEnter);
    term.Keys("2.5").Key(KeyEnter).Key(KeyEnter);
    DesignLimitsForm(app);
    // The cleared maximum is stored as no limit, not as 0.
    EXPECT_EQ(app.net.limits, (DesignLimits{14.0f, {}, 2.5f}));
    const CellScreen& form = Wait(0);
    EXPECT_GE(RowShowing(form, "Minimum Pressure Head (Mtrs)"), 0);
    EXPECT_GE(RowShowing(form, "Maximum Velocity (m/s)"), 0);
}

TEST_F(DesignLimitsFormTest, EscChangesNothingAndALimitOfZeroStaysSet) {
    // Zero is a real limit here and must pass through the form untouched.
    app.net.limits = {0.0f, {}, {}};
    term.Key(KeyEnter).Key(KeyEnter).Key(KeyEnter).Key(KeyEnter);  // Continue, nothing typed
    DesignLimitsForm(app);
    EXPECT_EQ(app.net.limits, (DesignLimits{0.0f, {}, {}}));
    term.Keys("7").Key(KeyEsc);
    DesignLimitsForm(app);
    EXPECT_EQ(app.net.limits, (DesignLimits{0.0f, {}, {}}));
}

}  // namespace
}  // namespace pna
