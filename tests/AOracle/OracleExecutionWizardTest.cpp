#include "Dialogs/OracleDialogs/AFuncWizardComboBox.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Dialogs/OracleDialogs/WizardReadNote.h"
#include "OracleProgramFixture.h"
#include "ReadAsOtherSession.h"
#include "RetitleProcedure.h"
#include "Shell/AStatusBar.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "Tree/HandOverState.h"
#include "Wizard/CWizardDlg.h"
#include "Wizard/WizardPage.h"
#include "platform/CommandIds.h"
#include "platform/WaitCursor.h"
#include "platform/gui/ControlName.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"
#include "support/StandInBreaks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Runs the action on the wizard once it has opened, also when it opens later from an answer of
// the server, from inside its event loop but never inside a lane's turn (which turns the event
// loop itself when it probes the Escape key, and could not put in an answer the action waits for).
// The action must close the wizard.
void whenWizardAppears(std::function<void(CWizardDlg*)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
        auto* wizard = qobject_cast<CWizardDlg*>(QApplication::activeModalWidget());
        if (wizard == nullptr || TreeListingLane::AnyPuttingRowsIn()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        action(wizard);
    });
    poll->start();
}

// Execute on a stored unit of the tree, through the execution wizard to the new SQL editor.
class OracleExecutionWizardTest : public OracleProgramFixture {
protected:
    // Selects the unit below a login as SYSTEM and gives Execute as the menu does; `drive` runs
    // in the wizard once its pages are filled and must end it. True once the wizard has run and
    // what it started has answered.
    bool Execute(const QStringList& path, std::function<void(CWizardDlg*)> drive) {
        ATreeElement* unit = Select(path);
        if (unit == nullptr) {
            return false;
        }
        bool opened = false;
        whenWizardAppears([&opened, drive](CWizardDlg* wizard) {
            opened = true;
            EXPECT_TRUE(Filled(wizard));
            drive(wizard);
        });
        ExecuteAction()->trigger();
        return WaitFor([&opened, unit] { return opened && Idle(unit); });
    }
    // The unit below a login as SYSTEM, selected as the user does.
    ATreeElement* Select(const QStringList& path) {
        ATreeElement* unit = Unit("SYSTEM", "manager", path);
        EXPECT_NE(unit, nullptr) << qPrintable(path.join(u'/'));
        if (unit != nullptr) {
            bar->SelectAndMakeCurrent(unit->GetEntry());
            frame->GetCommandRouter()->Refresh();
            EXPECT_TRUE(ExecuteAction()->isEnabled());
        }
        return unit;
    }
    QAction* ExecuteAction() const { return frame->GetCommandRouter()->GetAction(CommandId::Execute); }
    // Execute statement given from the main frame on the editor the wizard opened.
    void RunTheEditor() {
        frame->GetCommandRouter()->Refresh();
        QAction* browse = frame->GetCommandRouter()->GetAction(CommandId::ExecuteStatement);
        ASSERT_TRUE(browse->isEnabled());
        browse->trigger();
    }
    // The unit's block with the values typed by argument name, the results printed and COMMIT, opened
    // in its editor and run from there.
    bool RunPrintingAndCommitting(const QStringList& path, const QMap<QString, QString>& values) {
        const bool opened = Execute(path, [&](CWizardDlg* wizard) {
            AFuncWizardComboBox* box = PageOf<AOracleProcWizard3>(wizard)->GetComboBox();
            for (int row = 0; row < box->count(); ++row) {
                if (const auto value = values.find(box->GetCurColumnItem(row, 0)); value != values.end()) {
                    Type(wizard, row, *value);
                }
            }
            Next(wizard);
            Click(wizard, AOracleProcWizard1::DirectOutputId);
            Click(wizard, AOracleProcWizard1::CommitId);
            Next(wizard);
            Next(wizard);
        });
        if (opened) {
            RunTheEditor();
        }
        return opened;
    }
    // The output window shows the printed text, and no error reached the user.
    void ExpectPrintedWithoutError(const QString& printed) {
        EXPECT_TRUE(WaitFor([&] { return Output().contains(printed); })) << qPrintable(Output());
        EXPECT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
        EXPECT_TRUE(boxes->texts().isEmpty()) << qPrintable(boxes->texts().join(u'\n'));
    }
    // No page waits for the server any more.
    static bool Filled(CWizardDlg* wizard) {
        return WaitFor([wizard] {
            for (int i = 0; i < wizard->GetPageCount(); ++i) {
                if (wizard->GetDialog(i)->Waits()) {
                    return false;
                }
            }
            return true;
        });
    }

