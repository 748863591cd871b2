/*
 * Checks a spin control that keeps a position within a range and writes it into a buddy edit. A
 * step goes from the arrow through the delta and the limits to a filter, which may refuse it, and
 * then on to the position and the edit. Typing in the edit works the other way and moves the
 * position. The tests also cover wrapping, ranges that run backwards and a mode without bounds.
 */
#include "Dialogs/Controls/Spin/ASpinCtrl.h"
#include "support/Screens.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// An edit with its spin, as the forms place them.
struct SpinField {
    // The layout makes the edit and the spin children of the dialog, which deletes them, so the
    // plain pointers are valid as long as this object lives.
    SpinField() : spin(new ASpinCtrl), edit(new QLineEdit) {
        auto* layout = new QHBoxLayout(&dialog);
        layout->setSpacing(0);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(edit);
        layout->addWidget(spin);
        spin->SetBuddy(edit);
    }
    QDialog dialog;
    ASpinCtrl* spin;
    QLineEdit* edit;
};

TEST(SpinCtrl, StepsByTheDeltaAndStopsGreyedAtTheLimit) {
    SpinField field;
    field.spin->SetRange(0, 100);
    field.spin->SetDelta(10);
    field.spin->SetPos(95);
    int offered = 0;
    // The filter gets the position and the delta of a step, and true lets the step through.
    // Counting its calls shows which clicks were offered at all.
    field.spin->SetStepFilter([&offered](int, int) {
        ++offered;
        return true;
    });
    field.spin->StepUp();
    // 95 + 10 would be 105, so the step is cut to the limit of 100 and still counts as a step. The
    // next one would leave the position at 100 and is not offered.
    EXPECT_EQ(field.spin->GetPos(), 100);
    EXPECT_EQ(field.edit->text(), QStringLiteral("100"));
    EXPECT_TRUE(field.spin->IsUpGreyed());
    EXPECT_FALSE(field.spin->IsDownGreyed());
    EXPECT_EQ(offered, 1);
    field.spin->StepUp();
    EXPECT_EQ(field.spin->GetPos(), 100);
    EXPECT_EQ(offered, 1) << "a step that changes nothing is not offered";
    field.spin->StepDown();
    // The step down is the full delta from the limit, 100 - 10 = 90, and does not go back to 95.
    EXPECT_EQ(field.spin->GetPos(), 90);
    EXPECT_FALSE(field.spin->IsUpGreyed());
}

TEST(SpinCtrl, WithoutBoundsEveryClickReachesTheOwnerAsOneStep) {
    ASpinCtrl spin;
    spin.SetUnbounded(true);
    std::vector<int> offered;
    spin.SetStepFilter([&offered](int, int delta) {
        offered.push_back(delta);
        return true;
    });
    // At position 0 of the default range a down click moves nothing, yet the owner hears of it.
    ASSERT_EQ(spin.GetPos(), 0);
    spin.StepDown();
    spin.StepDown();
    spin.StepUp();
    // The default range runs backwards, so a down click counts as +1 and an up click as -1. The
    // owner gets the direction of each click while the position stays at 0.
    EXPECT_EQ(offered, (std::vector<int>{1, 1, -1})) << "the default range reports the up arrow as -1";
    EXPECT_EQ(spin.GetPos(), 0);
    EXPECT_FALSE(spin.IsUpGreyed());
    EXPECT_FALSE(spin.IsDownGreyed());
}

TEST(SpinCtrl, LargeValuesGoIntoTheBuddyAsPlainDigits) {
    SpinField field;
    field.spin->SetRange(0, 999999999);
    field.spin->SetDelta(100);
    field.spin->SetPos(999998000);
    field.spin->StepUp();
    // 999998000 + 100 is written without any grouping between the digits.
    EXPECT_EQ(field.edit->text(), QStringLiteral("999998100"));
}

TEST(SpinCtrl, TheWrapStyleStepsByOneRoundTheLimitsAndGreysNothing) {
    ASpinCtrl spin(nullptr, SpinStyle::Wrap | SpinStyle::SetBuddyInt);
    QLineEdit edit;
    spin.SetBuddy(&edit);
    spin.SetRange(0, 100);
    spin.SetDelta(10);
    spin.SetPos(100);
    EXPECT_FALSE(spin.GetAutoDisable());
    EXPECT_FALSE(spin.IsUpGreyed());
    // The delta of 10 has no effect in this style. From 100 one step up leads to 0, one step down
    // leads back to 100, and the next one to 99.
    spin.StepUp();
    EXPECT_EQ(spin.GetPos(), 0);
    spin.StepDown();
    EXPECT_EQ(spin.GetPos(), 100);
    spin.StepDown();
    EXPECT_EQ(spin.GetPos(), 99);
}

