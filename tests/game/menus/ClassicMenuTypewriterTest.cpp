// The objective typed letter by letter into the shown level's label.
#include "tests/game/menus/ClassicMenuFixture.h"

namespace sky::test {

// The pace checked here is 0.2 s plus one frame of 1/60 s, about 0.2167 s per letter. The
// checkpoints sit between two letters, so a small rounding of the frame time does not change the
// expected text.
TEST_F(ClassicMenuTest, TypewriterTypesOneLetterPerPauseAndFrame) {
    load();
    setShown("Levels", true);
    call("level1_Button");
    Text& objective = label("Levels/Objective1");
    EXPECT_TRUE(objective.gameObject().activeSelf());
    EXPECT_TRUE(objective.enabled());
    // The first letter is typed inside the button call itself, before any frame has run.
    EXPECT_EQ(objective.text, "L");
    runFor(0.25f);
    EXPECT_EQ(objective.text, "La");
    // "Land on the runway" has 18 letters: about 18 × (0.2 s + one frame).
    runFor(3.4f);
    // 3.65 s have passed by now: 1 letter at once plus 3.65 / 0.2167 = 16 whole pauses gives 17
    // letters. The 18th falls at about 3.68 s.
    EXPECT_EQ(objective.text, "Land on the runwa");
    runFor(0.3f);
    EXPECT_EQ(objective.text, "Land on the runway");
    EXPECT_FALSE(label("Levels/Objective2").enabled());
}

TEST_F(ClassicMenuTest, NextLevelButtonInterruptsTheTypewriter) {
    load();
    setShown("Levels", true);
    call("level1_Button");
    runFor(1.0f);
    EXPECT_FALSE(label("Levels/Objective1").text.empty());
    call("level2_Button");
    // No frame runs between the call and these checks, so the handler itself must clear and
    // disable the old label.
    EXPECT_EQ(label("Levels/Objective1").text, "");
    EXPECT_FALSE(label("Levels/Objective1").enabled());
    EXPECT_TRUE(label("Levels/Objective2").enabled());
    // The 21 letters of the second objective need about 4.3 s. The rest of the wait would expose a
    // first routine that was still typing into its old label.
    runFor(10.0f);
    EXPECT_EQ(label("Levels/Objective1").text, "");
    EXPECT_EQ(label("Levels/Objective2").text, "Fly through the rings");
    EXPECT_EQ(label("Levels/Objective3").text, "") << "every label starts empty";
}

TEST_F(ClassicMenuTest, EmptyObjectiveLeavesAnEmptyEnabledLabel) {
    load();
    setShown("Levels", true);
    call("level3_Button");
    Text& objective = label("Levels/Objective3");
    EXPECT_TRUE(objective.gameObject().activeSelf());
    EXPECT_TRUE(objective.enabled());
    EXPECT_EQ(objective.text, "");
    // With no letters to type, the routine has already ended when the handler returns.
    EXPECT_FALSE(menu->isRoutineRunning("print_text"));
}

TEST_F(ClassicMenuTest, LettersFallingWhileThePanelIsHiddenAreDropped) {
    load();
    setShown("Levels", true);
    call("level1_Button");
    runFor(0.25f);
    EXPECT_EQ(label("Levels/Objective1").text, "La");
    setShown("Levels", false);
    // The hidden time runs from 0.25 s to 0.90 s, and "n", "d" and the space fall at about 0.43,
    // 0.65 and 0.87 s. The routine keeps counting through them, so the next letter to appear is
    // the "o" at about 1.08 s.
    runFor(0.65f);  // three letters fall in this time
    setShown("Levels", true);
    runFor(0.2f);
    const std::string typed = label("Levels/Objective1").text;
    EXPECT_EQ(typed.substr(0, 2), "La");
    EXPECT_NE(typed.substr(0, 3), "Lan");
    // Whatever follows "La" must be found at index 5 of the sentence, just past "Land ", which
    // proves that the dropped letters are not typed later.
    EXPECT_EQ(std::string("Land on the runway").find(typed.substr(2)), 5u) << typed;
}

TEST_F(ClassicMenuTest, ThirtyLettersTakeAboutSixAndAHalfSeconds) {
    const std::string thirty = "Thirty letters in this line!!.";
    ASSERT_EQ(thirty.size(), 30u);
    // The list is indexed from 0, so entry 3 belongs to the fourth level's button and label.
    load([&](Json& doc) { menuFields(doc)["all_objective_text"][3] = thirty; });
    setShown("Levels", true);
    call("level4_Button");
    // The 30th letter falls after 29 pauses, at about 6.28 s, between the two checks at 6.1 s and
    // 6.5 s.
    runFor(6.1f);
    EXPECT_LT(label("Levels/Objective4").text.size(), 30u);
    runFor(0.4f);
    EXPECT_EQ(label("Levels/Objective4").text, thirty);
}

TEST_F(ClassicMenuTest, ALetterOfSeveralBytesIsTypedWhole) {
    load();
    setShown("Levels", true);
    call("level6_Button");
    Text& objective = label("Levels/Objective6");
    // "Rescue ✈ the crew": the aircraft sign is the eighth letter.
    runFor(6 * 0.2167f + 0.1f);
    // Seven letters need six pauses, as the first one comes at once. The extra 0.1 s keeps the
    // check clear of the next letter.
    EXPECT_EQ(objective.text, "Rescue ");
    runFor(0.2167f);
    // The sign takes three bytes in UTF-8. Typing byte by byte would leave a broken character in
    // the label here.
    EXPECT_EQ(objective.text, "Rescue ✈");
}

}  // namespace sky::test