    static QPushButton* Button(CWizardDlg* wizard, int id) {
        return qobject_cast<QPushButton*>(ControlName::Find(wizard, id));
    }
    static QString Title(CWizardDlg* wizard) { return Button(wizard, CWizardDlg::CaptionId)->text(); }
    // Next as the user gives it once the wizard offers it, and what it read is in.
    static void Next(CWizardDlg* wizard) {
        EXPECT_TRUE(WaitFor([wizard] { return Button(wizard, CWizardDlg::NextId)->isEnabled(); }));
        Button(wizard, CWizardDlg::NextId)->click();
        EXPECT_TRUE(Filled(wizard));
    }
    static void Click(CWizardDlg* wizard, int id) {
        qobject_cast<QAbstractButton*>(ControlName::Find(wizard->GetDialog(wizard->GetCurrentIndex()), id))
            ->click();
    }
    template <class Page> static Page* PageOf(CWizardDlg* wizard) {
        for (int i = 0; i < wizard->GetPageCount(); ++i) {
            if (auto* page = dynamic_cast<Page*>(wizard->GetDialog(i)); page != nullptr) {
                return page;
            }
        }
        return nullptr;
    }
    static void Type(CWizardDlg* wizard, int row, const QString& value) {
        AFuncWizardComboBox* box = PageOf<AOracleProcWizard3>(wizard)->GetComboBox();
        box->setCurrentIndex(row);
        box->lineEdit()->selectAll();
        if (value.isEmpty()) {
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        }
        QTest::keyClicks(box->lineEdit(), value);
    }
    // The note of a page that reads the dictionary; null on another page.
    static WizardReadNote* Note(QWidget* page) {
        return qobject_cast<WizardReadNote*>(ControlName::Find(page, WizardReadNote::NoteId));
    }
    // Every list and box on the page is grey (a box's drop-down is a window of its own).
    static bool InputsGrey(const QWidget* page) {
        const QList<QWidget*> inputs = page->findChildren<QWidget*>();
        int found = 0;
        for (const QWidget* input : inputs) {
            if (input->window() == page->window() &&
                (qobject_cast<const QAbstractItemView*>(input) != nullptr ||
                 qobject_cast<const QComboBox*>(input) != nullptr)) {
                ++found;
                if (input->isEnabled()) {
                    return false;
                }
            }
        }
        return found > 0;
    }
    // Every statement the sessions executed.
    static QStringList Executed() {
        QStringList all;
        for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                all << QString::fromStdString(text);
            }
        }
        return all;
    }
};

