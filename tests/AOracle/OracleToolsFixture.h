#pragma once

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/OracleDialogs/AFuncWizardComboBox.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "DockableWindow/AWatchList.h"
#include "DockableWindow/AWatchListCtrl.h"
#include "Editor/CSampleView.h"
#include "Editor/TextViewArea.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "OracleProgramFixture.h"
#include "ReadAsOtherSession.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "Tree/TreeListingLane.h"
#include "Wizard/CWizardDlg.h"
#include "Wizard/WizardPage.h"
#include "platform/CommandIds.h"
#include "platform/gui/ControlName.h"
#include "support/DebuggedEditors.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <ostream>
#include <regex>
#include <utility>
#include <vector>

// The Oracle tools as a user reaches them from the tree of the started program, logged on
// through the work bar.
class OracleToolsFromTheTreeTest : public OracleProgramFixture {
protected:
    // A run steps through two sessions and the stand-in's debugger: a loaded machine takes its
    // time, so the wait is a generous one.
    static bool Eventually(const std::function<bool()>& condition) { return WaitFor(condition, 30000); }

    void TearDown() override {
        if (frame->GetDebuggerRunning()) {
            Action(CommandId::DebugStop)->trigger();
            Eventually([this] { return !frame->GetDebuggerRunning(); });
        }
        AOracleUtil::DeleteAllBreakpoints();
        AOracleUtil::DeleteAllWatchList();
        OracleProgramFixture::TearDown();
    }

