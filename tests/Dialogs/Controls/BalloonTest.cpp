/*
 * Checks the life of a hint balloon, which grows up from the bottom of the work area, stays,
 * shrinks and deletes itself. The first three tests stop its timer and call Step() by hand, so
 * ticks can be counted exactly; the last leaves the timer running and waits. Balloons are counted
 * across the whole process, so a test must be rid of its own before the next one starts.
 */
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/TrayBalloon/CTBalloon.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QRect workArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

int workBottom() {
    // Not QRect::bottom(), which is y + height - 1: an area from y 0 with height 1080 gives 1080
    // here, but 1079 there.
    return workArea().y() + workArea().height();
}

int workRight() {
    return workArea().x() + workArea().width();
}

// A balloon stepped by hand instead of by its timer.
QPointer<CTBalloon> manualBalloon(int height, const QString& text) {
    auto* balloon = new CTBalloon(150, height);
    balloon->SetText(text);
    balloon->SetLifeTime(4);
    EXPECT_TRUE(balloon->CreateAndShow());
    // From here on the tests move the balloon with Step(), so their tick counts do not depend on
    // the speed of the machine.
    balloon->AnimationTimer()->stop();
    return balloon;
}

void deleteLater() {
    // A null receiver carries out the pending deferred deletions of all objects at once, without
    // an event loop; QPointers to them then turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Balloon, RisesStaysForItsLifetimeSinksAndDeletesItselfWithoutTakingTheFocus) {
    QLineEdit editor;
    editor.show();
    editor.activateWindow();
    editor.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    QPointer<CTBalloon> balloon = manualBalloon(50, QStringLiteral("Recording a macro"));
    EXPECT_EQ(CTBalloon::Count(), 1);
    EXPECT_EQ(balloon->WindowRect(), QRect(workRight() - 10 - 150, workBottom(), 150, 0));
    EXPECT_FALSE(balloon->TextFits());

    int ticks = 0;
    bool textSeen = false;
    while (balloon->WindowRect().height() < 50) {
        balloon->Step();
        ++ticks;
        textSeen = textSeen || balloon->TextFits();
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(textSeen);
    EXPECT_EQ(balloon->WindowRect(), QRect(workRight() - 160, workBottom() - 50, 150, 50));
    grabToPng(balloon, QStringLiteral("balloon"));
    // Shown until 4 seconds after creation: 200 ticks of 20 ms.
    while (balloon->IsRising()) {
        balloon->Step();
        ++ticks;
    }
    EXPECT_EQ(ticks, 201);
    // Starts at 1 because the step that ended the loop above, tick 201, counts as the first of the
    // sinking; nine more hide the window.
    int sinking = 1;
    while (balloon && balloon->isVisible()) {
        balloon->Step();
        ++sinking;
    }
    EXPECT_EQ(sinking, 10);
    deleteLater();
    EXPECT_TRUE(balloon.isNull());
    EXPECT_EQ(CTBalloon::Count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &editor);
}

TEST(Balloon, TheTextAppearsOnlyOnceTheHeightHoldsIt) {
    QPointer<CTBalloon> balloon = manualBalloon(50, QStringLiteral("One line"));
    const int textHeight = QFontMetrics(balloon->font()).height();
    while (balloon->WindowRect().height() < 50) {
        balloon->Step();
        EXPECT_EQ(balloon->TextFits(), balloon->WindowRect().height() >= textHeight);
    }
    balloon->close();
    deleteLater();
}

TEST(Balloon, HintsAtTheSameTimeStandTenPixelsApartAndANewOneTakesAFreedPlace) {
    QPointer<CTBalloon> first = manualBalloon(50, QStringLiteral("first"));
    QPointer<CTBalloon> second = manualBalloon(50, QStringLiteral("second"));
    EXPECT_EQ(second->WindowRect().right(), first->WindowRect().right() - 10);
    EXPECT_EQ(second->WindowRect().y(), workBottom());
    first->close();
    deleteLater();
    ASSERT_TRUE(first.isNull());
    QPointer<CTBalloon> third = manualBalloon(50, QStringLiteral("third"));
    // The new balloon lines up with the second one, 10 pixels left of where the first stood.
    EXPECT_EQ(third->WindowRect().right(), second->WindowRect().right());
    second->close();
    third->close();
    deleteLater();
    EXPECT_EQ(CTBalloon::Count(), 0);
}

TEST(Balloon, ShowHintMakesATallOrShortBalloonThatRisesOnItsOwnTimer) {
    const QString text = QStringLiteral("A tall hint");
    AUtil().ShowHint(&text, 1);
    AUtil().ShowHint(5005, 0);
    QList<CTBalloon*> balloons;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* balloon = qobject_cast<CTBalloon*>(window))
            balloons << balloon;
    // Counts the balloons among all top-level windows, so one left over from an earlier test would
    // fail here.
    ASSERT_EQ(balloons.size(), 2);
    const auto heights = [&balloons] {
        QList<int> sorted;
        for (CTBalloon* balloon : balloons)
            sorted << balloon->WindowRect().height();
        // The order of topLevelWidgets() is not fixed, so the heights are sorted before they are
        // compared with 50 and 100.
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    };
    // They rise step by step on their timer, for as long as the machine takes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&heights] {
            return heights() == QList<int>({50, 100});
        },
        10000))
        << "heights " << heights()[0] << " and " << heights()[1];
    for (CTBalloon* balloon : balloons) {
        EXPECT_EQ(balloon->WindowRect().width(), 150);
        EXPECT_EQ(balloon->WindowRect().bottom() + 1, workBottom());
        balloon->close();
    }
    deleteLater();
}

} // namespace
