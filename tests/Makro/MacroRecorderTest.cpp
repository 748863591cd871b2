#include "Dialogs/Controls/TrayBalloon/CTBalloon.h"
#include "Makro/CHookManagerDlg.h"
#include "Makro/JournalHooks.h"
#include "support/FileDialogAnswer.h"
#include "support/FileSizeLimit.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/UnansweredDialogGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Waits until the condition holds. A playback keeps the gaps of its recording, which a loaded
// machine stretches, so the bound is only there to end a test that hangs.
bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

// Confirms the save dialog's question whether to replace an existing file, when it comes.
void answerReplaceQuestion(int attempts = 500) {
    QTimer::singleShot(10, [attempts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (attempts > 0 && QApplication::activeModalWidget() != nullptr) {
                answerReplaceQuestion(attempts - 1);
            }
            return;
        }
        box->button(QMessageBox::Yes)->click();
    });
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A window of the program with a text field, a password field and a button, and the manager.
class MacroRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        password->setEchoMode(QLineEdit::Password);
        layout->addWidget(text);
        layout->addWidget(password);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.resize(300, 150);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        manager.Cleanup();
        fnFreeAllEvents();
        // The recorder's hint sinks and goes on its own after a few seconds; a test ends sooner.
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (auto* balloon = qobject_cast<CTBalloon*>(shown)) {
                delete balloon;
            }
        }
    }

    QLineEdit* edit(CHookManagerDlg::Control id) { return manager.GetEdit(id); }
    int count(CHookManagerDlg::Control id) { return edit(id)->text().toInt(); }

    void typeAndBreak(QWidget* target, const char* keys) {
        target->setFocus();
        for (const char* key = keys; *key != 0; ++key) {
            QTest::keyClick(target, *key);
        }
        // With the modifier, Ctrl goes down first and up last.
        QTest::keyPress(target, Qt::Key_Pause, Qt::ControlModifier);
        QTest::keyRelease(target, Qt::Key_Pause, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    void startRecording(bool keyboardOnly = true) {
        manager.GetCheckBox(CHookManagerDlg::KeyboardOnly)->setChecked(keyboardOnly);
        manager.OnBtRecord();
        ASSERT_TRUE(IsMacroRecording());
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void play() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        manager.OnBtPlayback();
        ASSERT_TRUE(waitFor([] { return !IsMacroPlaying(); }));
        QCoreApplication::processEvents();
    }

    QWidget window;
    QLineEdit* text = new QLineEdit(&window);
    QLineEdit* password = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Press"), &window);
    int clicks = 0;
    QList<int> indicator;
    CHookManagerDlg manager{&window, [this](int on) { indicator << on; }};
    MessageRecorder boxes;
    QTemporaryDir folder;
    UnansweredDialogGuard guard;
};

TEST_F(MacroRecorderTest, RecordsKeysUntilCtrlBreakSavesReopensAndPlaysThemBack) {
    manager.show();
    startRecording();
    EXPECT_FALSE(manager.isVisible()) << "the manager hides while it records";
    EXPECT_EQ(manager.windowTitle(), QStringLiteral("Ctrl+Break to stop recording"));
    typeAndBreak(text, "abc");

    EXPECT_FALSE(IsMacroRecording()) << "Ctrl+Break's key-up stops the recording";
    EXPECT_EQ(indicator, QList<int>({1, 0}));
    EXPECT_EQ(manager.windowTitle(), QStringLiteral("Makromanager"));
    QStringList recorded;
    for (const MacroEvent& event : MacroEvents()) {
        recorded << QStringLiteral("%1 %2").arg(event.message, 0, 16).arg(event.paramL & 0xff, 0, 16);
    }
    EXPECT_EQ(recorded,
              QStringList({"100 41", "101 41", "100 42", "101 42", "100 43", "101 43", "100 11", "100 3"}));
    EXPECT_EQ(count(CHookManagerDlg::RecordedCount), 8);
    EXPECT_TRUE(manager.GetButton(CHookManagerDlg::StartPlayback)->isEnabled());

    const QString path = folder.filePath(QStringLiteral("typed.rev"));
    {
        FileDialogAnswer answer({path});
        manager.OnBtSave();
        EXPECT_TRUE(answer.shown());
    }
    EXPECT_EQ(QFileInfo(path).size(), 8 * 16);
    EXPECT_EQ(edit(CHookManagerDlg::FileName)->text(), path);

    boxes.answer(MessageBox::IdYes);
    {
        FileDialogAnswer answer({path});
        manager.OnBtOpen();
    }
    EXPECT_EQ(boxes.texts().value(0).left(52),
              QStringLiteral("When you open a new makro all the recorded events wi"));
    EXPECT_EQ(count(CHookManagerDlg::RecordedCount), 8);

    text->clear();
    text->setFocus();
    play();
    EXPECT_EQ(text->text(), QStringLiteral("abc"));
    EXPECT_EQ(count(CHookManagerDlg::PlayedCount), 8);
    EXPECT_EQ(MacroEvents().size(), 8u) << "without clearing the events stay";
    manager.show();
    grabToPng(&manager, QStringLiteral("macro-manager"));
}

TEST_F(MacroRecorderTest, KeysIntoAPasswordFieldAreNeverRecorded) {
    startRecording();
    typeAndBreak(password, "secret");
    // Ctrl+Break went to the password field as well: nothing of it is kept, yet it stopped.
    EXPECT_FALSE(IsMacroRecording());
    EXPECT_TRUE(MacroEvents().empty());
    EXPECT_FALSE(manager.GetButton(CHookManagerDlg::StartPlayback)->isEnabled());
}

TEST_F(MacroRecorderTest, TheMouseIsRecordedOnlyWhenNotLimitedToTheKeyboard) {
    for (const bool keyboardOnly : {false, true}) {
        startRecording(keyboardOnly);
        QTest::mouseClick(button, Qt::LeftButton);
        typeAndBreak(text, "");
        bool mouse = false;
        for (const MacroEvent& event : MacroEvents()) {
            mouse = mouse || event.message == 0x0201 || event.message == 0x0202;
        }
        EXPECT_EQ(mouse, !keyboardOnly);
        EXPECT_EQ(clicks, keyboardOnly ? 3 : 1);
        if (!keyboardOnly) {
            play();
            EXPECT_EQ(clicks, 2) << "the replayed click pressed the button again";
        }
    }
}

TEST_F(MacroRecorderTest, OpeningLoadsWholeRecordsAndNoLeavesEverythingAsItWas) {
    const struct {
        int bytes;
        int events;
    } cases[] = {{40, 2}, {17, 1}, {0, 0}, {32, 2}};
    for (const auto& c : cases) {
        const QString path = folder.filePath(QStringLiteral("m%1.rev").arg(c.bytes));
        writeBytes(path, QByteArray(c.bytes, '\0'));
        // Only events that would be lost are asked about.
        const bool asks = !MacroEvents().empty();
        if (asks) {
            boxes.answer(MessageBox::IdYes);
        }
        boxes.clear();
        FileDialogAnswer answer({path});
        manager.OnBtOpen();
        EXPECT_EQ(boxes.count(), asks ? 1 : 0) << c.bytes;
        EXPECT_TRUE(answer.shown()) << c.bytes;
        EXPECT_EQ(manager.GetMacroFileName(), path);
        EXPECT_EQ(int(MacroEvents().size()), c.events) << c.bytes;
        EXPECT_EQ(count(CHookManagerDlg::RecordedCount), c.events);
        EXPECT_EQ(manager.GetButton(CHookManagerDlg::StartPlayback)->isEnabled(), c.events > 0);
    }
    boxes.clear();
    boxes.answer(MessageBox::IdNo);
    manager.OnBtOpen();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(MacroEvents().size(), 2u);
    EXPECT_EQ(manager.GetMacroFileName(), folder.filePath(QStringLiteral("m32.rev")));
}

TEST_F(MacroRecorderTest, ASaveThatFailsKeepsTheOldFileAndSaysSo) {
    startRecording();
    typeAndBreak(text, "abcdefghijklmnop");
    ASSERT_EQ(MacroEvents().size(), 34u);
    const QString old = folder.filePath(QStringLiteral("old.rev"));
    writeBytes(old, QByteArray(16, '\x05'));
    const QString notAFolder = folder.filePath(QStringLiteral("plain"));
    writeBytes(notAFolder, "a file, not a folder");
    const struct {
        QString path;
        rlim_t sizeLimit;
        const char* message;
    } cases[] = {
        // A disk that takes only part of the records, for the superuser too.
        {old, 100, "Unable to save the requested file."},
        {notAFolder + QStringLiteral("/new.rev"), RLIM_INFINITY, "Unable to open the requested file."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        {
            const FileSizeLimit limit(c.sizeLimit);
            FileDialogAnswer answer({c.path});
            answerReplaceQuestion();
            manager.OnBtSave();
            EXPECT_TRUE(answer.shown());
        }
        EXPECT_EQ(boxes.texts(), QStringList({QString::fromLatin1(c.message)})) << c.path.toStdString();
        EXPECT_TRUE(manager.GetMacroFileName().isEmpty()) << c.path.toStdString();
    }
    EXPECT_EQ(fileBytes(old), QByteArray(16, '\x05'));
    EXPECT_EQ(fileBytes(notAFolder), "a file, not a folder");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"old.rev", "plain"}))
        << "no half-written copy is left behind";
}

