#pragma once

#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/ShellFixture.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "support/ExpandButton.h"
#include "support/Heartbeat.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/StoredLogons.h"

#include <QFile>
#include <QSignalBlocker>
#include <QTest>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A main frame with its work bar for the tests of a database tree, and the user's steps on it:
// expanding a node until its listing is in, and reading the labels below it.
class DatabaseTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->Create());
        bar = frame->GetWorkBar();
        frame->resize(700, 900);
        SetOptions(QStringLiteral("1"), QStringLiteral("1"));
    }

    void TearDown() override {
        bar->DestroyRegisteredElements();
        frame.reset();
    }

    static void SetOptions(const QString& checkChild, const QString& showCount) {
        QString* options = AppContext::GetPreferences()->GetDialogOptions();
        options[Option::CheckChild] = checkChild;
        options[Option::ShowCount] = showCount;
    }

    static bool ListingRuns(const ATreeElement* node) {
        TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
        return lane != nullptr && lane->Busy();
    }

    // Waits until the connection's worker has answered the commands given on it (and run what
    // they held behind them).
    static bool Settled(const AConnection* connection) {
        return WaitFor([connection] {
            const TreeListingLane* lane = TreeListingLane::Find(connection);
            return lane == nullptr || !lane->Busy();
        });
    }

    // Expands the node as the user does and waits until its listing has ended.
    void Expand(ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->GetEntry()->setExpanded(true);
        node->OnExpanding();
        ASSERT_TRUE(WaitFor([node] { return !ListingRuns(node); })) << qPrintable(Label(node));
    }

    // Expands the node as the user does while the server keeps the answers to its work until
    // release lets them go. What the node shows before any answer came is checked by before; then
    // the window must beat on ten times, none of its own turns over 50 ms, while the work waits
    // on the connection's worker. Returns once every answer is in.
    void ExpandWhileTheServerHolds(ATreeElement* node, const std::function<void()>& before,
                                   const std::function<void()>& release) {
        Heartbeat heartbeat;
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->GetEntry()->setExpanded(true);
        before();
        ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        EXPECT_TRUE(ListingRuns(node)) << "the work waits for the server";
        release();
        ASSERT_TRUE(Settled(node->GetConnection()));
    }

    static QString Label(const ATreeElement* node) { return node->GetEntry()->text(0); }

    // The node's count of its children as it comes from the connection's worker; none when it
    // did not come.
    static std::optional<int> Counted(ATreeElement* node) {
        const auto count = std::make_shared<std::optional<int>>();
        node->CountChildren([count](int counted) { *count = counted; });
        if (!WaitFor([&count] { return count->has_value(); })) {
            return std::nullopt;
        }
        return *count;
    }

    // The count behind a folder's label ("Tables [5]"), 0 without one.
    static int CountInLabel(const QString& label) {
        const qsizetype open = label.lastIndexOf(u'[');
        return open < 0 ? 0 : label.mid(open + 1).chopped(1).toInt();
    }

    static QStringList Labels(const ATreeElement* node) {
        QStringList labels;
        for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
            labels << node->GetEntry()->child(i)->text(0);
        }
        return labels;
    }

    // Expands the node once, as a command does, without the tree's own expansion, and waits
    // until its listing has ended: a failing listing is tried once.
    void ExpandOnce(ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnExpanding();
        ASSERT_TRUE(WaitFor([node] { return !ListingRuns(node); })) << qPrintable(Label(node));
    }

    // The child whose label begins with the text.
    ATreeElement* Child(const ATreeElement* node, const QString& label) const {
        for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
            QTreeWidgetItem* item = node->GetEntry()->child(i);
            if (item->text(0).startsWith(label)) {
                return bar->FindElementByItem(item);
            }
        }
        ADD_FAILURE() << "no child " << qPrintable(label) << " under " << qPrintable(Label(node));
        return nullptr;
    }

    // The node at the path below the node, expanding every step.
    ATreeElement* At(ATreeElement* node, const QStringList& path) {
        for (const QString& step : path) {
            Expand(node);
            node = Child(node, step);
            if (node == nullptr) {
                return nullptr;
            }
        }
        return node;
    }

    // The children of the folder at the path below the node, expanding every step.
    QStringList Listed(ATreeElement* node, const QStringList& path) {
        node = At(node, path);
        if (node == nullptr) {
            return {};
        }
        Expand(node);
        return Labels(node);
    }

    // Saves the work bar's project to the path; what the file holds, empty when it failed.
    QByteArray SaveProjectAs(const QString& path) {
        bar->SetProjectFile(path);
        if (bar->SaveProject() != 1) {
            return {};
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Empties the work bar and its output and opens the project; its first node, or null.
    ATreeElement* Reopen(const QString& path) {
        bar->DestroyRegisteredElements();
        qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
        frame->GetOutputBar()->GetOutputEdit()->clear();
        if (bar->OpenProject(path) != 1 || !StoredLogons::AllAnswered(*bar) ||
            bar->GetProjectRoot()->GetEntry()->childCount() == 0) {
            return nullptr;
        }
        return bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(0));
    }

    // A connection node saved before it was ever expanded, reopened from the project: the
    // labels below it after the Right key on its item, as the user opens it; empty when it shows
    // no expand button.
    QStringList OpenedByRightKey(const QString& path) {
        ATreeElement* reloaded = Reopen(path);
        if (reloaded == nullptr || reloaded->GetEntry()->childCount() == 0) {
            ADD_FAILURE() << "no expand button";
            return {};
        }
        frame->show();
        bar->GetProjectRoot()->GetEntry()->setExpanded(true);
        AWorkTree* tree = bar->GetTreeCtrl();
        tree->setCurrentItem(reloaded->GetEntry());
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Right);
        if (!WaitFor([reloaded] { return reloaded->GetEntry()->isExpanded() && !ListingRuns(reloaded); })) {
            return {};
        }
        return Labels(reloaded);
    }

    // The output after a listing found the session of the connection node closed by the server
    // and it was logged in again.
    static QStringList LoggedInAgain(const ATreeElement* root) {
        return {QStringLiteral("The server had closed the session of %1: it has been logged in again.")
                    .arg(Label(root))};
    }

    // Opens the folder, whose listing finds the session of the connection node lost, while the
    // node's stored password is no longer the server's: the folder keeps its expand button and
    // nothing of the lost session reaches the output window. The node has its password back
    // after; the texts of the boxes that told why are returned, and the boxes cleared.
    QStringList RefusedLoginAgain(ATreeElement* root, ATreeElement* folder) {
        const int passwordIndex = root->GetPasswordParameterIndex();
        const QString password = root->GetStoredStringParameter(passwordIndex);
        root->SetStoredStringParameter(QStringLiteral("changed-elsewhere"), passwordIndex);
        root->InitializeClass(nullptr);
        frame->GetOutputBar()->GetOutputEdit()->clear();
        boxes.clear();
        ExpandOnce(folder);
        EXPECT_EQ(folder->GetAlreadyLoaded(), 0);
        EXPECT_EQ(folder->GetEntry()->childCount(), 1);
        EXPECT_EQ(OutputLines(), QStringList{});
        root->SetStoredStringParameter(password, passwordIndex);
        root->InitializeClass(nullptr);
        const QStringList told = boxes.texts();
        boxes.clear();
        return told;
    }

    QString Output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    QStringList OutputLines() const { return Output().split(u'\n', Qt::SkipEmptyParts); }

    // The window grabbed to build/screens/<name>.png with the project and the nodes shown open.
    void GrabTree(const QString& name, std::initializer_list<ATreeElement*> open) {
        const QSignalBlocker quiet(bar->GetTreeCtrl());
        bar->GetProjectRoot()->GetEntry()->setExpanded(true);
        for (ATreeElement* node : open) {
            node->GetEntry()->setExpanded(true);
        }
        bar->GetTreeCtrl()->scrollToTop();
        grabToPng(frame.get(), name);
    }

    std::unique_ptr<CMainFrame> frame;
    CWorkBar* bar = nullptr;
    MessageRecorder boxes;
};