    // Execute on the unit, the execution wizard's pages taken as they come with Next and End: on
    // the page of values each value typed for its argument, its row clicked in the list first; on
    // the page of parameters the transaction's button clicked. The call block it wrote, in its new
    // editor.
    CSampleView* CallBlockOf(ATreeElement* unit, const std::vector<std::pair<QString, QString>>& values = {},
                             int transaction = AOracleProcWizard1::NeitherId) {
        bar->SelectAndMakeCurrent(unit->GetEntry());
        const CSampleView* before = activeEditor();
        QTimer poll;
        // The wizard is driven from inside its own event loop, never inside a lane's turn.
        QObject::connect(&poll, &QTimer::timeout, [&poll, &values, transaction] {
            auto* wizard = qobject_cast<CWizardDlg*>(QApplication::activeModalWidget());
            if (wizard == nullptr || TreeListingLane::AnyPuttingRowsIn()) {
                return;
            }
            poll.stop();
            Drive(wizard, values, transaction);
        });
        poll.start(5);
        if (!Trigger(CommandId::Execute) ||
            !Eventually([this, before] { return activeEditor() != nullptr && activeEditor() != before; })) {
            return nullptr;
        }
        return activeEditor();
    }
    static QPushButton* NextButton(CWizardDlg* wizard) {
        return qobject_cast<QPushButton*>(ControlName::Find(wizard, CWizardDlg::NextId));
    }
    // Whether the wizard offers Next with every page's read in.
    static bool Ready(CWizardDlg* wizard) {
        for (int i = 0; i < wizard->GetPageCount(); ++i) {
            if (wizard->GetDialog(i)->Waits()) {
                return false;
            }
        }
        return NextButton(wizard)->isEnabled();
    }
    static void Drive(CWizardDlg* wizard, const std::vector<std::pair<QString, QString>>& values,
                      int transaction) {
        const int pages = wizard->GetPageCount();
        for (int page = 0; page < pages; ++page) {
            ASSERT_TRUE(WaitFor([wizard] { return Ready(wizard); }));
            WizardPage* shown = wizard->GetDialog(wizard->GetCurrentIndex());
            if (auto* arguments = dynamic_cast<AOracleProcWizard3*>(shown)) {
                for (const auto& [argument, value] : values) {
                    TypeValue(arguments, argument, value);
                }
            } else if (dynamic_cast<AOracleProcWizard1*>(shown) != nullptr) {
                auto* button = qobject_cast<QAbstractButton*>(ControlName::Find(shown, transaction));
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            NextButton(wizard)->click();
        }
    }
    // The argument's row clicked in the list under the box, and the value typed over the entry.
    static void TypeValue(AOracleProcWizard3* page, const QString& argument, const QString& value) {
        QTreeView* list = page->GetArgumentList();
        int row = 0;
        while (row < list->model()->rowCount() &&
               list->model()->index(row, 0).data().toString() != argument) {
            ++row;
        }
        ASSERT_LT(row, list->model()->rowCount()) << qPrintable(argument);
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QLineEdit* entry = page->GetComboBox()->lineEdit();
        ASSERT_EQ(page->GetComboBox()->currentIndex(), row);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, value);
        ASSERT_EQ(page->GetComboBox()->GetCurColumnItem(row, 2), value);
    }
    // ADD_JOB_HISTORY's editor opened from the tree, the profiler switched on at its node, and the
    // execution wizard's call block in its new editor.
    void ProfileTheCallBlock(const std::vector<std::pair<QString, QString>>& values = {}) {
        ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"});
        ASSERT_NE(unit, nullptr);
        Open(unit);
        profiledUnit = activeEditor();
        ASSERT_NE(profiledUnit, nullptr);
        bar->SelectAndMakeCurrent(unit->GetEntry());
        ASSERT_TRUE(Trigger(CommandId::Profiler));
        ASSERT_TRUE(frame->GetProfilerState());
        callBlock = CallBlockOf(unit, values);
        ASSERT_NE(callBlock, nullptr);
    }
    // F9 in the editor, as the user runs its block.
    void Run(CSampleView* editor) {
        ASSERT_TRUE(ActivateMainWindow());
        editor->GetArea()->setFocus();
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    }
    // Debugger on/off at the node, as the main frame gives it; true once the mode is on.
    bool DebuggerOn(ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        return Trigger(CommandId::Debugger) && Eventually([this] { return frame->GetDebuggerMode(); });
    }
    // A double click on the editor's line (1-based), which toggles its breakpoint.
    static void DoubleClickLine(CSampleView* editor, int line) {
        QTest::mouseDClick(editor->Viewport(), Qt::LeftButton, {},
                           editor->TextToClient(QPoint(1, line - 1)) +
                               QPoint(2, editor->GetLineHeight() / 2));
    }
    static int ExecutionLine(CSampleView* editor) { return DebuggedEditors::executionLine(editor); }
    CSampleView* UnitEditor(const QString& name) const {
        return DebuggedEditors::unitEditor(*frame->GetMdiArea(), name);
    }
    // The program waits in the editor at the line.
    bool HaltsAt(CSampleView* editor, int line) {
        return Eventually([editor, line] { return ExecutionLine(editor) == line && editor->GetBusy() == 0; });
    }
    // Browse data on the node through the main frame's action: the grid's column headers and its
    // rows (the header row included) once it has read; nothing when no grid opened or it did not
    // end its read.
    struct Browsed {
        QStringList header;
        int rows = 0;
    };
    std::optional<Browsed> BrowseData(ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        node->OnSetFocus();
        const int before = windowCount();
        if (!Trigger(CommandId::BrowseData) ||
            !Eventually([this, before] { return windowCount() > before; })) {
            return std::nullopt;
        }
        CMyGridView* grid = activeEditor() != nullptr ? activeEditor()->GetGridView() : nullptr;
        if (grid == nullptr ||
            !Eventually([grid] { return !grid->IsLoggingOn() && grid->GetThread() == nullptr; })) {
            return std::nullopt;
        }
        Browsed browsed;
        for (int column = 1; column < grid->GetGrid()->GetColumnCount(); ++column) {
            browsed.header << grid->GetGrid()->GetItemText(0, column).trimmed();
        }
        browsed.rows = grid->GetGrid()->GetRowCount();
        return browsed;
    }
    bool HaltsInUnitAt(const QString& name, int line) {
        return Eventually([this, name, line] {
            CSampleView* unit = UnitEditor(name);
            return unit != nullptr && ExecutionLine(unit) == line && unit->GetBusy() == 0;
        });
    }

    CSampleView* profiledUnit = nullptr; // ADD_JOB_HISTORY's editor
    CSampleView* callBlock = nullptr;
};
