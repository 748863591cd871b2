#pragma once

#include "Editor/SqlWindowFixture.h"
#include "FakeOracleClient.h"
#include "Settings/ARegKey.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Shell/ShellFixture.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "support/StoredLogons.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidgetItem>
#include <string>
#include <vector>

// The started program logged on to the dictionary of the sample schemas from its work bar.
class OracleProgramFixture : public SqlWindowFixture {
protected:
    void SetUp() override {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        SqlWindowFixture::SetUp();
        bar = frame->GetWorkBar();
    }
    void TearDown() override {
        bar->DestroyRegisteredElements();
        SqlWindowFixture::TearDown();
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QString());
    }

    static bool Idle(const ATreeElement* node) {
        const TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
        return lane == nullptr || !lane->Busy();
    }

    // The unit at the path below a new login as the user, every step expanded on the way.
    ATreeElement* Unit(const char* user, const char* password, const QStringList& path) {
        const QString u = QString::fromLatin1(user), p = QString::fromLatin1(password),
                      c = QStringLiteral("ORCL");
        bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
        bar->InsertNewOracleRoot(&u, &p, &c);
        QTreeWidgetItem* project = bar->GetProjectRoot()->GetEntry();
        ATreeElement* root = bar->FindElementByItem(project->child(project->childCount() - 1));
        return StoredLogons::Connected(*bar, root) ? Below(root, path) : nullptr;
    }

    // The node at the path below the node, every step expanded on the way.
    ATreeElement* Below(ATreeElement* node, const QStringList& path) {
        for (const QString& step : path) {
            bar->SelectAndMakeCurrent(node->GetEntry());
            node->OnExpanding();
            if (!WaitFor([node] { return Idle(node); })) {
                return nullptr;
            }
            ATreeElement* next = nullptr;
            for (int i = 0; i < node->GetEntry()->childCount() && next == nullptr; ++i) {
                if (node->GetEntry()->child(i)->text(0).startsWith(step)) {
                    next = bar->FindElementByItem(node->GetEntry()->child(i));
                }
            }
            if (next == nullptr) {
                return nullptr;
            }
            node = next;
        }
        return node;
    }

    // A key reaches the main frame's actions only in the active window: the welcome window of the
    // first start goes, as the user closes it, and the main window becomes the active one.
    bool ActivateMainWindow() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != frame && window->isVisible() && window->inherits("AWelcome")) {
                window->close();
            }
        }
        frame->activateWindow();
        return WaitFor([this] { return QApplication::activeWindow() == frame; });
    }

    // Whether a session of the stand-in executed a statement that starts with the text.
    static bool Executed(const std::string& start) {
        for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                if (text.rfind(start, 0) == 0) {
                    return true;
                }
            }
        }
        return false;
    }

    // Double-clicks the unit and waits until its source has been read.
    void Open(ATreeElement* unit) {
        bar->SelectAndMakeCurrent(unit->GetEntry());
        unit->OnDblclk();
        ASSERT_TRUE(WaitFor([unit] { return Idle(unit); }));
    }

    // Every session of the stand-in holds the statements the pattern finds until they are broken;
    // the statement describes the columns given.
    static void Hold(const char* statement, int columnCount) {
        std::vector<FakeOracle::Column> columns;
        for (int column = 0; column < columnCount; ++column) {
            columns.push_back({"C" + std::to_string(column)});
        }
        FakeOracle::everySession().onPattern(statement).columns(columns).blockUntilBreak();
    }
    // The key pressed in the widget.
    static void Press(QWidget* widget, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    QAction* Action(int command) const { return frame->GetCommandRouter()->GetAction(command); }
    // The main frame's command, once it offers it for what has the focus.
    bool Trigger(int command) {
        if (!WaitFor([this, command] {
                frame->GetCommandRouter()->Refresh();
                return Action(command)->isEnabled();
            })) {
            ADD_FAILURE() << "command " << command << " not offered";
            return false;
        }
        Action(command)->trigger();
        return true;
    }
    // Drop object on the node as the main frame gives it, its question answered yes, until the
    // output window shows the line.
    void Drop(ATreeElement* node, const QString& line) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        boxes->answer(MessageBox::IdYes);
        ASSERT_TRUE(Trigger(CommandId::DropObject));
        ASSERT_TRUE(WaitFor([this, &line] { return Output().contains(line); })) << qPrintable(Output());
    }
    QMdiSubWindow* Opened() const { return frame->GetMdiArea()->activeSubWindow(); }
    QString Output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }

    CWorkBar* bar = nullptr;
    FakeOracle::Scope fake;
};