TEST_F(OracleExecutionWizardTest, EachKindShowsItsPagesInOrderWithNextEndAndBack) {
    const struct {
        QStringList path;
        QString caption;
        QStringList titles;
        QString call;
    } cases[] = {
        {{"Schemas", "KORVANE_T", "Functions", "KT_TWICE"},
         QStringLiteral("Function Wizard for KORVANE_T.KT_TWICE"),
         {"Step 1\tDefine values", "Step 2\tSpecify parameters", "Step 3\tEditor options"},
         QStringLiteral("   retValue := korvane_t.kt_twice(p_value);")},
        {{"Schemas", "HR", "Procedures", "SECURE_DML"},
         QStringLiteral("Procedure Wizard for HR.SECURE_DML"),
         {"Step 1\tSpecify parameters", "Step 2\tEditor options"},
         QStringLiteral("   hr.secure_dml;")},
        {{"Schemas", "KORVANE_T", "Packages", "KT_PKG"},
         QStringLiteral("Package Wizard for KORVANE_T.KT_PKG"),
         {"Step 1\tSelect entry point", "Step 2\tDefine values", "Step 3\tSpecify parameters",
          "Step 4\tEditor options"},
         QStringLiteral("   retValue := korvane_t.kt_pkg.event_count(p_since);")},
        {{"Schemas", "KORVANE_T", "Packages", "KT_BROKEN"},
         QStringLiteral("Package Wizard for KORVANE_T.KT_BROKEN"),
         {"Step 1\tSelect entry point", "Step 2\tSpecify parameters", "Step 3\tEditor options"},
         QStringLiteral("   korvane_t.kt_broken.run;")},
        {{"Schemas", "KORVANE_T", "Package Bodies", "KT_PKG"},
         QStringLiteral("Package Wizard for KORVANE_T.KT_PKG"),
         {"Step 1\tSelect entry point", "Step 2\tDefine values", "Step 3\tSpecify parameters",
          "Step 4\tEditor options"},
         QStringLiteral("   retValue := korvane_t.kt_pkg.event_count(p_since);")},
    };
    int screen = 0;
    for (const auto& c : cases) {
        const int before = windowCount();
        QStringList titles;
        QStringList nextTexts;
        bool backOnFirst = true;
        QString again;
        QString caption;
        ASSERT_TRUE(Execute(c.path, [&](CWizardDlg* wizard) {
            caption = wizard->windowTitle();
            backOnFirst = Button(wizard, CWizardDlg::BackId)->isEnabled();
            for (int page = 0; page < wizard->GetPageCount(); ++page) {
                titles << Title(wizard);
                nextTexts << Button(wizard, CWizardDlg::NextId)->text();
                if (screen == 0 || page == 0) {
                    grabToPng(wizard, QStringLiteral("execution-wizard-%1-%2").arg(screen).arg(page));
                }
                if (page + 1 < wizard->GetPageCount()) {
                    Next(wizard);
                }
            }
            Button(wizard, CWizardDlg::BackId)->click();
            again = Button(wizard, CWizardDlg::NextId)->text();
            Next(wizard);
            Next(wizard);
        })) << qPrintable(c.path.join(u'/'));
        ++screen;
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(titles, c.titles) << qPrintable(c.caption);
        QStringList expectedTexts(c.titles.size() - 1, QStringLiteral("&Next >>"));
        expectedTexts << QStringLiteral("&End");
        EXPECT_EQ(nextTexts, expectedTexts) << qPrintable(c.caption);
        EXPECT_FALSE(backOnFirst);
        EXPECT_EQ(again, QStringLiteral("&Next >>"));
        // The block waits in a new Oracle editor, line by line.
        ASSERT_EQ(windowCount(), before + 1)
            << qPrintable(c.caption) << qPrintable(boxes->texts().join(u'\n'));
        EXPECT_TRUE(lines().contains(c.call)) << qPrintable(lines().join(u'\n'));
        EXPECT_TRUE(lines().contains(QStringLiteral("END;"))) << qPrintable(lines().join(u'\n'));
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleExecutionWizardTest, TheChoicesOfThePagesMakeTheBlockInTheEditor) {
    // A second argument whose name sorts before the first: the list's rows are not in position order.
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.dba_arguments (owner, object_name, overload, argument_name, position, sequence, "
        "data_level, data_type, in_out) VALUES ('KORVANE_T', 'KT_TWICE', NULL, 'A_FACTOR', 2, 3, 0, "
        "'NUMBER', "
        "'IN')"));
    ASSERT_TRUE(Execute({"Schemas", "KORVANE_T", "Functions", "KT_TWICE"}, [&](CWizardDlg* wizard) {
        AFuncWizardComboBox* box = PageOf<AOracleProcWizard3>(wizard)->GetComboBox();
        ASSERT_EQ(box->GetCurColumnItem(1, 0), QStringLiteral("P_VALUE"));
        // A value that is not a number keeps the wizard on the values page and names the argument.
        Type(wizard, 1, QStringLiteral("2x"));
        Next(wizard);
        EXPECT_EQ(wizard->GetCurrentIndex(), 0);
        EXPECT_EQ(boxes->texts(), QStringList{"The value typed for P_VALUE is not a valid NUMBER value."});
        Type(wizard, 1, QStringLiteral("21"));
        Type(wizard, 0, QStringLiteral("3"));
        EXPECT_EQ(box->GetCurColumnItem(1, 2), QStringLiteral("21"));
        EXPECT_EQ(PageOf<AOracleProcWizard3>(wizard)->GetInitArray(), (QStringList{"21", "3"}));
        // The Value column takes what the names and types leave of the list.
        const QTreeView* list = PageOf<AOracleProcWizard3>(wizard)->GetArgumentList();
        EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2),
                  list->viewport()->width());
        EXPECT_GT(list->columnWidth(2), 60);
        Next(wizard);
        Click(wizard, AOracleProcWizard1::DirectOutputId);
        Click(wizard, AOracleProcWizard1::CommitId);
        Click(wizard, AOracleProcWizard1::RollbackId);
        Click(wizard, AOracleProcWizard1::CommitId);
        Next(wizard);
        auto* openEditor = qobject_cast<QRadioButton*>(
            ControlName::Find(wizard->GetDialog(2), AOracleProcWizard2::OpenEditorId));
        EXPECT_TRUE(openEditor->isChecked()) << "the block opens in the editor unless asked to run";
        Next(wizard);
    }));
    EXPECT_EQ(lines(), (QStringList{"DECLARE",
                                    "   retValue NUMBER;",
                                    "   p_value NUMBER;",
                                    "   a_factor NUMBER;",
                                    "BEGIN",
                                    "   /* initialize variables */",
                                    "   p_value := 21;",
                                    "   a_factor := 3;",
                                    "",
                                    "   /* now call the stored function */",
                                    "   retValue := korvane_t.kt_twice(p_value, a_factor);",
                                    "",
                                    "   /* output the result */",
                                    "   dbms_output.put_line('retValue: ' || TO_CHAR(retValue));",
                                    "",
                                    "   COMMIT;",
                                    "EXCEPTION",
                                    "   WHEN OTHERS THEN",
                                    "      dbms_output.put_line('Error : ' || SQLERRM || ' - ' || SQLCODE);",
                                    "END;"}));
    EXPECT_FALSE(Executed().join(u'\n').contains(QLatin1String("kt_twice(p_value"))) << "opened, not run";
}

