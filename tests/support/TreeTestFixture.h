#pragma once

#include "../Shell/ShellFixture.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QFile>
#include <QSignalBlocker>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

// A main frame with its work bar for the tests of a database tree: nodes are expanded as the
// user does, and their labels read back.
class TreeTestFixture : public ::testing::Test {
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

    // Expands the node as the user does, once, and waits until its listing has ended.
    void Expand(ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        {
            const QSignalBlocker quiet(bar->GetTreeCtrl());
            node->GetEntry()->setExpanded(true);
        }
        node->OnExpanding();
        ASSERT_TRUE(WaitFor([node] { return !ListingRuns(node); })) << qPrintable(Label(node));
    }

    static bool ListingRuns(const ATreeElement* node) {
        TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
        return lane != nullptr && lane->Busy();
    }

    static QString Label(const ATreeElement* node) { return node->GetEntry()->text(0); }

    static QStringList Labels(const ATreeElement* node) {
        QStringList labels;
        for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
            labels << node->GetEntry()->child(i)->text(0);
        }
        return labels;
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
    ATreeElement* Walk(ATreeElement* node, const QStringList& path) {
        for (const QString& step : path) {
            Expand(node);
            node = Child(node, step);
            if (node == nullptr) {
                return nullptr;
            }
        }
        return node;
    }

    // The children of the folder at the path below the node.
    QStringList Listed(ATreeElement* node, const QStringList& path) {
        node = Walk(node, path);
        if (node == nullptr) {
            return {};
        }
        Expand(node);
        return Labels(node);
    }

    // The top-level node at the position, after the project was read again.
    ATreeElement* TopNode(int index) const {
        return bar->FindElementByItem(bar->GetProjectRoot()->GetEntry()->child(index));
    }

    // Saves the project to the path and reads it back into an empty work bar.
    void SaveAndReload(const QString& path, QByteArray* saved = nullptr) {
        bar->SetProjectFile(path);
        ASSERT_EQ(bar->SaveProject(), 1);
        if (saved != nullptr) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            *saved = file.readAll();
        }
        bar->DestroyRegisteredElements();
        while (bar->GetProjectRoot()->GetEntry()->childCount() > 0) {
            delete bar->GetProjectRoot()->GetEntry()->takeChild(0);
        }
        frame->GetOutputBar()->GetOutputEdit()->clear();
        ASSERT_EQ(bar->OpenProject(path), 1);
    }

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

    QString Output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    QStringList OutputLines() const { return Output().split(u'\n', Qt::SkipEmptyParts); }

    std::unique_ptr<CMainFrame> frame;
    CWorkBar* bar = nullptr;
    MessageRecorder boxes;
};
