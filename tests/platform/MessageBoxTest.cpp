#include "platform/MessageBox.h"

#include "support/MessageRecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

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

TEST(MessageBox, ABoxAskedOnAWorkerIsShownOnTheApplicationThreadAndAnswersTheWorker) {
    QThread* shownOn = nullptr;
    const MessageBox::Responder previous = MessageBox::setResponder([&](const MessageBox::Request& request) {
        shownOn = QThread::currentThread();
        return request.text == QStringLiteral("Retry?") ? MessageBox::IdRetry : MessageBox::IdOk;
    });
    std::atomic<int> answer{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        answer = MessageBox::show(QStringLiteral("Retry?"), QStringLiteral("c"), MessageBox::Icon::Question,
                                  MessageBox::Buttons::RetryCancel);
        done = true;
    });
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    MessageBox::setResponder(previous);

    EXPECT_EQ(answer, MessageBox::IdRetry);
    EXPECT_EQ(shownOn, QCoreApplication::instance()->thread());
}
