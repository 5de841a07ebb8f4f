#pragma once
// The dialog test App with readers for the data-entry form on screen and a
// typist that fills its fields.

#include <string>
#include <vector>

#include "ui/dialog_fixture.hpp"

namespace pna {

class FormsTest : public DialogTest {
  protected:
    // RunForm's window 1 starts at screen row 8, column 5.
    static std::string Title(const CellScreen& s) { return Trimmed(Text(s, 8, 9, 55)); }
    static std::string Label(const CellScreen& s, int field) { return Text(s, field + 9, 9, 30); }
    static std::string Field(const CellScreen& s, int field) {
        return Trimmed(Text(s, field + 9, 49, 14));
    }
    // The text in AskText's field, which starts at screen row 11, column 24.
    static std::string QuestionText(const CellScreen& s) { return Trimmed(Text(s, 11, 24, 30)); }
    // An entry of a page of ChooseFromPages, whose window starts at screen row
    // 4, column 15.
    static std::string PageEntry(const CellScreen& s, int entry) {
        return Trimmed(Text(s, entry + 5, 18, 20));
    }
    // The button row of a form of that many fields shows "Continue".
    static bool FormOfFields(const CellScreen& s, int fieldCount) {
        return Text(s, fieldCount + 11, 14, 12) == "< Continue >";
    }
    static std::string Padded(std::string text, size_t length) {
        text.resize(length, ' ');
        return text;
    }

    // Replaces the text of each field in turn, then accepts with "Continue".
    void TypeFields(const std::vector<std::string>& texts) {
        for (const std::string& text : texts)
            term.Key(KeyHome).Key(KeyCtrlEnd).Keys(text).Key(KeyEnter);
        if (texts.empty()) term.Key(KeyTab);
        term.Key(KeyEnter);
    }

    // The main screen is back: the menu bar and the dots.
    bool MainScreenShown() {
        const CellScreen& s = app.tk.screen();
        return s.RowText(1).substr(0, 10) == " Utilities" && s.At(2, 2).ch == 250 &&
               s.At(12, 42).ch == 250 && s.At(13, 42).ch == ' ';
    }

    void UseEnglishUnits() {
        UnitState& units = app.net.units;
        units.UnitSystem = "English";
        units.lengthUnitLabel = "Feet";
        units.flowUnitLabel = "cfs";
        units.diameterUnitLabel = "in";
    }
};

}  // namespace pna