TEST_F(OracleExecutionWizardTest, EveryTypedValueIsCheckedByItsKindAndWrittenInItsForm) {
    // KT_TWICE gains arguments of kinds the dictionary names in its own words.
    const char* added[][2] = {{"P_FLAG", "PL/SQL BOOLEAN"}, {"P_RATE", "FLOAT"},
                              {"P_AT", "TIMESTAMP"},        {"P_BYTES", "RAW"},
                              {"P_DATA", "BLOB"},           {"P_COUNT", "BINARY_INTEGER"},
                              {"P_NOTE", "CLOB"},           {"P_SPAN", "INTERVAL DAY TO SECOND"}};
    int position = 2;
    for (const auto& [name, type] : added) {
        ASSERT_TRUE(FakeOracle::dictionaryStatement(
            QStringLiteral(
                "INSERT INTO sys.dba_arguments (owner, object_name, overload, argument_name, position, "
                "sequence, data_level, data_type, in_out) VALUES ('KORVANE_T', 'KT_TWICE', NULL, "
                "'%1', %2, %3, 0, '%4', 'IN')")
                .arg(QLatin1StringView(name), QString::number(position), QString::number(position + 1),
                     QLatin1StringView(type))
                .toStdString()));
        ++position;
    }
    const struct {
        const char* argument;
        const char* value;
        const char* refusedAs; // the kind the message names; null when the value is taken
    } refused[] = {
        {"P_FLAG", "true; execute immediate 'drop table hr.jobs'; --", "PL/SQL BOOLEAN"},
        {"P_FLAG", "yes", "PL/SQL BOOLEAN"},
        {"P_RATE", "1.5); drop", "FLOAT"},
        {"P_COUNT", "x", "BINARY_INTEGER"},
        {"P_BYTES", "0A'||x", "RAW"},
        {"P_DATA", "00FF", "BLOB"},
    };
    ASSERT_TRUE(Execute({"Schemas", "KORVANE_T", "Functions", "KT_TWICE"}, [&](CWizardDlg* wizard) {
        AFuncWizardComboBox* box = PageOf<AOracleProcWizard3>(wizard)->GetComboBox();
        const auto rowOf = [box](const char* argument) {
            for (int row = 0; row < box->count(); ++row) {
                if (box->GetCurColumnItem(row, 0) == QLatin1StringView(argument)) {
                    return row;
                }
            }
            return -1;
        };
        for (const auto& c : refused) {
            boxes->clear();
            Type(wizard, rowOf(c.argument), QString::fromUtf8(c.value));
            Next(wizard);
            EXPECT_EQ(wizard->GetCurrentIndex(), 0) << c.value;
            EXPECT_EQ(boxes->texts(),
                      QStringList{QStringLiteral("The value typed for %1 is not a valid %2 value.")
                                      .arg(QLatin1StringView(c.argument), QLatin1StringView(c.refusedAs))})
                << c.value;
            Type(wizard, rowOf(c.argument), QString());
        }
        Type(wizard, rowOf("P_FLAG"), QStringLiteral(" false "));
        Type(wizard, rowOf("P_RATE"), QStringLiteral("-2.5e1"));
        Type(wizard, rowOf("P_AT"), QStringLiteral("JAN-01-2003 10:00:00.5"));
        Type(wizard, rowOf("P_BYTES"), QStringLiteral("0aFF"));
        Type(wizard, rowOf("P_COUNT"), QStringLiteral("7"));
        Type(wizard, rowOf("P_NOTE"), QStringLiteral("it's long"));
        Type(wizard, rowOf("P_SPAN"), QStringLiteral("1 02:00:00"));
        boxes->clear();
        Next(wizard);
        EXPECT_EQ(wizard->GetCurrentIndex(), 1) << qPrintable(boxes->texts().join(u'\n'));
        Next(wizard);
        Click(wizard, AOracleProcWizard2::OpenEditorId);
        Next(wizard);
    }));
    const QStringList block = lines();
    const int first = static_cast<int>(block.indexOf(QStringLiteral("   /* initialize variables */")));
    ASSERT_GE(first, 0) << qPrintable(block.join(u'\n'));
    EXPECT_EQ(block.mid(first + 1, 8),
              (QStringList{"   p_value := 0;", "   p_flag := FALSE;", "   p_rate := -2.5e1;",
                           "   p_at := TO_TIMESTAMP('JAN-01-2003 10:00:00.5', 'MON-DD-YYYY HH24:MI:SS.FF');",
                           "   p_bytes := HEXTORAW('0aFF');", "   p_count := 7;",
                           "   p_note := 'it''s long';", "   p_span := TO_DSINTERVAL('1 02:00:00');"}))
        << qPrintable(block.join(u'\n'));
    EXPECT_TRUE(block.contains(QStringLiteral(
        "   retValue := korvane_t.kt_twice(p_value, p_flag, p_rate, p_at, p_bytes, p_data, p_count, "
        "p_note, p_span);")))
        << qPrintable(block.join(u'\n'));
    EXPECT_FALSE(block.join(u'\n').contains(QLatin1String("drop")));
}

