/*
 * Checks how the pipes of a loop are entered, from the question for their count to the list forms
 * that fill the entries. The keys are queued first, because LoopForm returns only when its last
 * form has ended; the recorded screens and the loop are looked at afterwards. The count is stored
 * as soon as the question is answered, and each list form stores its own part on Continue, so a
 * later cancel undoes neither. Lowering the count leaves the entries beyond it in the table.
 */
#include "forms/loop_form.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "forms/forms_fixture.hpp"

namespace pna {
namespace {

class LoopFormTest : public FormsTest {
  protected:
    LoopFormTest() { app.net.loopCount = 2; }
    Loop& loop1() { return app.net.loops[1]; }
    // Fills the loop from entry 1, as slot 0 is not used, and sets the count to match. Entries
    // past the list keep their values. The list must fit in the loop, since nothing here checks
    // its length.
    void StoreEntries(Loop& loop, std::initializer_list<float> entries) {
        loop.entryCount = static_cast<int16_t>(entries.size());
        int k = 0;
        for (float entry : entries)
            loop.entries[++k] = entry;
    }
    // Clears the offered default before typing, or the text would be added to it. This takes three
    // waits plus one for each character: "-2" takes five.
    void AnswerCount(const std::string& text) {
        term.Key(KeyHome).Key(KeyCtrlEnd).Keys(text).Key(KeyEnter);
    }
};

TEST_F(LoopFormTest, TheQuestionOffersTheStoredCountAndOkOpensItsEntries) {
    StoreEntries(loop1(), {1, -2, 3, 4});
    term.Key(KeyEnter).Key(KeyEsc);
    LoopForm(app, 1);
    const CellScreen& question = Wait(0);
    EXPECT_TRUE(ScreenShows(question, "How Many Pipes in Loop # 1"));
    // The default in the question has a blank before the number, while the fields of the list show
    // theirs without one.
    EXPECT_EQ(QuestionText(question), " 4");
    const CellScreen& form = Wait(1);
    EXPECT_EQ(Title(form), "Enter Pipes Loop Number  1");
    EXPECT_TRUE(FormOfFields(form, 4));
    const char* shown[] = {"1", "-2", "3", "4"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Label(form, i), Padded("Pipe Number in Loop", 30));
        EXPECT_EQ(Field(form, i), shown[i - 1]) << i;
    }
    EXPECT_EQ(loop1().entryCount, 4);
    EXPECT_TRUE(MainScreenShown());
}

// Entries left as they opened keep their stored floats whole, a typed one is read.
TEST_F(LoopFormTest, UntouchedEntriesKeepTheirFloatsBitForBit) {
    // The next float above 3 is about 3.0000002, which seven digits cannot tell from 3.
    const float nearlyThree = std::nextafter(3.0f, 4.0f);  // opens as "3"
    StoreEntries(loop1(), {1, -1.234567E+20f, nearlyThree});
    term.Key(KeyEnter);  // the count stays 3
    term.Key(KeyDown).Key(KeyHome).Key(KeyCtrlEnd).Keys("-0.0277778");
    term.Key(KeyTab).Key(KeyEnter);
    LoopForm(app, 1);
    EXPECT_EQ(Field(Wait(1), 2), "-1.234567E+20");
    EXPECT_EQ(std::bit_cast<uint32_t>(loop1().entries[1]), std::bit_cast<uint32_t>(1.0f));
    EXPECT_EQ(loop1().entries[2], -0.0277778f);
    // Reading the entry back from its text "3" would give exactly 3, one float lower than the
    // stored value.
    EXPECT_EQ(std::bit_cast<uint32_t>(loop1().entries[3]), std::bit_cast<uint32_t>(nearlyThree));
}

TEST_F(LoopFormTest, NoPipesYetOffersAnEmptyDefault) {
    term.Key(KeyEsc).Key(KeyEsc);
    LoopForm(app, 2);
    // A count of 0 is offered as an empty text, not as " 0".
    EXPECT_EQ(QuestionText(Wait(0)), "");
    EXPECT_TRUE(ScreenShows(Wait(0), "How Many Pipes in Loop # 2"));
}

TEST_F(LoopFormTest, EscInTheQuestionEmptiesTheLoopAndOpensAFormWithoutFields) {
    StoreEntries(loop1(), {5, 6, 7});
    // Esc here counts as an answer of 0: the stored count of 3 is replaced and the list form still
    // opens.
    term.Key(KeyEsc);                // the question
    term.Key(KeyTab).Key(KeyEnter);  // Continue on the empty form
    LoopForm(app, 1);
    EXPECT_TRUE(term.Empty());
    EXPECT_EQ(loop1().entryCount, 0);
    const CellScreen& form = Wait(1);
    EXPECT_EQ(Title(form), "Enter Pipes Loop Number  1");
    EXPECT_TRUE(FormOfFields(form, 0));
    EXPECT_EQ(loop1().entries[1], 5);  // entries beyond the count keep their values
}

TEST_F(LoopFormTest, EntriesAreStoredAsTypedAndTheCountStaysWhenTheListIsCancelled) {
    AnswerCount("3.5");  // rounds to the even 4
    TypeFields({"1", "-2", "3.7", "-0.3"});
    LoopForm(app, 1);
    EXPECT_EQ(loop1().entryCount, 4);
    EXPECT_EQ(loop1().entries[1], 1);
    EXPECT_EQ(loop1().entries[2], -2);
    // Entries keep their fraction, unlike the count and the node numbers of a pipe, which are
    // rounded.
    EXPECT_EQ(loop1().entries[3], 3.7f);
    EXPECT_EQ(loop1().entries[4], -0.3f);

    AnswerCount("2");
    term.Keys("9").Key(KeyEsc);
    LoopForm(app, 1);
    // The 2 was stored before the list opened, so Esc drops the typed 9 but not the new count.
    EXPECT_EQ(loop1().entryCount, 2);
    EXPECT_EQ(loop1().entries[1], 1);
    EXPECT_EQ(loop1().entries[4], -0.3f);
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(LoopFormTest, ALongLoopIsEnteredInFormsOfTenAndEachPartStandsAlone) {
    StoreEntries(loop1(), {1, 2});
    loop1().entries[12] = -7;  // beyond the old count: kept in the table
    AnswerCount("23");
    std::vector<std::string> first, third;
    for (int k = 1; k <= 10; ++k)
        first.push_back(std::to_string(100 + k));
    TypeFields(first);
    // The 99 goes into entry 11, the first of part 2. Esc ends this part alone, and part 3 opens
    // next.
    term.Keys("99").Key(KeyEsc);  // part 2 cancelled
    for (int k = 21; k <= 23; ++k)
        third.push_back(std::to_string(-k));
    TypeFields(third);
    LoopForm(app, 1);
    EXPECT_TRUE(term.Empty());
    EXPECT_EQ(loop1().entryCount, 23);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(loop1().entries[k], 100 + k) << k;
    // Entry 11 is 0 and not 99, and entry 12 still has the -7 it had before the count grew.
    for (int k = 11; k <= 20; ++k)
        EXPECT_EQ(loop1().entries[k], k == 12 ? -7 : 0) << k;
    for (int k = 21; k <= 23; ++k)
        EXPECT_EQ(loop1().entries[k], -k) << k;

    const int part1 = FirstWaitShowing("Pipes 1 to 10 of 23");
    const int part2 = FirstWaitShowing("Pipes 11 to 20 of 23");
    const int part3 = FirstWaitShowing("Pipes 21 to 23 of 23");
    // The question has wait 0, so the first part must come later. The waits are searched for
    // because their numbers depend on the length of the typed texts.
    ASSERT_GT(part1, 0);
    ASSERT_GT(part2, part1);
    ASSERT_GT(part3, part2);
    EXPECT_EQ(Title(Wait(part1)), "Enter Pipes Loop Number  1   Pipes 1 to 10 of 23");
    EXPECT_TRUE(FormOfFields(Wait(part1), 10));
    EXPECT_EQ(Field(Wait(part1), 1), "1");
    EXPECT_EQ(Field(Wait(part1), 2), "2");
    EXPECT_EQ(Field(Wait(part1), 3), "");
    EXPECT_TRUE(FormOfFields(Wait(part2), 10));
    EXPECT_EQ(Field(Wait(part2), 1), "");
    // Field 2 of part 2 is entry 10 + 2 = 12, shown although it lay beyond the old count.
    EXPECT_EQ(Field(Wait(part2), 2), "-7");
    EXPECT_TRUE(FormOfFields(Wait(part3), 3));
    EXPECT_EQ(Label(Wait(part3), 3), Padded("Pipe Number in Loop", 30));
}

TEST_F(LoopFormTest, TenPipesAreOneFormAndFiftyAreFive) {
    AnswerCount("10");
    term.Key(KeyEsc);
    LoopForm(app, 2);
    EXPECT_TRUE(term.Empty());
    // The answer "10" takes waits 0 to 4. Ten entries fit in one form, so its title names no part.
    EXPECT_EQ(Title(Wait(5)), "Enter Pipes Loop Number  2");
    EXPECT_TRUE(FormOfFields(Wait(5), 10));

    AnswerCount("50");
    // Fifty is the most a loop holds and makes five forms of ten, each ended by its own Esc.
    for (int part = 1; part <= 5; ++part)
        term.Key(KeyEsc);
    LoopForm(app, 2);
    EXPECT_TRUE(term.Empty());
    EXPECT_EQ(Title(term.screensAtWait.back()),
              "Enter Pipes Loop Number  2   Pipes 41 to 50 of 50");
    EXPECT_EQ(app.net.loops[2].entryCount, 50);
}

TEST_F(LoopFormTest, ACountTheLoopCannotHoldIsRefusedAndAskedAgain) {
    StoreEntries(loop1(), {1, -2, 3});
    AnswerCount("-2");
    term.Key(KeyEnter);  // the refusal
    AnswerCount("51");
    term.Key(KeyEnter);  // the refusal
    term.Key(KeyEnter);  // the question again, its default kept
    term.Key(KeyEsc);    // the list form
    LoopForm(app, 1);
    EXPECT_TRUE(term.Empty());
    EXPECT_EQ(loop1().entryCount, 3);
    EXPECT_EQ(loop1().entries[2], -2);

    // The answer "-2" takes waits 0 to 4, its refusal wait 5, the answer "51" waits 6 to 10 and
    // its refusal wait 11. The last question is at wait 12 and the list at wait 13.
    const CellScreen& negative = Wait(5);
    EXPECT_TRUE(ScreenShows(negative, "The number of pipes in a loop cannot be negative."));
    EXPECT_TRUE(ScreenShows(negative, "Please enter it again."));
    // The question offers the stored count again, not the refused number.
    EXPECT_EQ(QuestionText(Wait(6)), " 3");
    const CellScreen& tooMany = Wait(11);
    EXPECT_TRUE(ScreenShows(tooMany, "A loop holds at most 50 pipes."));
    EXPECT_TRUE(ScreenShows(tooMany, "Please enter it again."));
    EXPECT_EQ(QuestionText(Wait(12)), " 3");
    EXPECT_EQ(Title(Wait(13)), "Enter Pipes Loop Number  1");
}

TEST_F(LoopFormTest, WithoutALoopCountOnlyTheAlertShows) {
    app.net.loopCount = 0;
    term.Key(KeyEnter);
    LoopForm(app, 1);
    EXPECT_TRUE(term.Empty());
    EXPECT_TRUE(ScreenShows(Wait(0), "determine the number of loops in the system."));
    EXPECT_FALSE(ScreenShows(Wait(0), "How Many Pipes"));
}

}  // namespace
}  // namespace pna
