// A project with a stored Oracle login opened from the main frame while the server holds the
// logon's statement.
#include "AOracle/OracleNodeRows.h"
#include "Dialogs/OracleDialogs/CLoginDlg.h"
#include "OracleTreeFixture.h"
#include "Shell/AStatusBar.h"
#include "Shell/CommandRouter.h"
#include "Tree/ATreeFolder.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"
#include "support/FileDialogAnswer.h"
#include "support/Heartbeat.h"
#include "support/StoredLogons.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

namespace {

constexpr const char* SessionUserRead = "^SELECT USER FROM DUAL";

class OracleStoredLogonTest : public OracleTreeFixture {
protected:
    void SetUp() override {
        OracleTreeFixture::SetUp();
        WaitCursor::setHandler([this](bool on) { waiting += on ? 1 : -1; });
        ASSERT_NE(Connect("SYSTEM", "manager"), nullptr);
        ASSERT_TRUE(folder.isValid());
        project = folder.filePath(QStringLiteral("stored.kvn"));
        ASSERT_FALSE(SaveProjectAs(project).isEmpty());
        bar->DestroyRegisteredElements();
        qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
        frame->ClearOutput();
    }
    void TearDown() override {
        WaitCursor::setHandler(nullptr);
        OracleTreeFixture::TearDown();
    }

    // The server holds the session user's read of every logon until it is broken; let go, it
    // answers the user as the server does.
    static void HoldTheSessionUsersRead() {
        FakeOracle::everySession()
            .onPattern(SessionUserRead)
            .columns({{"USER"}})
            .rows({{"SYSTEM"}})
            .blockUntilBreak();
    }

    // Gives the work; the step runs on the window's thread every few milliseconds until it and
    // the logons it started have ended.
    void GiveWhile(const std::function<void()>& give, const std::function<void()>& step) {
        EXPECT_TRUE(StoredLogons::GiveWhile(*bar, give, step));
    }

    // Opens the project through the main frame's command, the file chosen in its dialog, while
    // the step runs.
    void OpenProjectWhile(const std::function<void()>& step) {
        GiveWhile([this] { frame->GetCommandRouter()->GetAction(CommandId::OpenProject)->trigger(); },
                  [this, &step] {
                      if (!StoredLogons::ChooseFile(project)) {
                          step();
                      }
                  });
    }

    // Another start of the program empties the project: the main frame's New project, its
    // question about the unsaved one answered yes.
    void NewProjectInPlaceOfTheUnsavedOne() {
        boxes.answer(MessageBox::IdYes);
        frame->GetCommandRouter()->Refresh();
        frame->GetCommandRouter()->GetAction(CommandId::NewProject)->trigger();
    }

    ATreeOracleRoot* Opened() const {
        QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
        return top->childCount() == 1 ? dynamic_cast<ATreeOracleRoot*>(bar->FindElementByItem(top->child(0)))
                                      : nullptr;
    }

    // The session user's read of the last logon reached the stand-in (after the first login's),
    // broken afterwards when asked.
    static bool ReadOfTheLastLogon(bool broken) {
        const int sessions = FakeOracle::sessionCount();
        if (sessions < 2) {
            return false;
        }
        bool received = false;
        for (const FakeOracle::Event& event : FakeOracle::log(sessions - 1)) {
            if (event.kind == FakeOracle::EventKind::Execute && event.statement == "SELECT USER FROM DUAL") {
                received = true;
            } else if (received && event.kind == FakeOracle::EventKind::Break) {
                return true;
            }
        }
        return received && !broken;
    }

    // Saves a project of two connection nodes, the first with its folders (open when asked), and
    // empties the tree; the server then holds the session user's read of every logon until
    // released. Null when the project could not be made, else the first node.
    ATreeOracleRoot* SaveTwoNodesAndHoldTheirReads(bool firstOpen) {
        ATreeOracleRoot* first = Connect("SYSTEM", "manager");
        if (first == nullptr || Listed(first, {}).isEmpty()) {
            return nullptr;
        }
        first->GetEntry()->setExpanded(firstOpen);
        if (Connect("SYSTEM", "manager") == nullptr || SaveProjectAs(project).isEmpty()) {
            return nullptr;
        }
        bar->DestroyRegisteredElements();
        qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
        FakeOracle::everySession()
            .onPattern(SessionUserRead)
            .columns({{"USER"}})
            .rows({{"SYSTEM"}})
            .holdUntilReleased();
        frame->show();
        sessionsBeforeTheRead = FakeOracle::sessionCount();
        return first;
    }
    // The logon of the project's node at the index, shown last, holds its read at the server.
    bool LastHeld(int node) const {
        QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
        return top->childCount() == node + 1 && FakeOracle::sessionCount() > sessionsBeforeTheRead + node &&
               StoredLogons::LogsOn(*bar, bar->FindElementByItem(top->child(node))) &&
               ReadOfTheLastLogon(false);
    }