TEST_F(MacroRecorderTest, ClearingPlaybackCountsTheEventsDownToNothing) {
    startRecording();
    typeAndBreak(text, "xy");
    ASSERT_EQ(count(CHookManagerDlg::RecordedCount), 6);
    manager.GetCheckBox(CHookManagerDlg::ClearPlayback)->setChecked(true);
    text->clear();
    text->setFocus();
    play();
    EXPECT_EQ(text->text(), QStringLiteral("xy"));
    EXPECT_EQ(count(CHookManagerDlg::RecordedCount), 0);
    EXPECT_TRUE(MacroEvents().empty());
    EXPECT_FALSE(manager.GetButton(CHookManagerDlg::StartPlayback)->isEnabled());
}

TEST_F(MacroRecorderTest, StoredTimesBecomeWaitsBetweenEvents) {
    const struct {
        std::uint32_t first, second;
        int wait;
    } cases[] = {{1000, 1500, 500}, {1500, 1000, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        fnFreeAllEvents();
        AppendMacroEvent({0x0100, 0x41, 1, c.first});
        AppendMacroEvent({0x0101, 0x41, 1, c.second});
        ASSERT_EQ(fnStartPlayBack(nullptr, 0), 0);
        MacroEvent record;
        EXPECT_EQ(JournalPlaybackFunc(HookCode::GetNext, &record), 0);
        EXPECT_EQ(record.message, 0x0100u);
        JournalPlaybackFunc(HookCode::Skip, nullptr);
        EXPECT_EQ(JournalPlaybackFunc(HookCode::GetNext, &record), c.wait) << c.first << " to " << c.second;
        EXPECT_EQ(JournalPlaybackFunc(HookCode::GetNext, &record), 0) << "asked again after the wait";
        EXPECT_EQ(record.message, 0x0101u);
        fnStop_PlayBack(0);
    }
}

TEST_F(MacroRecorderTest, APlaybackDuringARecordingIsRefusedAndTheEventsStay) {
    startRecording();
    text->setFocus();
    QTest::keyClick(text, 'q');
    ASSERT_EQ(MacroEvents().size(), 2u);
    manager.StartPlayBack();
    ASSERT_TRUE(waitFor([] { return !IsMacroPlaying(); }));
    EXPECT_TRUE(IsMacroRecording());
    EXPECT_EQ(MacroEvents().size(), 2u);
    typeAndBreak(text, "");
    EXPECT_EQ(MacroEvents().size(), 4u);
}

TEST_F(MacroRecorderTest, ASaveWithoutEventsSaysSoAndAsksForNoFile) {
    manager.OnBtSave();
    EXPECT_EQ(boxes.texts(), QStringList({"No events to save"}));
    EXPECT_TRUE(manager.GetMacroFileName().isEmpty());
}

TEST_F(MacroRecorderTest, CtrlEscCancelsARecording) {
    startRecording();
    text->setFocus();
    QTest::keyClick(text, 'z');
    QTest::keyClick(text, Qt::Key_Escape, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([] { return !IsMacroRecording(); }));
    EXPECT_EQ(indicator, QList<int>({1, 0}));
    EXPECT_TRUE(manager.GetButton(CHookManagerDlg::StartRecording)->isEnabled());
}

} // namespace
