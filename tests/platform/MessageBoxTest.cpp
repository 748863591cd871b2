#include "platform/MessageBox.h"

#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

TEST(MessageBox, BoxesTakeTheirCaptionsFromTheStringTable) {
    MessageRecorder recorder;
    recorder.answer(MessageBox::IdOk);
    recorder.answer(MessageBox::IdOk);
    recorder.answer(MessageBox::IdYes);
    MessageBox::error(QStringLiteral("e"));
    MessageBox::information(QStringLiteral("i"));
    EXPECT_EQ(MessageBox::question(QStringLiteral("q")), MessageBox::IdYes);
    MessageBox::showMessage(QStringLiteral("m"));

    ASSERT_EQ(recorder.count(), 4);
    EXPECT_EQ(recorder.boxes()[0].caption, "KorvaneSQL Error");
    EXPECT_EQ(recorder.boxes()[0].icon, MessageBox::Icon::Error);
    EXPECT_EQ(recorder.boxes()[1].caption, "KorvaneSQL Information");
    EXPECT_EQ(recorder.boxes()[2].caption, "KorvaneSQL Question");
    EXPECT_EQ(recorder.boxes()[2].buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(recorder.boxes()[3].caption, "KorvaneSQL");
}

TEST(MessageBox, WithoutAResponderABoxGetsItsSafestAnswer) {
    const MessageBox::Responder previous = MessageBox::setResponder({});
    EXPECT_EQ(MessageBox::question(QStringLiteral("Delete everything?")), MessageBox::IdNo);
    EXPECT_EQ(MessageBox::question(QStringLiteral("Save?"), true), MessageBox::IdCancel);
    EXPECT_EQ(MessageBox::showMessage(QStringLiteral("Done")), MessageBox::IdOk);
    MessageBox::setResponder(previous);
}