    QTemporaryDir folder;
    QString project;
    int waiting = 0;
    int sessionsBeforeTheRead = 0;
};

// While the server holds the session user's read the window beats, the node shows in the tree
// as connecting (wait cursor, status text), and Escape breaks the read at the
// server: the node stays in the project unconnected and the output says the logon was cancelled.
TEST_F(OracleStoredLogonTest, EscapeWhileTheServerHoldsTheLogonsReadCancelsItAndTheNodeStaysUnconnected) {
    HoldTheSessionUsersRead();
    frame->show();
    Heartbeat heartbeat;
    bool heldSeen = false;
    int beatsWhileHeld = 0;
    double longestCpuMs = 0;
    QString statusWhileHeld;
    int waitingWhileHeld = 0;
    QString shownWhileHeld;
    OpenProjectWhile([&] {
        if (heldSeen || !ReadOfTheLastLogon(false)) {
            return;
        }
        if (beatsWhileHeld == 0) {
            heartbeat.Restart();
            beatsWhileHeld = -1;
            return;
        }
        // The busy state shows once the logon has run for the grace (the project's reading shows
        // the wait cursor from its start).
        if (heartbeat.Beats() < 10 ||
            !frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting"))) {
            return;
        }
        heldSeen = true;
        beatsWhileHeld = heartbeat.Beats();
        longestCpuMs = heartbeat.LongestCpuMs();
        statusWhileHeld = frame->GetStatusBar()->GetPaneText();
        waitingWhileHeld = waiting;
        const QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
        // Its label, where the tree paints it.
        shownWhileHeld =
            top->childCount() == 1 && !bar->GetTreeCtrl()->visualItemRect(top->child(0)).isEmpty()
                ? top->child(0)->text(0)
                : QString();
        grabToPng(frame.get(), QStringLiteral("oracle-stored-logon-connecting"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar->GetTreeCtrl(), &press);
    });
    ASSERT_TRUE(heldSeen);
    EXPECT_GE(beatsWhileHeld, 10);
    EXPECT_LE(longestCpuMs, 50.0);
    EXPECT_TRUE(statusWhileHeld.startsWith(QStringLiteral("Waiting for the server: Oracle Database")))
        << qPrintable(statusWhileHeld);
    EXPECT_TRUE(statusWhileHeld.endsWith(QStringLiteral("(Escape cancels)"))) << qPrintable(statusWhileHeld);
    EXPECT_GT(waitingWhileHeld, 0) << "the wait cursor";
    EXPECT_TRUE(shownWhileHeld.startsWith(QStringLiteral("Oracle Database")))
        << "the node shows while it logs on";

    EXPECT_TRUE(ReadOfTheLastLogon(true)) << "the stand-in saw the break";
    ATreeOracleRoot* node = Opened();
    ASSERT_NE(node, nullptr) << "the node stays in the project";
    EXPECT_EQ(node->GetConnection(), nullptr);
    EXPECT_EQ(node->GetTheIconId(), OracleNodeRows::FailedIconId);
    EXPECT_EQ(node->GetEntry()->text(0), shownWhileHeld);
    EXPECT_TRUE(Output().contains(QStringLiteral("Logon cancelled: Oracle Database")))
        << qPrintable(Output());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
    // The given-up session is logged off by its worker.
    EXPECT_TRUE(WaitFor([] { return !FakeOracle::isLoggedOn(FakeOracle::sessionCount() - 1); }));
}

// Escape while the server has not yet answered the logon itself breaks it there: the node stays
// unconnected at once, and the server answers the broken logon at once without a session.
TEST_F(OracleStoredLogonTest, EscapeBeforeTheServerAnswersTheLogonBreaksItAndNoSessionBegins) {
    constexpr unsigned LogonMs = 120000;
    FakeOracle::delayNextLogon(LogonMs);
    const int sessionsBefore = FakeOracle::sessionCount();
    bool pressed = false;
    OpenProjectWhile([&] {
        if (pressed ||
            !frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: "))) {
            return;
        }
        pressed = true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar->GetTreeCtrl(), &press);
    });
    ASSERT_TRUE(pressed);
    ATreeOracleRoot* node = Opened();
    ASSERT_NE(node, nullptr) << "the node stays in the project";
    EXPECT_EQ(node->GetConnection(), nullptr);
    EXPECT_EQ(node->GetTheIconId(), OracleNodeRows::FailedIconId);
    EXPECT_TRUE(Output().contains(QStringLiteral("Logon cancelled: Oracle Database")))
        << qPrintable(Output());
    EXPECT_EQ(FakeOracle::sessionCount(), sessionsBefore) << "given up before the server answered";

    EXPECT_TRUE(WaitFor([] { return FakeOracle::heldLogons() == 0; })) << "the server answered the break";
    EXPECT_EQ(FakeOracle::sessionCount(), sessionsBefore) << "no session began";
    QCoreApplication::processEvents();
    EXPECT_EQ(node->GetConnection(), nullptr);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(waiting, 0);
}

// A saved login logging on while another start of the program empties the project (its New
// project): the node goes with the project, and Escape then drops the logon's answer; nothing is
// left of it in the tree and its session is closed.
TEST_F(OracleStoredLogonTest, AProjectEmptiedWhileASavedLoginLogsOnDropsTheLogonsAnswer) {
    HoldTheSessionUsersRead();
    int shownBefore = -1;
    int shownAfter = -1;
    bool connected = true;
    GiveWhile([&] { connected = Connect("SYSTEM", "manager") != nullptr; },
              [&] {
                  if (shownBefore >= 0 || !ReadOfTheLastLogon(false)) {
                      return;
                  }
                  QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
                  shownBefore = top->childCount();
                  NewProjectInPlaceOfTheUnsavedOne();
                  shownAfter = top->childCount();
                  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                  QApplication::sendEvent(bar->GetTreeCtrl(), &press);
              });
    EXPECT_FALSE(connected);
    EXPECT_EQ(shownBefore, 1) << "the node showed while it logged on";
    EXPECT_EQ(shownAfter, 0) << "the new project holds nothing";
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 0);
    EXPECT_TRUE(ReadOfTheLastLogon(true)) << "the stand-in saw the break";
    EXPECT_TRUE(WaitFor([] { return !FakeOracle::isLoggedOn(FakeOracle::sessionCount() - 1); }));
    EXPECT_EQ(waiting, 0);
}