TEST_F(OracleExecutionWizardTest, AFailedArgumentReadSaysSoAndOpensNothing) {
    const int before = windowCount();
    ASSERT_TRUE(Execute({"Schemas", "KORVANE_T", "Functions", "KT_TWICE"}, [&](CWizardDlg* wizard) {
        // The pages have read the arguments; the generator's reads fail.
        FakeOracle::everySession()
            .onPattern("in_out FROM")
            .error(942, "ORA-00942: table or view does not exist");
        Next(wizard);
        Next(wizard);
        Next(wizard);
    }));
    EXPECT_EQ(windowCount(), before);
    EXPECT_EQ(boxes->texts(), QStringList{"ORA-00942: table or view does not exist"});
    EXPECT_FALSE(Executed().join(u'\n').contains(QLatin1String("kt_twice(")));
}

TEST_F(OracleExecutionWizardTest, AnotherMemberRefillsTheArgumentsAndDropsTheTypedValues) {
    ASSERT_TRUE(Execute({"Schemas", "KORVANE_T", "Packages", "KT_PKG"}, [&](CWizardDlg* wizard) {
        auto* members = qobject_cast<QListWidget*>(
            ControlName::Find(wizard->GetDialog(0), AOracleProcWizard4::MemberListId));
        QStringList listed;
        for (int i = 0; i < members->count(); ++i) {
            listed << members->item(i)->text();
        }
        EXPECT_EQ(listed, (QStringList{"EVENT_COUNT", "LOG_EVENT (1)", "LOG_EVENT (2)", "RESET_LOG"}));
        members->setCurrentRow(2);
        Next(wizard);
        AFuncWizardComboBox* box = PageOf<AOracleProcWizard3>(wizard)->GetComboBox();
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->GetCurColumnItem(0, 0), QStringLiteral("P_CODE"));
        Type(wizard, 1, QStringLiteral("O'Brien"));
        Type(wizard, 0, QStringLiteral("7"));
        EXPECT_EQ(PageOf<AOracleProcWizard3>(wizard)->GetInitArray(), (QStringList{"7", "O'Brien"}));
        Button(wizard, CWizardDlg::BackId)->click();
        members->setCurrentRow(1);
        Next(wizard);
        ASSERT_EQ(box->count(), 1);
        EXPECT_EQ(box->GetCurColumnItem(0, 0), QStringLiteral("P_TEXT"));
        EXPECT_EQ(box->GetCurColumnItem(0, 2), QString());
        Type(wizard, 0, QStringLiteral("it's"));
        Next(wizard);
        Next(wizard);
        Next(wizard);
    }));
    EXPECT_EQ(lines().mid(0, 9), (QStringList{"DECLARE", "   p_text VARCHAR2(2000);", "BEGIN",
                                              "   /* initialize variable */", "   p_text := 'it''s';", "",
                                              "   /* now call the stored procedure in the package */",
                                              "   korvane_t.kt_pkg.log_event(p_text);", ""}));
}

// Running the block from the wizard is shown but not offered: the block waits in its editor, and
// Browse there runs it.
TEST_F(OracleExecutionWizardTest, ExecuteNowIsNotOfferedAndTheBlockRunsFromItsEditor) {
    const int before = windowCount();
    ASSERT_TRUE(Execute({"Schemas", "KORVANE_T", "Functions", "KT_TWICE"}, [&](CWizardDlg* wizard) {
        Next(wizard);
        Next(wizard);
        auto* executeNow = qobject_cast<QRadioButton*>(ControlName::Find(
            wizard->GetDialog(wizard->GetCurrentIndex()), AOracleProcWizard2::ExecuteNowId));
        ASSERT_NE(executeNow, nullptr);
        EXPECT_FALSE(executeNow->isEnabled());
        Click(wizard, AOracleProcWizard2::ExecuteNowId);
        EXPECT_FALSE(executeNow->isChecked());
        grabToPng(wizard, QStringLiteral("execution-wizard-editor-options"));
        Next(wizard);
    }));
    ASSERT_EQ(windowCount(), before + 1);
    EXPECT_TRUE(lines().contains(QStringLiteral("   retValue := korvane_t.kt_twice(p_value);")));
    EXPECT_FALSE(Executed().join(u'\n').contains(QLatin1String("korvane_t.kt_twice(p_value)")))
        << "opened, not run";
    RunTheEditor();
    EXPECT_TRUE(WaitFor([] {
        return Executed().join(u'\n').contains(QLatin1String("korvane_t.kt_twice(p_value)"));
    })) << qPrintable(Executed().join(u'\n'));
    EXPECT_TRUE(boxes->texts().isEmpty()) << qPrintable(boxes->texts().join(u'\n'));
}