TEST(SpinCtrl, AReversedRangeGreysTheOtherArrow) {
    SpinField field;
    field.spin->SetRange(100, 0);
    EXPECT_TRUE(field.spin->IsRangeReversed());
    field.spin->SetPos(100);
    // Up moves from the first number towards the second, here from 100 down to 0. At 100 there is
    // nothing further in the down direction, so that arrow is greyed, and at 0 it is the up arrow.
    EXPECT_TRUE(field.spin->IsDownGreyed());
    EXPECT_FALSE(field.spin->IsUpGreyed());
    field.spin->StepUp();
    EXPECT_EQ(field.spin->GetPos(), 99);
    field.spin->SetPos(0);
    EXPECT_TRUE(field.spin->IsUpGreyed());
}

TEST(SpinCtrl, ATypedNumberMovesThePositionWithoutAStep) {
    SpinField field;
    field.spin->SetRange(0, 5000);
    QList<int> deltas;
    field.spin->SetStepFilter([&deltas](int, int delta) {
        deltas << delta;
        return true;
    });
    // A no-break space between the digits is accepted as grouping, so the text is read as 1000,
    // which lies within the range.
    field.edit->setText(QStringLiteral("1\u00A0000"));
    EXPECT_EQ(field.spin->GetPos(), 1000);
    EXPECT_EQ(field.edit->text(), QStringLiteral("1\u00A0000")) << "what the user typed stays";
    // The filter is told once, with a delta of 0, which sets typing apart from a click on an
    // arrow.
    EXPECT_EQ(deltas, QList<int>({0}));
    // An empty edit is allowed.
    field.edit->clear();
    // Clearing the edit must not make the spin write its position back into it.
    EXPECT_EQ(field.edit->text(), QString());
}

TEST(SpinCtrl, ARefusedStepKeepsTheValue) {
    SpinField field;
    field.spin->SetRange(0, 10);
    field.spin->SetPos(5);
    field.edit->setText(QStringLiteral("5"));
    // A filter that returns false stops the step before either the position or the edit changes.
    field.spin->SetStepFilter([](int, int) { return false; });
    field.spin->StepUp();
    EXPECT_EQ(field.spin->GetPos(), 5);
    EXPECT_EQ(field.edit->text(), QStringLiteral("5"));
}

TEST(SpinCtrl, EachSpinFollowsItsOwnBuddyWhenAnotherDialogCloses) {
    auto first = std::make_unique<SpinField>();
    SpinField second;
    first->spin->SetRange(0, 100);
    second.spin->SetRange(0, 100);
    // Destroys the first dialog with its spin and edit while the second pair lives on. The second
    // spin must still follow its own edit afterwards.
    first.reset();
    second.edit->setText(QStringLiteral("42"));
    EXPECT_EQ(second.spin->GetPos(), 42);
}

TEST(SpinCtrl, ClicksOnTheHalvesStepAndGrabToPng) {
    SpinField field;
    field.spin->SetRange(0, 99);
    field.spin->SetDelta(10);
    field.dialog.resize(140, 32);
    field.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field.dialog));
    // A point 4 pixels below the top lies in the up half. The second click is 4 pixels above the
    // bottom, in the down half, and takes the position from 10 back to 0.
    const QPoint upper(field.spin->width() / 2, 4);
    QTest::mouseClick(field.spin, Qt::LeftButton, {}, upper);
    EXPECT_EQ(field.spin->GetPos(), 10);
    QTest::mouseClick(field.spin, Qt::LeftButton, {},
                      QPoint(field.spin->width() / 2, field.spin->height() - 4));
    EXPECT_EQ(field.spin->GetPos(), 0);
    EXPECT_TRUE(field.spin->IsDownGreyed());
    EXPECT_FALSE(grabToPng(&field.dialog, QStringLiteral("spin-at-lower")).isEmpty());
}

} // namespace