// The same when the server is slow to answer the logon's read: the logon goes with its node when
// the project is emptied, its read is broken at the server rather than waited for, nothing of it
// is left in the tree, and its session is closed.
TEST_F(OracleStoredLogonTest, ALogonAnsweringAfterItsProjectWasEmptiedAttachesNothing) {
    FakeOracle::everySession()
        .onPattern(SessionUserRead)
        .columns({{"USER"}})
        .rows({{"SYSTEM"}})
        .delayExecute(1000);
    int shownAfter = -1;
    bool connected = true;
    GiveWhile([&] { connected = Connect("SYSTEM", "manager") != nullptr; },
              [&] {
                  if (shownAfter >= 0 || !ReadOfTheLastLogon(false)) {
                      return;
                  }
                  NewProjectInPlaceOfTheUnsavedOne();
                  shownAfter = bar->GetProjectRoot()->GetEntry()->childCount();
              });
    EXPECT_FALSE(connected);
    EXPECT_EQ(shownAfter, 0) << "the new project holds nothing";
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 0);
    EXPECT_TRUE(ReadOfTheLastLogon(true)) << "the read was broken when its node went";
    EXPECT_TRUE(WaitFor([] { return !FakeOracle::isLoggedOn(FakeOracle::sessionCount() - 1); }));
    EXPECT_EQ(waiting, 0);
}

// A project's logon that the server holds, in the logon itself or in the session user's read after
// it, and how it ends: by the user or by the server.
enum class Hold { Logon, ReadUntilBreak, ReadForAWhile };
enum class End { Escape, NewProject, ServerAnswers };
struct HeldLogon {
    const char* name;
    Hold hold;
    End end;
};

void PrintTo(const HeldLogon& held, std::ostream* out) {
    *out << held.name;
}

class HeldProjectLogonTest : public OracleStoredLogonTest, public ::testing::WithParamInterface<HeldLogon> {
protected:
    static void HoldTheLogon(Hold hold) {
        switch (hold) {
        case Hold::Logon:
            FakeOracle::delayNextLogon(3000);
            break;
        case Hold::ReadUntilBreak:
            HoldTheSessionUsersRead();
            break;
        case Hold::ReadForAWhile:
            FakeOracle::everySession()
                .onPattern(SessionUserRead)
                .columns({{"USER"}})
                .rows({{"SYSTEM"}})
                .delayExecute(1500);
            break;
        }
    }
};