// A procedure with a DATE argument, run from its editor with COMMIT: the typed date reaches the row
// as the date it names.
TEST_F(OracleExecutionWizardTest, TheBlockOfAProcedureWithADateArgumentRunsFromItsEditor) {
    ASSERT_EQ(FakeOracle::statementOf("HR",
                                      "CREATE PROCEDURE hr.kt_rehire (p_employee IN NUMBER, p_hired IN "
                                      "DATE) IS\nBEGIN\n  UPDATE employees SET hire_date = p_hired WHERE "
                                      "employee_id = p_employee;\nEND;"),
              "");
    const QString hired = QStringLiteral("SELECT hire_date FROM hr.employees WHERE employee_id = 100");
    ASSERT_TRUE(Execute({"Schemas", "HR", "Procedures", "KT_REHIRE"}, [&](CWizardDlg* wizard) {
        AFuncWizardComboBox* box = PageOf<AOracleProcWizard3>(wizard)->GetComboBox();
        for (int row = 0; row < box->count(); ++row) {
            const bool date = box->GetCurColumnItem(row, 0) == QLatin1StringView("P_HIRED");
            Type(wizard, row, date ? QStringLiteral("FEB-03-2004 10:30:00") : QStringLiteral("100"));
        }
        Next(wizard);
        Click(wizard, AOracleProcWizard1::CommitId);
        Next(wizard);
        Next(wizard);
    }));
    RunTheEditor();
    EXPECT_TRUE(WaitFor([&] {
        return ReadAsOtherSession(hired) == QStringList{QStringLiteral("03-FEB-04")};
    })) << qPrintable(Executed().join(u'\n'))
        << qPrintable(Output());
    EXPECT_FALSE(Output().contains(QLatin1String("ORA-"))) << qPrintable(Output());
    EXPECT_TRUE(boxes->texts().isEmpty()) << qPrintable(boxes->texts().join(u'\n'));
}

// A procedure that changes a row, run from its editor with its OUT value printed and COMMIT: the
// row is changed for every session and the output window shows the old value.
TEST_F(OracleExecutionWizardTest, TheBlockOfAProcedureWhoseRowChangeTheCommitKeepsRunsFromItsEditor) {
    ASSERT_TRUE(CreateRetitleProcedure());
    const QString title = QStringLiteral("SELECT job_title FROM hr.jobs WHERE job_id = 'IT_PROG'");
    ASSERT_TRUE(RunPrintingAndCommitting({"Schemas", "HR", "Procedures", "KT_RETITLE"},
                                         {{QStringLiteral("P_JOB"), QStringLiteral("IT_PROG")},
                                          {QStringLiteral("P_TITLE"), QStringLiteral("Coder")}}));
    EXPECT_TRUE(WaitFor([&] { return ReadAsOtherSession(title) == QStringList{QStringLiteral("Coder")}; }))
        << qPrintable(Executed().join(u'\n')) << qPrintable(Output());
    ExpectPrintedWithoutError(QStringLiteral("Programmer"));
}

// A procedure created in the session with a record of a table's row and BOOLEAN arguments: the
// block declares them by their own types, the typed BOOLEAN reaches the unit, whose row change the
// COMMIT keeps, and its BOOLEAN result is printed.
TEST_F(OracleExecutionWizardTest, TheBlockOfAProcedureWithRecordAndBooleanArgumentsRunsFromItsEditor) {
    ASSERT_EQ(FakeOracle::statementOf("HR",
                                      "CREATE PROCEDURE hr.kt_raise_job (p_job IN jobs%ROWTYPE, p_raise IN "
                                      "BOOLEAN, p_raised OUT BOOLEAN) IS\nBEGIN\n  IF p_raise THEN\n"
                                      "    UPDATE jobs SET max_salary = max_salary + 1 WHERE job_id = "
                                      "'AD_PRES';\n  END IF;\n  p_raised := p_raise;\nEND;"),
              "");
    const QString salary = QStringLiteral("SELECT max_salary FROM hr.jobs WHERE job_id = 'AD_PRES'");
    ASSERT_EQ(ReadAsOtherSession(salary), QStringList{QStringLiteral("40000")});
    ASSERT_TRUE(RunPrintingAndCommitting({"Schemas", "HR", "Procedures", "KT_RAISE_JOB"},
                                         {{QStringLiteral("P_RAISE"), QStringLiteral("true")}}));
    EXPECT_TRUE(lines().contains(QStringLiteral("   p_job hr.jobs%ROWTYPE;")))
        << qPrintable(lines().join(u'\n'));
    EXPECT_TRUE(lines().contains(QStringLiteral("   p_raise BOOLEAN;"))) << qPrintable(lines().join(u'\n'));
    EXPECT_TRUE(lines().contains(QStringLiteral("   p_raise := TRUE;"))) << qPrintable(lines().join(u'\n'));
    EXPECT_TRUE(WaitFor([&] { return ReadAsOtherSession(salary) == QStringList{QStringLiteral("40001")}; }))
        << qPrintable(Executed().join(u'\n')) << qPrintable(Output());
    ExpectPrintedWithoutError(QStringLiteral("p_raised: TRUE"));
}

