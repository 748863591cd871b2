/*
 * Checks what the views and the document do on user input: F1 and the help command, panning with
 * the middle mouse button, and opening a file. The tests send real key and mouse events to shown
 * windows and observe the results through recorders for help topics and message boxes or through
 * the scroll bars. Panning depends on the actual cursor position and on time, so those tests move
 * the cursor and wait.
 */
#include "Frames/ADocument.h"
#include "Frames/AScrollView.h"
#include "Frames/AView.h"
#include "platform/gui/ContextHelp.h"
#include "support/MessageRecorder.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records the help topics asked for while it lives.
class HelpRecorder {
public:
    HelpRecorder() {
        ContextHelp::SetHandler([this](int topic) { topics << topic; });
    }
    // The handler is global and captures this object, so it must be removed before the object
    // goes. Only one recorder should live at a time, because the first to end also removes the
    // handler of another.
    ~HelpRecorder() { ContextHelp::SetHandler(nullptr); }
    QList<int> topics;
};

// A scroll view over a picture much larger than itself.
struct LargePicture {
    LargePicture() {
        auto* picture = new QLabel;
        // At 4000 by 4000 in a window of 300 by 200, both scroll bars have room to move.
        picture->setFixedSize(4000, 4000);
        view.setWidget(picture);
        view.resize(300, 200);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    int vertical() const { return view.verticalScrollBar()->value(); }
    int horizontal() const { return view.horizontalScrollBar()->value(); }
    QWidget* viewport() const { return view.viewport(); }

    AScrollView view;
};

TEST(Views, F1OpensTheViewsHelpTopicAndAScrollViewKeepsF1ToItself) {
    HelpRecorder help;
    AView view;
    view.SetGeneralHelpID(1234);
    view.show();
    QTest::keyClick(&view, Qt::Key_F1);
    CommandState state;
    // Command 57670 leads to the same topic as the key, hence 1234 twice in the list below.
    EXPECT_TRUE(view.OnUpdateCommand(57670, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(view.OnCommand(57670));
    EXPECT_EQ(help.topics, (QList<int>{1234, 1234}));

    // A frame's F1 binding does not fire while a scroll view has the focus.
    LargePicture picture;
    QAction frameHelp(&picture.view);
    frameHelp.setShortcut(Qt::Key_F1);
    picture.view.addAction(&frameHelp);
    int fired = 0;
    QObject::connect(&frameHelp, &QAction::triggered, [&fired] { ++fired; });
    picture.view.setFocus();
    QTest::keyClick(&picture.view, Qt::Key_F1);
    EXPECT_EQ(fired, 0);
    // The scroll view neither lets the shortcut fire nor asks for help itself.
    EXPECT_EQ(help.topics.size(), 2);
}

TEST(Views, TheMiddleButtonPansUntilTheNextKeyAndCtrlOrShiftKeepTheDefault) {
    LargePicture picture;
    const QPoint origin(150, 100);
    QCursor::setPos(picture.viewport()->mapToGlobal(origin));
    QTest::mousePress(picture.viewport(), Qt::MiddleButton, {}, origin);
    QTest::mouseRelease(picture.viewport(), Qt::MiddleButton, {}, origin);
    // Right of and below the point of the click, so both scroll bars must rise from 0.
    QCursor::setPos(picture.viewport()->mapToGlobal(origin + QPoint(60, 80)));
    // The view pans on its timer, which a busy machine delays.
    EXPECT_TRUE(
        QTest::qWaitFor([&picture] { return picture.vertical() > 0 && picture.horizontal() > 0; }, 10000))
        << "the view pans both ways";
    const int vertical = picture.vertical();

    QTest::keyClick(&picture.view, Qt::Key_Escape);
    // Long enough for a pan that had not stopped to move the view further.
    QTest::qWait(150);
    EXPECT_EQ(picture.vertical(), vertical);

    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier}) {
        LargePicture other;
        QCursor::setPos(other.viewport()->mapToGlobal(origin));
        QTest::mouseClick(other.viewport(), Qt::MiddleButton, modifier, origin);
        QCursor::setPos(other.viewport()->mapToGlobal(origin + QPoint(60, 80)));
        QTest::qWait(150);
        EXPECT_EQ(other.vertical(), 0) << modifier;
    }
}

TEST(Views, ADocumentOpensOnlyAReadableFile) {
    ADocument document;
    EXPECT_TRUE(document.OnNewDocument());
    const QString path =
        TestEnvironment::freshFolder(QStringLiteral("documents")) + QStringLiteral("/tool.txt");
    MessageRecorder boxes;
    // The file does not exist yet: opening fails with one message that names the path.
    EXPECT_FALSE(document.OnOpenDocument(path));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.boxes().first().text.contains(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // An empty file is enough, and success adds no message.
    EXPECT_TRUE(document.OnOpenDocument(path));
    EXPECT_EQ(boxes.count(), 1);
}

} // namespace