// Meanwhile the window's thread beats, the user's keys move the tree's current item, and the node
// shows in the tree as connecting; the end leaves the tree as the user expects, a logon given up
// broken at the server and the session of one given up in its read logged off.
TEST_P(HeldProjectLogonTest, TheWindowWorksMeanwhileAndTheEndIsClean) {
    const HeldLogon& test = GetParam();
    HoldTheLogon(test.hold);
    frame->show();
    const int sessionsBefore = FakeOracle::sessionCount();
    QTreeWidget* tree = bar->GetTreeCtrl();
    QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
    Heartbeat heartbeat;
    bool held = false;
    bool ended = false;
    int beats = 0;
    double longestCpuMs = 0;
    bool keyTaken = false;
    bool connecting = false;
    OpenProjectWhile([&] {
        if (ended ||
            !frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: "))) {
            return;
        }
        if (!held) {
            held = true;
            heartbeat.Restart();
            return;
        }
        if (heartbeat.Beats() < 10) {
            return;
        }
        ended = true;
        beats = heartbeat.Beats();
        longestCpuMs = heartbeat.LongestCpuMs();
        ATreeOracleRoot* node = Opened();
        // Its commands wait for the logon.
        connecting = node != nullptr && node->LogsOn() && node->CommandRuns() &&
                     node->GetConnection() == nullptr &&
                     node->GetEntry()->text(0).startsWith(QStringLiteral("Oracle Database"));
        // A key the user gives in the tree is taken while the logon runs.
        tree->setCurrentItem(top->child(0));
        QTest::keyClick(tree, Qt::Key_Home);
        keyTaken = tree->currentItem() == top;
        switch (test.end) {
        case End::Escape: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(tree, &press);
            break;
        }
        case End::NewProject:
            NewProjectInPlaceOfTheUnsavedOne();
            break;
        case End::ServerAnswers:
            break;
        }
    });
    ASSERT_TRUE(ended) << "the logon was seen held";
    EXPECT_GE(beats, 10);
    EXPECT_LE(longestCpuMs, 50.0);
    EXPECT_TRUE(keyTaken) << "the tree took the user's key";
    EXPECT_TRUE(connecting) << "the node shows, connecting";

    ATreeOracleRoot* node = Opened();
    switch (test.end) {
    case End::Escape:
        ASSERT_NE(node, nullptr) << "the node stays in the project";
        EXPECT_EQ(node->GetConnection(), nullptr);
        EXPECT_EQ(node->GetTheIconId(), OracleNodeRows::FailedIconId);
        EXPECT_TRUE(Output().contains(QStringLiteral("Logon cancelled: Oracle Database")))
            << qPrintable(Output());
        break;
    case End::NewProject:
        EXPECT_EQ(top->childCount(), 0) << "the new project holds nothing";
        break;
    case End::ServerAnswers:
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->GetConnection(), nullptr);
        EXPECT_EQ(static_cast<AOracleConnection*>(node->GetConnection())->GetSessionUser(),
                  QStringLiteral("SYSTEM"));
        EXPECT_EQ(Output(), QString());
        EXPECT_FALSE(Listed(node, {}).isEmpty()) << "its folders";
        break;
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(waiting, 0) << "the wait cursor is gone";
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
    if (test.end != End::ServerAnswers && test.hold == Hold::Logon) {
        // The given-up logon is broken at the server, which answers it without a session.
        EXPECT_TRUE(WaitFor([] { return FakeOracle::heldLogons() == 0; }));
        EXPECT_EQ(FakeOracle::sessionCount(), sessionsBefore);
    } else if (test.end != End::ServerAnswers) {
        // The session the server opened for the given-up logon is logged off by its worker.
        EXPECT_TRUE(WaitFor([sessionsBefore] {
            return FakeOracle::sessionCount() > sessionsBefore &&
                   !FakeOracle::isLoggedOn(FakeOracle::sessionCount() - 1);
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Logons, HeldProjectLogonTest,
    ::testing::Values(HeldLogon{"EscapeDuringTheLogon", Hold::Logon, End::Escape},
                      HeldLogon{"EscapeDuringTheRead", Hold::ReadUntilBreak, End::Escape},
                      HeldLogon{"ProjectEmptiedDuringTheLogon", Hold::Logon, End::NewProject},
                      HeldLogon{"ProjectEmptiedDuringTheRead", Hold::ReadUntilBreak, End::NewProject},
                      HeldLogon{"ServerAnswersTheReadLate", Hold::ReadForAWhile, End::ServerAnswers}),
    [](const ::testing::TestParamInfo<HeldLogon>& info) { return std::string(info.param.name); });

// What the user does to the project's first connection node while the logon of its second one
// holds the project's read: nothing, Disconnect database (the node leaves the tree with its
// folders, which changes the project as it does at any time) or Refresh (its folders go and are
// listed again, which changes the project).
struct EditDuringRead {
    const char* name;
    int command;  // 0: none
    bool asks;    // the command asks whether to go on
    bool changes; // the project is to be saved after it
};

void PrintTo(const EditDuringRead& edit, std::ostream* out) {
    *out << edit.name;
}

class EditDuringHeldReadTest : public OracleStoredLogonTest,
                               public ::testing::WithParamInterface<EditDuringRead> {};

// The read goes on after the held logon without the nodes the edit took away, the second node
// connects, and a change made meanwhile is still offered for saving: New project asks about it.
TEST_P(EditDuringHeldReadTest, TheProjectIsBuiltAndAChangeMeanwhileStaysUnsaved) {
    const EditDuringRead& test = GetParam();
    ASSERT_NE(SaveTwoNodesAndHoldTheirReads(false), nullptr);
    QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
    const auto lastHeld = [this](int node) { return LastHeld(node); };
    bool firstReleased = false;
    bool edited = false;
    OpenProjectWhile([&] {
        if (!firstReleased && lastHeld(0)) {
            firstReleased = true;
            FakeOracle::releaseHeld();
            return;
        }
        if (!firstReleased || edited || !lastHeld(1)) {
            return;
        }
        edited = true;
        if (test.command != 0) {
            bar->SelectAndMakeCurrent(top->child(0));
            if (test.asks) {
                boxes.answer(MessageBox::IdYes);
            }
            frame->GetCommandRouter()->Refresh();
            frame->GetCommandRouter()->GetAction(test.command)->trigger();
        }
        FakeOracle::releaseHeld();
    });
    ASSERT_TRUE(edited) << "the second logon was seen held";

    const int nodes = test.command == CommandId::Disconnect ? 1 : 2;
    ASSERT_EQ(top->childCount(), nodes);
    ATreeElement* second = bar->FindElementByItem(top->child(nodes - 1));
    EXPECT_TRUE(StoredLogons::Connected(*bar, second));
    if (nodes == 2) {
        EXPECT_FALSE(Listed(bar->FindElementByItem(top->child(0)), {}).isEmpty())
            << "the first node's folders";
    }
    EXPECT_EQ(bar->IsProjectSaved() == 0, test.changes);

    boxes.clear();
    boxes.answer(MessageBox::IdNo);
    frame->GetCommandRouter()->Refresh();
    frame->GetCommandRouter()->GetAction(CommandId::NewProject)->trigger();
    EXPECT_EQ(boxes.count(), test.changes ? 1 : 0) << qPrintable(boxes.texts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Edits, EditDuringHeldReadTest,
                         ::testing::Values(EditDuringRead{"None", 0, false, false},
                                           EditDuringRead{"Disconnect", CommandId::Disconnect, true, true},
                                           EditDuringRead{"Refresh", CommandId::Refresh, false, true}),
                         [](const ::testing::TestParamInfo<EditDuringRead>& info) {
                             return std::string(info.param.name);
                         });

// The user takes the project's first node away while the second one's logon holds the read, and
// logs on anew: the new node may take the memory the first one left. The read, going on, tells
// the new node from the one that went and leaves it as the user made it: closed, its folders
// not listed.
TEST_F(OracleStoredLogonTest, ANodeMadeWhileALogonHoldsTheReadIsNotTakenForOneThatWent) {
    ASSERT_NE(SaveTwoNodesAndHoldTheirReads(true), nullptr);
    QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
    enum class Stage { FirstHeld, SecondHeld, FirstGone, NewHeld, Done } stage = Stage::FirstHeld;
    ATreeElement* made = nullptr;
    const QString user = QStringLiteral("SYSTEM"), password = QStringLiteral("manager"),
                  connect = QStringLiteral("ORCL");
    OpenProjectWhile([&] {
        switch (stage) {
        case Stage::FirstHeld:
            if (LastHeld(0)) {
                stage = Stage::SecondHeld;
                FakeOracle::releaseHeld();
            }
            return;
        case Stage::SecondHeld:
            if (LastHeld(1)) {
                stage = Stage::FirstGone;
                bar->SelectAndMakeCurrent(top->child(0));
                boxes.answer(MessageBox::IdYes);
                frame->GetCommandRouter()->Refresh();
                frame->GetCommandRouter()->GetAction(CommandId::Disconnect)->trigger();
            }
            return;
        case Stage::FirstGone:
            // The first node and its folders have been freed.
            if (top->childCount() == 1 && !bar->DeletesDetachedElements()) {
                stage = Stage::NewHeld;
                bar->SelectAndMakeCurrent(top);
                bar->InsertNewOracleRoot(&user, &password, &connect);
                made = bar->FindElementByItem(top->child(top->childCount() - 1));
            }
            return;
        case Stage::NewHeld:
            if (top->childCount() == 2 && FakeOracle::sessionCount() > sessionsBeforeTheRead + 2) {
                stage = Stage::Done;
                FakeOracle::releaseHeld();
            }
            return;
        case Stage::Done:
            FakeOracle::releaseHeld();
            return;
        }
    });
    ASSERT_EQ(stage, Stage::Done) << "the new node was made while the second logon held the read";
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(StoredLogons::Connected(*bar, made));
    ASSERT_EQ(top->childCount(), 2);
    EXPECT_EQ(bar->FindElementByItem(top->child(1)), made) << "the new node is the one made last";
    EXPECT_FALSE(made->GetEntry()->isExpanded()) << "the first node's saved state went with it";
}

// A project merged while a logon holds the read of the opened one is read after it: the opened
// file's nodes come first, in their order, the merged file's after them.
TEST_F(OracleStoredLogonTest, AProjectMergedWhileALogonHoldsTheReadIsReadAfterIt) {
    // The opened project holds SYSTEM and HR, the merged one (the fixture's) SYSTEM.
    const QString merged = project;
    ASSERT_NE(Connect("SYSTEM", "manager"), nullptr);
    ASSERT_NE(Connect("HR", "hr"), nullptr);
    const QString opened = folder.filePath(QStringLiteral("opened.kvn"));
    ASSERT_FALSE(SaveProjectAs(opened).isEmpty());
    bar->DestroyRegisteredElements();
    qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());

    // Held, the read is answered as the server does: with the session's own user.
    FakeOracle::everySession().onPattern(SessionUserRead).columns({{"USER"}}).holdUntilReleased();
    frame->show();
    QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
    QString chosen = opened;
    bool merging = false;
    bool mergeGiven = false;
    int shownAfterTheMerge = -1;
    GiveWhile([this] { frame->GetCommandRouter()->GetAction(CommandId::OpenProject)->trigger(); },
              [&] {
                  if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                      dialog->selectFile(chosen);
                      QMetaObject::invokeMethod(dialog, "accept");
                      return;
                  }
                  if (mergeGiven) {
                      FakeOracle::releaseHeld();
                      return;
                  }
                  if (merging || top->childCount() != 1 ||
                      !StoredLogons::LogsOn(*bar, bar->FindElementByItem(top->child(0))) ||
                      !ReadOfTheLastLogon(false)) {
                      return;
                  }
                  // The first node's logon holds the read: the user merges the other file. Given
                  // outside this step, which answers the merge's file dialog.
                  merging = true;
                  chosen = merged;
                  QTimer::singleShot(0, frame.get(), [&] {
                      boxes.answer(MessageBox::IdNo);
                      frame->GetCommandRouter()->Refresh();
                      frame->GetCommandRouter()->GetAction(CommandId::MergeProject)->trigger();
                      shownAfterTheMerge = top->childCount();
                      mergeGiven = true;
                  });
              });
    ASSERT_TRUE(mergeGiven) << "the first logon was seen held";
    EXPECT_EQ(shownAfterTheMerge, 1) << "the merged file waits for the read before it";
    ASSERT_TRUE(WaitFor([this, top] {
        FakeOracle::releaseHeld();
        return top->childCount() == 3 && StoredLogons::AllAnswered(*bar, 0);
    }));
    QStringList users;
    for (int i = 0; i < top->childCount(); ++i) {
        EXPECT_TRUE(StoredLogons::Connected(*bar, bar->FindElementByItem(top->child(i)))) << i;
        users << top->child(i)->text(0).section(QStringLiteral(" - "), 1, 1);
    }
    EXPECT_EQ(users, (QStringList{"SYSTEM", "HR", "SYSTEM"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(waiting, 0);
}

// The main window goes while the server holds a project's logon (the program closing): the logon
// goes with its node, its read is broken at the server and its session logged off, and nothing
// of it is used afterwards.
TEST_F(OracleStoredLogonTest, TheMainWindowGoingDuringAHeldLogonGivesItUp) {
    HoldTheSessionUsersRead();
    frame->show();
    bool gone = false;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        if (gone) {
            return;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(project);
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
        // Once the window shows that it waits.
        if (ReadOfTheLastLogon(false) &&
            frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: "))) {
            gone = true;
            frame.reset();
        }
    });
    ticks.start();
    frame->GetCommandRouter()->GetAction(CommandId::OpenProject)->trigger();
    ASSERT_TRUE(WaitFor([&gone] { return gone; })) << "the logon was seen held";
    ticks.stop();
    EXPECT_TRUE(WaitFor([] { return ReadOfTheLastLogon(true); })) << "the stand-in saw the break";
    EXPECT_TRUE(WaitFor([] { return !FakeOracle::isLoggedOn(FakeOracle::sessionCount() - 1); }));
    EXPECT_EQ(waiting, 0) << "the wait cursor is gone";
    // A main window again, for the fixture's end.
    frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->Create());
    bar = frame->GetWorkBar();
}

// Undelayed, the project's login connects as before: the session user read, the node's folders
// listed when it opens, nothing said.
TEST_F(OracleStoredLogonTest, AnUndelayedProjectLogonConnectsAsBefore) {
    OpenProjectWhile([] {});
    ATreeOracleRoot* node = Opened();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetConnection(), nullptr);
    EXPECT_EQ(static_cast<AOracleConnection*>(node->GetConnection())->GetSessionUser(),
              QStringLiteral("SYSTEM"));
    EXPECT_NE(node->GetTheIconId(), OracleNodeRows::FailedIconId);
    EXPECT_EQ(Output(), QString());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(waiting, 0);
    EXPECT_FALSE(Listed(node, {}).isEmpty()) << "its folders";
}

// Disconnect database takes the opened project's node away: the project is to be saved again,
// the close of the program asks for it, and the file written then no longer holds the node.
TEST_F(OracleStoredLogonTest, DisconnectingAProjectsNodeLeavesTheProjectToBeSaved) {
    OpenProjectWhile([] {});
    ATreeOracleRoot* node = Opened();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(bar->IsProjectSaved(), 0) << "as opened";
    frame->show();
    bar->SelectAndMakeCurrent(node->GetEntry());
    boxes.answer(MessageBox::IdYes);
    frame->GetCommandRouter()->Refresh();
    QAction* disconnect = frame->GetCommandRouter()->GetAction(CommandId::Disconnect);
    ASSERT_TRUE(disconnect->isEnabled());
    disconnect->trigger();
    ASSERT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(bar->IsProjectSaved(), 0);
    EXPECT_TRUE(frame->windowTitle().contains(QStringLiteral(" *]"))) << qPrintable(frame->windowTitle());

    boxes.clear();
    boxes.answer(MessageBox::IdYes);
    EXPECT_TRUE(frame->close());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(
        boxes.texts().constFirst().startsWith(QStringLiteral("Project %1 has not been saved.").arg(project)))
        << qPrintable(boxes.texts().constFirst());
    QFile saved(project);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saved.readAll().contains("ATreeOracleRoot"));
}

// The login dialog reads the session user on its worker after the logon: while the server holds
// that read the window beats, and Cancel (Escape in the dialog) breaks it at the server, adds no
// node and says so; the given-up session is logged off by its worker.
TEST_F(OracleStoredLogonTest, CancelInTheLoginDialogBreaksTheSessionUsersReadAtTheServer) {
    HoldTheSessionUsersRead();
    frame->show();
    const int nodesBefore = bar->GetProjectRoot()->GetEntry()->childCount();
    Heartbeat heartbeat;
    bool filled = false;
    bool pressed = false;
    double longestCpuMs = 0;
    int beatsWhileHeld = 0;
    GiveWhile([this] { frame->GetCommandRouter()->GetAction(CommandId::OracleConnect)->trigger(); },
              [&] {
                  auto* dialog = qobject_cast<CLoginDlg*>(QApplication::activeModalWidget());
                  if (dialog == nullptr || pressed)
                      return;
                  if (!filled) {
                      filled = true;
                      dialog->SetFieldText(CLoginDlg::User, QStringLiteral("SYSTEM"));
                      dialog->SetFieldText(CLoginDlg::Password, QStringLiteral("manager"));
                      dialog->SetFieldText(CLoginDlg::Connect, QStringLiteral("ORCL"));
                      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                      return;
                  }
                  if (!ReadOfTheLastLogon(false))
                      return;
                  if (beatsWhileHeld == 0) {
                      heartbeat.Restart();
                      beatsWhileHeld = -1;
                      return;
                  }
                  if (heartbeat.Beats() < 10)
                      return;
                  pressed = true;
                  beatsWhileHeld = heartbeat.Beats();
                  longestCpuMs = heartbeat.LongestCpuMs();
                  QTest::keyClick(dialog, Qt::Key_Escape);
              });
    ASSERT_TRUE(pressed) << "the read reached the server";
    EXPECT_GE(beatsWhileHeld, 10);
    EXPECT_LE(longestCpuMs, 50.0);
    EXPECT_TRUE(ReadOfTheLastLogon(true)) << "the stand-in saw the break";
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), nodesBefore)
        << "no node for a cancelled logon";
    EXPECT_TRUE(Output().contains(QStringLiteral("Logon of SYSTEM cancelled at the server")))
        << qPrintable(Output());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_TRUE(WaitFor([] { return !FakeOracle::isLoggedOn(FakeOracle::sessionCount() - 1); }));
}