TEST_F(OracleExecutionWizardTest, TheWatchDogSwitchesAtOnceAndCancelOpensNothing) {
    const int before = windowCount();
    HandOverState::Application()->SetWatchDog(0);
    ASSERT_TRUE(Execute({"Schemas", "HR", "Procedures", "SECURE_DML"}, [&](CWizardDlg* wizard) {
        Next(wizard);
        Click(wizard, AOracleProcWizard2::WatchDogId);
        Button(wizard, CWizardDlg::CancelId)->click();
    }));
    EXPECT_EQ(HandOverState::Application()->GetWatchDog(), 1);
    EXPECT_EQ(windowCount(), before);
}

TEST_F(OracleExecutionWizardTest, APackageWithoutMembersCannotEnd) {
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "DELETE FROM sys.dba_procedures WHERE object_name = 'KT_BROKEN' AND procedure_name IS NOT NULL"));
    const int before = windowCount();
    bool endEnabled = true;
    bool listEnabled = true;
    ASSERT_TRUE(Execute({"Schemas", "KORVANE_T", "Packages", "KT_BROKEN"}, [&](CWizardDlg* wizard) {
        listEnabled = ControlName::Find(wizard->GetDialog(0), AOracleProcWizard4::MemberListId)->isEnabled();
        Next(wizard);
        Next(wizard);
        endEnabled = Button(wizard, CWizardDlg::NextId)->isEnabled();
        grabToPng(wizard, QStringLiteral("execution-wizard-no-member"));
        Button(wizard, CWizardDlg::CancelId)->click();
    }));
    EXPECT_FALSE(listEnabled);
    EXPECT_FALSE(endEnabled);
    EXPECT_EQ(windowCount(), before);
}

// Each dictionary read of Execute while the server holds it: the window answers, shows that it
// is busy, Escape breaks the read at the server and the box says the server's text; the wizard
// then ends without a block, and the same Execute undelayed opens the block as before.
TEST_F(OracleExecutionWizardTest, EachReadRunsOnTheWorkerShowsItIsBusyAndEscapeBreaksIt) {
    // Where the read comes: before the wizard opens, while a page fills, or after End.
    enum class Stage { BeforeWizard, InWizard, AfterWizard };
    const struct {
        const char* name;
        QStringList path;
        const char* statement;
        Stage stage;
        // What a page's note names while the page waits for its read.
        const char* waiting = "";
    } reads[] = {
        {"arguments check",
         {"Schemas", "KORVANE_T", "Functions", "KT_TWICE"},
         "^SELECT 1 FROM",
         Stage::BeforeWizard},
        {"members",
         {"Schemas", "KORVANE_T", "Packages", "KT_PKG"},
         "^SELECT procedure_name",
         Stage::InWizard,
         "Waiting for the server: KORVANE_T.KT_PKG (Escape cancels)"},
        {"values",
         {"Schemas", "KORVANE_T", "Functions", "KT_TWICE"},
         "^SELECT argument_name, data_type",
         Stage::InWizard,
         "Waiting for the server: KORVANE_T.KT_TWICE (Escape cancels)"},
        {"declarations",
         {"Schemas", "KORVANE_T", "Functions", "KT_TWICE"},
         "DECODE\\(data_type",
         Stage::AfterWizard},
        {"call", {"Schemas", "HR", "Procedures", "SECURE_DML"}, "in_out FROM", Stage::AfterWizard},
    };
    int waiting = 0;
    WaitCursor::setHandler([&waiting](bool on) { waiting += on ? 1 : -1; });
    const auto guard = qScopeGuard([] { WaitCursor::setHandler(nullptr); });
    const auto press = [](QWidget* widget) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widget, &escape);
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.name);
        ATreeElement* unit = Select(c.path);
        ASSERT_NE(unit, nullptr);
        FakeOracle::everySession().onPattern(c.statement).blockUntilBreak();
        boxes->clear();
        const int before = windowCount();
        bool held = false;
        // While the server holds the read: the beats go on, the busy state shows, Escape breaks it.
        const auto holdAndBreak = [&](QWidget* escapeIn, CWizardDlg* wizard) {
            ASSERT_TRUE(WaitFor([&c] { return StandInReceived(c.statement, false); }));
            Heartbeat heartbeat;
            ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
            EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
            EXPECT_TRUE(WaitFor([&waiting] { return waiting > 0; }))
                << "the wait cursor, once the grace is over";
            EXPECT_TRUE(frame->GetStatusBar()->GetPaneText().startsWith("Waiting for the server: "))
                << qPrintable(frame->GetStatusBar()->GetPaneText());
            WizardPage* page = wizard != nullptr ? wizard->GetDialog(wizard->GetCurrentIndex()) : nullptr;
            if (wizard != nullptr) {
                EXPECT_FALSE(Button(wizard, CWizardDlg::NextId)->isEnabled()) << "the wizard waits";
                // The page itself shows that it waits: the wait cursor over it, its controls grey
                // and its note naming the read as the status bar does.
                EXPECT_TRUE(WaitFor([page] { return Note(page)->isVisible(); }));
                EXPECT_EQ(Note(page)->text(), QLatin1String(c.waiting));
                EXPECT_EQ(page->cursor().shape(), Qt::WaitCursor);
                EXPECT_TRUE(InputsGrey(page));
                grabToPng(page, QStringLiteral("execution-wizard-page-held-%1").arg(QLatin1String(c.name)));
            } else {
                frame->GetCommandRouter()->Refresh();
                ExecuteAction()->trigger();
            }
            EXPECT_FALSE(StandInReceived(c.statement, true));
            QWidget* shown = wizard != nullptr ? static_cast<QWidget*>(wizard) : frame;
            grabToPng(shown, QStringLiteral("execution-wizard-held-%1").arg(QLatin1String(c.name)));
            press(escapeIn);
            ASSERT_TRUE(WaitFor([&c] { return StandInReceived(c.statement, true); })) << "the break";
            ASSERT_TRUE(WaitFor([this] {
                return boxes->texts().contains(
                    QStringLiteral("ORA-01013: user requested cancel of current operation"));
            })) << qPrintable(boxes->texts().join(u'\n'));
            grabToPng(shown, QStringLiteral("execution-wizard-broken-%1").arg(QLatin1String(c.name)));
            if (page != nullptr) {
                // The page says why it stayed empty, and waits no more.
                EXPECT_TRUE(Note(page)->isVisible());
                EXPECT_EQ(Note(page)->text(),
                          QStringLiteral("ORA-01013: user requested cancel of current operation"));
                EXPECT_FALSE(page->testAttribute(Qt::WA_SetCursor)) << "the page's cursor is back";
                grabToPng(page, QStringLiteral("execution-wizard-page-broken-%1").arg(QLatin1String(c.name)));
            }
            held = true;
        };
        if (c.stage == Stage::InWizard) {
            whenWizardAppears([&](CWizardDlg* wizard) {
                holdAndBreak(wizard, wizard);
                EXPECT_TRUE(Filled(wizard));
                Button(wizard, CWizardDlg::CancelId)->click();
            });
        } else if (c.stage == Stage::AfterWizard) {
            whenWizardAppears([](CWizardDlg* wizard) {
                while (Button(wizard, CWizardDlg::NextId)->text() != QStringLiteral("&End")) {
                    Next(wizard);
                }
                Next(wizard);
            });
        }
        ExecuteAction()->trigger();
        if (c.stage != Stage::InWizard) {
            holdAndBreak(bar->GetTreeCtrl(), nullptr);
        }
        ASSERT_TRUE(WaitFor([&held, unit] { return held && Idle(unit); }));
        EXPECT_EQ(waiting, 0);
        EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
        EXPECT_EQ(windowCount(), before) << "no block after a broken read";
        EXPECT_EQ(boxes->count(), 1) << "Execute given again meanwhile did nothing: "
                                     << qPrintable(boxes->texts().join(u'\n'));

        // The read answers at once from the dictionary again: the block opens as before.
        FakeOracle::everySession().forgetPattern(c.statement);
        boxes->clear();
        ASSERT_TRUE(Execute(c.path, [](CWizardDlg* wizard) {
            for (int i = 0; i < wizard->GetPageCount(); ++i) {
                const WizardReadNote* note = Note(wizard->GetDialog(i));
                EXPECT_TRUE(note == nullptr || note->isHidden()) << "a page read at once says nothing";
            }
            while (Button(wizard, CWizardDlg::NextId)->text() != QStringLiteral("&End")) {
                Next(wizard);
            }
            Next(wizard);
        }));
        EXPECT_EQ(windowCount(), before + 1) << qPrintable(boxes->texts().join(u'\n'));
        EXPECT_TRUE(lines().contains(QStringLiteral("END;"))) << qPrintable(lines().join(u'\n'));
        EXPECT_TRUE(boxes->texts().isEmpty()) << qPrintable(boxes->texts().join(u'\n'));
    }
}

// The wizard closed while the server holds a page's read: the read is broken and its answer
// dropped.
TEST_F(OracleExecutionWizardTest, ClosingTheWizardWhileAPageReadsBreaksTheReadAndDropsTheAnswer) {
    ATreeElement* unit = Select({"Schemas", "KORVANE_T", "Packages", "KT_PKG"});
    ASSERT_NE(unit, nullptr);
    FakeOracle::everySession().onPattern("^SELECT procedure_name").blockUntilBreak();
    const int before = windowCount();
    bool closed = false;
    whenWizardAppears([&closed](CWizardDlg* wizard) {
        ASSERT_TRUE(WaitFor([] { return StandInReceived("^SELECT procedure_name", false); }));
        Button(wizard, CWizardDlg::CancelId)->click();
        closed = true;
    });
    ExecuteAction()->trigger();
    ASSERT_TRUE(WaitFor([&closed, unit] { return closed && Idle(unit); }));
    FakeOracle::everySession().forgetPattern("^SELECT procedure_name");
    EXPECT_TRUE(StandInReceived("^SELECT procedure_name", true)) << "the stand-in saw the break";
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes->texts().isEmpty()) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(windowCount(), before);
}

} // namespace