// Leaving the program, or opening another project, while a logon holds the read of a merged
// project: the question about the unsaved project answered yes, the save is refused and says why,
// for the tree lacks the merged file's nodes still to come; the file keeps the project as saved,
// the program and the project stay, and once the read has ended the project is saved whole.
TEST_F(OracleStoredLogonTest, LeavingWhileAMergedProjectIsStillReadSavesNoHalfProject) {
    const QString merged = project;
    ASSERT_NE(Connect("HR", "hr"), nullptr);
    const QString opened = folder.filePath(QStringLiteral("opened.kvn"));
    ASSERT_FALSE(SaveProjectAs(opened).isEmpty());
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    const QString title = QStringLiteral("Changed");
    ASSERT_NE(bar->InsertNewFolder(&title), nullptr);
    ASSERT_EQ(bar->IsProjectSaved(), 0);
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    FakeOracle::everySession().onPattern(SessionUserRead).columns({{"USER"}}).holdUntilReleased();
    frame->show();
    QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
    const int openNodes = top->childCount();
    // The merge's own question about the unsaved project: go on without saving.
    boxes.answer(MessageBox::IdNo);
    bool left = true;
    bool tried = false;
    int shownAfterTheOpen = -1;
    GiveWhile([this] { frame->GetCommandRouter()->GetAction(CommandId::MergeProject)->trigger(); },
              [&] {
                  if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                      dialog->selectFile(merged);
                      QMetaObject::invokeMethod(dialog, "accept");
                      return;
                  }
                  if (tried) {
                      FakeOracle::releaseHeld();
                      return;
                  }
                  if (top->childCount() != openNodes + 1 ||
                      !StoredLogons::LogsOn(*bar, bar->FindElementByItem(top->child(openNodes))) ||
                      !ReadOfTheLastLogon(false)) {
                      return;
                  }
                  tried = true;
                  boxes.clear();
                  boxes.answer(MessageBox::IdYes);
                  left = frame->close();
                  // Another project opened meanwhile asks the same, and stays out.
                  boxes.answer(MessageBox::IdYes);
                  const FileDialogAnswer answer({opened});
                  frame->GetCommandRouter()->GetAction(CommandId::OpenProject)->trigger();
                  shownAfterTheOpen = top->childCount();
              });
    ASSERT_TRUE(tried) << "the merged node's logon was seen held";
    EXPECT_FALSE(left) << "the program stays";
    EXPECT_EQ(shownAfterTheOpen, openNodes + 1) << "the open project stays";
    ASSERT_EQ(boxes.count(), 4) << qPrintable(boxes.texts().join(u'\n'));
    for (const int refusal : {1, 3}) {
        EXPECT_TRUE(boxes.texts().at(refusal).contains(QStringLiteral("still being read")))
            << qPrintable(boxes.texts().at(refusal));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == before) << "the file took a half-read project";
    file.close();

    ASSERT_TRUE(WaitFor([this, top, openNodes] {
        FakeOracle::releaseHeld();
        return top->childCount() == openNodes + 1 && StoredLogons::AllAnswered(*bar, 0);
    }));
    frame->GetCommandRouter()->Refresh();
    frame->GetCommandRouter()->GetAction(CommandId::SaveProject)->trigger();
    EXPECT_NE(bar->IsProjectSaved(), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("ATreeOracleRoot"), 2) << "the open node and the merged one";
}

// A project's node whose logon the server refused stays with its folders. Opening one of them logs
// on again: while the server still refuses, a box gives its text and the folder keeps its
// placeholder; once the server takes the logon the folder lists, and so do the others and those
// of the node's copy.
TEST_F(OracleStoredLogonTest, AFolderBelowANodeWhoseLogonFailedLogsOnAgainAndLists) {
    ATreeOracleRoot* saved = Connect("SYSTEM", "manager");
    ASSERT_NE(saved, nullptr);
    ASSERT_FALSE(Listed(saved, {}).isEmpty());
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    const QString title = QStringLiteral("Copies");
    ATreeFolder* copies = bar->InsertNewFolder(&title);
    ASSERT_NE(copies, nullptr);
    bar->GetTreeCtrl()->MoveOrCloneItem(saved->GetEntry(), copies->GetEntry());
    ASSERT_EQ(copies->GetEntry()->childCount(), 1);
    ASSERT_FALSE(SaveProjectAs(project).isEmpty());
    bar->DestroyRegisteredElements();
    qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
    frame->show();

    const QString refusal = QStringLiteral("ORA-12541: TNS:no listener");
    FakeOracle::refuseNextLogon(12541, refusal.toStdString());
    FakeOracle::refuseNextLogon(12541, refusal.toStdString());
    OpenProjectWhile([] {});
    QTreeWidgetItem* top = bar->GetProjectRoot()->GetEntry();
    ASSERT_EQ(top->childCount(), 2);
    auto* node = dynamic_cast<ATreeOracleRoot*>(bar->FindElementByItem(top->child(0)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetConnection(), nullptr);
    EXPECT_TRUE(Output().contains(refusal)) << qPrintable(Output());
    ASSERT_EQ(top->child(1)->childCount(), 1);
    ATreeElement* copy = bar->FindElementByItem(top->child(1)->child(0));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetCloneFlag(), 0);
    EXPECT_EQ(copy->GetConnection(), nullptr);
    ATreeElement* schemas = Child(node, QStringLiteral("Schemas"));
    ASSERT_NE(schemas, nullptr);
    ASSERT_TRUE(schemas->HasPlaceholder());

    boxes.clear();
    Expand(schemas);
    ASSERT_TRUE(WaitFor([this, node] { return !StoredLogons::LogsOn(*bar, node) && boxes.count() > 0; }))
        << "a logon again, and its answer told";
    EXPECT_TRUE(boxes.texts().join(u'\n').contains(refusal)) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(node->GetConnection(), nullptr);
    EXPECT_TRUE(schemas->HasPlaceholder()) << "opening again tries again";
    grabToPng(frame.get(), QStringLiteral("oracle-project-logon-again-refused"));

    boxes.clear();
    schemas->GetEntry()->setExpanded(false);
    Expand(schemas);
    ASSERT_TRUE(WaitFor([schemas] { return Labels(schemas).contains(QStringLiteral("HR")); }))
        << qPrintable(Labels(schemas).join(u'\n'));
    ASSERT_NE(node->GetConnection(), nullptr);
    EXPECT_NE(node->GetTheIconId(), OracleNodeRows::FailedIconId);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    ATreeElement* users = Child(node, QStringLiteral("Users"));
    ASSERT_NE(users, nullptr);
    Expand(users);
    EXPECT_TRUE(WaitFor([users] { return Labels(users).contains(QStringLiteral("HR")); }))
        << qPrintable(Labels(users).join(u'\n'));
    EXPECT_EQ(copy->GetConnection(), node->GetConnection()) << "the copy works on the node's connection";
    ATreeElement* copiedSchemas = At(copy, {QStringLiteral("Schemas")});
    ASSERT_NE(copiedSchemas, nullptr);
    Expand(copiedSchemas);
    EXPECT_TRUE(WaitFor([copiedSchemas] { return Labels(copiedSchemas).contains(QStringLiteral("HR")); }))
        << qPrintable(Labels(copiedSchemas).join(u'\n'));
    grabToPng(frame.get(), QStringLiteral("oracle-project-logon-again-listed"));
}

// A project's node whose logon the server refused, saved without its folders, keeps an expand
// button: opening it logs on again and shows its folders.
TEST_F(OracleStoredLogonTest, ANodeWhoseLogonFailedLogsOnAgainWhenOpened) {
    FakeOracle::refuseNextLogon(12541, "ORA-12541: TNS:no listener");
    OpenProjectWhile([] {});
    ATreeOracleRoot* node = Opened();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetConnection(), nullptr);
    ASSERT_TRUE(node->HasPlaceholder()) << "it can be opened";

    frame->show();
    Expand(node);
    ASSERT_TRUE(WaitFor([this, node] { return StoredLogons::Connected(*bar, node, 0); }))
        << qPrintable(Output() + boxes.texts().join(u'\n')) << " logs on "
        << StoredLogons::LogsOn(*bar, node);
    ASSERT_TRUE(WaitFor([node] { return !Labels(node).filter(QRegularExpression("^Schemas")).isEmpty(); }))
        << qPrintable(Labels(node).join(u'\n'));
    EXPECT_NE(node->GetTheIconId(), OracleNodeRows::FailedIconId);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

} // namespace
