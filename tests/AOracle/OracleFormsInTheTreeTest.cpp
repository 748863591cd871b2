#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"
#include "Editor/TextViewArea.h"
#include "Grid/ABrowseGridCtrl.h"
#include "OracleProgramFixture.h"
#include "ReadAsOtherSession.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"
#include "support/Screens.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <algorithm>

namespace {

// A view, a sequence and a table made from their forms in the running program: the stand-in keeps
// them, so that F5 on their folder lists them, and so does the tree of a second login.
class OracleFormsInTheTreeTest : public OracleProgramFixture {
protected:
    // New on the folder of HR, as the main frame's command gives it.
    ATreeElement* NewOn(const char* folder) {
        ATreeElement* list = Unit("HR", "hr", {"Schemas", "HR", folder});
        EXPECT_NE(list, nullptr);
        if (list == nullptr) {
            return nullptr;
        }
        bar->SelectAndMakeCurrent(list->GetEntry());
        frame->GetCommandRouter()->Refresh();
        frame->GetCommandRouter()->GetAction(CommandId::NewObject)->trigger();
        // The new form has read what it lists (names, schemas) on the folder's connection.
        EXPECT_TRUE(WaitFor([list] { return Idle(list); }));
        return list;
    }

    template <class Window> Window* Opened() const {
        QMdiSubWindow* window = frame->GetMdiArea()->activeSubWindow();
        return window != nullptr ? (qobject_cast<Window*>(window) != nullptr ? qobject_cast<Window*>(window)
                                                                             : window->findChild<Window*>())
                                 : nullptr;
    }

    // Save object as the main frame's command gives it to the active form.
    void SaveObject() {
        frame->GetCommandRouter()->Refresh();
        QAction* save = frame->GetCommandRouter()->GetAction(CommandId::SaveObject);
        ASSERT_TRUE(save->isEnabled());
        save->trigger();
        QApplication::processEvents();
    }

    // F5 on the folder, then its children's titles once it has listed them.
    QStringList RefreshedTitles(ATreeElement* list) {
        bar->SelectAndMakeCurrent(list->GetEntry());
        frame->GetCommandRouter()->Refresh();
        frame->GetCommandRouter()->GetAction(CommandId::Refresh)->trigger();
        EXPECT_TRUE(WaitFor([list] { return Idle(list); }));
        return Titles(list);
    }

    static QStringList Titles(ATreeElement* list) {
        QStringList titles;
        for (int i = 0; i < list->GetEntry()->childCount(); ++i) {
            titles << list->GetEntry()->child(i)->text(0);
        }
        return titles;
    }

    // The folder, expanded, in the tree of a second login as HR.
    QStringList SecondLoginTitles(const char* folder) {
        ATreeElement* list = Unit("HR", "hr", {"Schemas", "HR", folder});
        EXPECT_NE(list, nullptr);
        if (list == nullptr) {
            return {};
        }
        bar->SelectAndMakeCurrent(list->GetEntry());
        list->OnExpanding();
        EXPECT_TRUE(WaitFor([list] { return Idle(list); }));
        return Titles(list);
    }

    // The form's own save, as the form tests drive it: Save object of the main frame does not
    // reach the sequence and table forms yet.
    static void SaveForm(AOracleDirectSaveForm* form) {
        form->OnSaveobjects();
        QApplication::processEvents();
    }

    // Types into the edit, or into the edit of the box, as a user does.
    static void Type(AFormView* form, int control, const QString& text) {
        QWidget* widget = form->GetDlgItem(control);
        auto* box = qobject_cast<QComboBox*>(widget);
        QTest::keyClicks(box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(widget), text);
    }

    // The saved object is listed in the folder after F5 and in the folder of a second login.
    void ExpectInBothTrees(ATreeElement* list, const char* folder, const QString& name) {
        EXPECT_TRUE(Listed(RefreshedTitles(list), name));
        EXPECT_TRUE(Listed(SecondLoginTitles(folder), name));
    }

    // The grid's first rows filled with the cells, from the Name column on.
    static void FillColumns(AOracleTableChildFrame* table, const QList<QStringList>& rows) {
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column) {
                table->GetGrid()->GetGrid()->SetItemText(row + 1, AOracleTableGridView::Name + column,
                                                         rows[row][column]);
            }
        }
    }

    static bool Listed(const QStringList& titles, const QString& name) {
        for (const QString& title : titles) {
            if (title == name || title.startsWith(name + u' ')) {
                return true;
            }
        }
        return false;
    }
};

// A form opens at the size that shows its controls, as far as the document area has room: in a
// small main window it is not cut to a part of the area, and it never reaches past the area.
TEST_F(OracleFormsInTheTreeTest, AFormOpensAtTheSizeThatShowsItsControlsWithinTheArea) {
    const struct {
        const char* folder;
        QSize mainWindow;
    } cases[] = {{"Sequences", {800, 600}},
                 {"Sequences", {1400, 1000}},
                 {"Views", {800, 600}},
                 {"Tables", {640, 480}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.folder << " in " << c.mainWindow.width() << " x " << c.mainWindow.height());
        frame->resize(c.mainWindow);
        QMdiArea* area = frame->GetMdiArea();
        ASSERT_TRUE(WaitFor([this, &c] { return frame->size() == c.mainWindow; }));
        ASSERT_NE(NewOn(c.folder), nullptr);
        QMdiSubWindow* window = area->activeSubWindow();
        ASSERT_NE(window, nullptr);
        auto* form = window->findChild<AFormView*>();
        ASSERT_NE(form, nullptr);
        const QRect room = area->viewport()->rect();
        EXPECT_TRUE(room.contains(window->geometry())) << "inside the area";
        // The window's content: the form, with the pane below it or the tabs round it.
        auto* child = qobject_cast<AChildFrm*>(window);
        ASSERT_NE(child, nullptr);
        // The window follows what the form needs once it has laid out what it loaded.
        const auto fits = [&] {
            const QSize wanted = form->ClientSizeHint();
            const QSize shown = child->GetClient()->size();
            const QSize around = window->size() - shown;
            return shown.width() >= std::min(wanted.width(), room.width() - around.width()) &&
                   shown.height() >= std::min(wanted.height(), room.height() - around.height());
        };
        EXPECT_TRUE(WaitFor(fits)) << child->GetClient()->width() << " x " << child->GetClient()->height()
                                   << " to show " << form->ClientSizeHint().width() << " x "
                                   << form->ClientSizeHint().height();
        EXPECT_TRUE(room.contains(window->geometry())) << "still inside the area";
        // Where the area has room for all of it, the form shows whole, without its scroll bars.
        const QSize around = window->size() - child->GetClient()->size();
        const QSize free = room.size() - QSize(window->x(), window->y());
        // The scroll bars follow the window's last fit, which can come a layout pass after it.
        if (free.expandedTo(form->ClientSizeHint() + around) == free) {
            EXPECT_TRUE(WaitFor([form] { return !form->verticalScrollBar()->isVisible(); }))
                << form->viewport()->height() << " of " << form->sizeHint().height();
            EXPECT_TRUE(WaitFor([form] { return !form->horizontalScrollBar()->isVisible(); }))
                << form->viewport()->width();
        }
        grabToPng(frame, QStringLiteral("oracle-form-opened-%1-%2")
                             .arg(QLatin1String(c.folder))
                             .arg(c.mainWindow.width()));
        delete window;
    }
}

// The bar between a view's form and the pane below it follows the form until the user drags it;
// then it stays where they put it when the form lays itself out again (a control it fills later),
// also after the window was resized and brought back to the size it opened at.
TEST_F(OracleFormsInTheTreeTest, TheSplitBarStaysWhereTheUserDraggedIt) {
    frame->resize(1400, 1000);
    ASSERT_TRUE(WaitFor([this] { return frame->size() == QSize(1400, 1000); }));
    ASSERT_NE(NewOn("Views"), nullptr);
    auto* child = qobject_cast<AChildFrm*>(frame->GetMdiArea()->activeSubWindow());
    ASSERT_NE(child, nullptr);
    auto* splitter = qobject_cast<QSplitter*>(child->GetClient());
    ASSERT_NE(splitter, nullptr);
    ASSERT_EQ(splitter->count(), 2);
    auto* form = child->findChild<AFormView*>();
    ASSERT_NE(form, nullptr);
    // Untouched, the bar gives the form the height it asks.
    ASSERT_TRUE(WaitFor([splitter, form] { return splitter->sizes().at(0) >= form->sizeHint().height(); }))
        << splitter->sizes().at(0) << " of " << form->sizeHint().height();
    const int fitted = splitter->sizes().at(0);
    const QSize opened = child->size();

    // The user drags the bar up as far as it goes.
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from - QPoint(0, 80);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    ASSERT_TRUE(WaitFor([splitter, fitted] { return splitter->sizes().at(0) < fitted; }))
        << splitter->sizes().at(0) << " after " << fitted;
    const int dragged = splitter->sizes().at(0);

    // The form's page lays itself out again; what the window does about it has run once a call
    // queued after it has.
    const auto layOutTheForm = [&] {
        QEvent layoutRequest(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(form->GetFormPage(), &layoutRequest);
        bool followed = false;
        QMetaObject::invokeMethod(
            child, [&followed] { followed = true; }, Qt::QueuedConnection);
        return WaitFor([&followed] { return followed; });
    };
    ASSERT_TRUE(layOutTheForm());
    EXPECT_EQ(splitter->sizes().at(0), dragged) << "the form laid out again";

    for (const QSize size : {opened + QSize(0, 120), opened}) {
        child->resize(size);
        ASSERT_TRUE(WaitFor([child, size] { return child->size() == size; }));
    }
    ASSERT_TRUE(layOutTheForm());
    EXPECT_EQ(splitter->sizes().at(0), dragged) << "the window resized and back";
    grabToPng(frame, QStringLiteral("oracle-view-form-split-bar-dragged"));
    delete child;
}

TEST_F(OracleFormsInTheTreeTest, AViewFromItsFormIsInTheTreeAfterF5AndInASecondLogin) {
    ATreeElement* views = NewOn("Views");
    ASSERT_NE(views, nullptr);
    auto* view = Opened<AOracleViewDlgFrame>();
    ASSERT_NE(view, nullptr);
    Type(view->GetForm(), AOracleViewDlg::View, QStringLiteral("emp_names_v"));
    view->GetQuery()->setFocus();
    QTest::keyClicks(view->GetQuery()->GetArea(),
                     QStringLiteral("SELECT employee_id, last_name FROM employees"));
    SaveObject();
    ASSERT_TRUE(WaitFor([view] { return view->GetForm()->IsAlterMode() == 1; }));
    ExpectInBothTrees(views, "Views", QStringLiteral("EMP_NAMES_V"));
}

// A view whose query names an item longer than the server's release takes, saved through Save
// object: the output window shows the server's refusal, the form stays a new view's, and no view
// is made.
TEST_F(OracleFormsInTheTreeTest, AViewWhoseQueryHoldsATooLongNameShowsTheServersRefusal) {
    ASSERT_NE(NewOn("Views"), nullptr);
    auto* view = Opened<AOracleViewDlgFrame>();
    ASSERT_NE(view, nullptr);
    Type(view->GetForm(), AOracleViewDlg::View, QStringLiteral("emp_long_v"));
    view->GetQuery()->setFocus();
    QTest::keyClicks(view->GetQuery()->GetArea(),
                     QStringLiteral("SELECT last_name %1 FROM employees").arg(QString(129, u'n')));
    SaveObject();
    EXPECT_TRUE(WaitFor([this] {
        return Output().contains(QStringLiteral("ORA-00972: identifier is too long"));
    })) << qPrintable(Output());
    grabToPng(frame, QStringLiteral("oracle-view-form-name-too-long"));
    EXPECT_EQ(view->GetForm()->IsAlterMode(), 0);
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT COUNT(*) FROM sys.dba_views WHERE owner = 'HR' AND "
                                                "view_name = 'EMP_LONG_V'")),
              QStringList{QStringLiteral("0")});
}

TEST_F(OracleFormsInTheTreeTest, ASequenceFromItsFormIsInTheTreeAfterF5AndInASecondLogin) {
    ATreeElement* sequences = NewOn("Sequences");
    ASSERT_NE(sequences, nullptr);
    auto* form = Opened<AOracleSequenceDlg>();
    ASSERT_NE(form, nullptr);
    Type(form, AOracleSequenceDlg::Sequence, QStringLiteral("emp_no_seq"));
    Type(form, AOracleSequenceDlg::Increment, QStringLiteral("1"));
    Type(form, AOracleSequenceDlg::StartWith, QStringLiteral("1"));
    SaveForm(form);
    ASSERT_TRUE(WaitFor([form] { return form->IsAlterMode() == 1; }));
    ExpectInBothTrees(sequences, "Sequences", QStringLiteral("EMP_NO_SEQ"));
}

TEST_F(OracleFormsInTheTreeTest, ATableFromItsFormIsInTheTreeAfterF5AndInASecondLogin) {
    ATreeElement* tables = NewOn("Tables");
    ASSERT_NE(tables, nullptr);
    auto* table = Opened<AOracleTableChildFrame>();
    ASSERT_NE(table, nullptr);
    AOracleTableDlg* form = table->GetForm();
    Type(form, AOracleTableDlg::Table, QStringLiteral("emp_notes"));
    const QStringList cells = {"ID", "NUMBER", "10"};
    for (int column = 0; column < cells.size(); ++column) {
        table->GetGrid()->GetGrid()->SetItemText(1, AOracleTableGridView::Name + column, cells[column]);
    }
    SaveForm(form);
    ASSERT_TRUE(WaitFor([form] { return form->IsAlterMode() == 1; }));
    ExpectInBothTrees(tables, "Tables", QStringLiteral("EMP_NOTES"));
}

// The table saved from its form is a table of the server's: rows go into it and come back.
TEST_F(OracleFormsInTheTreeTest, ATableFromItsFormTakesRows) {
    ASSERT_NE(NewOn("Tables"), nullptr);
    auto* table = Opened<AOracleTableChildFrame>();
    ASSERT_NE(table, nullptr);
    Type(table->GetForm(), AOracleTableDlg::Table, QStringLiteral("emp_notes"));
    const QList<QStringList> rows = {{"ID", "NUMBER", "10"}, {"NOTE", "VARCHAR2", "20"}};
    FillColumns(table, rows);
    table->GetForm()->setFocus();
    SaveObject();
    ASSERT_TRUE(WaitFor([table] { return table->GetForm()->IsAlterMode() == 1; }));
    EXPECT_EQ(FakeOracle::statementOf("HR", "INSERT INTO hr.emp_notes (id, note) VALUES (7, 'seven')"), "");
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT id || note FROM hr.emp_notes")),
              QStringList{QStringLiteral("7seven")});
}

} // namespace

namespace {

// The number in a folder's label ("Views [3]"), or -1 without one.
int CountIn(const QTreeWidgetItem* item) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\[(\\d+)\\]$")).match(item->text(0));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A login shows the Views of two schemas, expanded one after the other: a view saved from the form
// that New opened on either lists in that folder, and the other folder stays as it was; a folder
// refreshed away meanwhile, with its schema, is found again.
TEST_F(OracleFormsInTheTreeTest, ASavedViewIsListedInTheFolderItsFormWasOpenedOn) {
    const struct {
        const char* schema;
        bool schemaRefreshed;
        const char* view;
    } cases[] = {{"HR", false, "NOTES_OF_HR"}, {"OE", false, "NOTES_OF_OE"}, {"OE", true, "NOTES_AFTER_F5"}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.view);
        SCOPED_TRACE(c.view);
        ATreeElement* hrViews = Unit("SYSTEM", "manager", {"Schemas", "HR", "Views"});
        ASSERT_NE(hrViews, nullptr);
        ATreeElement* oeViews = Below(hrViews->GetParentElement()->GetParentElement(), {"OE", "Views"});
        ASSERT_NE(oeViews, nullptr);
        for (ATreeElement* folder : {hrViews, oeViews}) {
            folder->OnExpanding();
            ASSERT_TRUE(WaitFor([folder] { return Idle(folder); }));
        }
        const bool onHr = QString::fromLatin1(c.schema) == QLatin1String("HR");
        ATreeElement* target = onHr ? hrViews : oeViews;
        ATreeElement* other = onHr ? oeViews : hrViews;
        const int otherBefore = CountIn(other->GetEntry());

        bar->SelectAndMakeCurrent(target->GetEntry());
        frame->GetCommandRouter()->Refresh();
        frame->GetCommandRouter()->GetAction(CommandId::NewObject)->trigger();
        ASSERT_TRUE(WaitFor([target] { return Idle(target); }));
        auto* view = Opened<AOracleViewDlgFrame>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitFor([view] { return view->GetForm()->GetFormPage()->isEnabled(); }));
        ASSERT_EQ(view->GetForm()->GetControlText(AOracleViewDlg::Schema), QString::fromLatin1(c.schema));
        if (c.schemaRefreshed) {
            // The schema's folders are made anew: the form's folder is gone.
            ATreeElement* schema = target->GetParentElement();
            schema->RefreshNode();
            ASSERT_TRUE(WaitFor([schema] { return Idle(schema); }));
            target = Below(schema, {"Views"});
            ASSERT_NE(target, nullptr);
            target->OnExpanding();
            ASSERT_TRUE(WaitFor([target] { return Idle(target); }));
        }
        const int targetBefore = CountIn(target->GetEntry());
        ASSERT_GT(targetBefore, 0) << qPrintable(target->GetEntry()->text(0));
        Type(view->GetForm(), AOracleViewDlg::View, name.toLower());
        view->GetQuery()->setFocus();
        QTest::keyClicks(view->GetQuery()->GetArea(), QStringLiteral("SELECT employee_id FROM hr.employees"));
        SaveObject();
        ASSERT_TRUE(WaitFor([view] { return view->GetForm()->IsAlterMode() == 1; }));
        ASSERT_TRUE(WaitFor([target, other] { return Idle(target) && Idle(other); }));

        EXPECT_TRUE(WaitFor([target, targetBefore] {
            return CountIn(target->GetEntry()) == targetBefore + 1;
        })) << qPrintable(target->GetEntry()->text(0));
        EXPECT_TRUE(Listed(Titles(target), name)) << qPrintable(Titles(target).join(u','));
        EXPECT_EQ(CountIn(other->GetEntry()), otherBefore) << qPrintable(other->GetEntry()->text(0));
        EXPECT_FALSE(Listed(Titles(other), name));
        view->close();
    }
}

// The defaults given in the table's form are the server's: a row put in without those columns takes
// a DATE typed as text as a date, and an expression's value, in every column that has one.
TEST_F(OracleFormsInTheTreeTest, ARowPutInTakesTheDefaultsGivenInTheForm) {
    ASSERT_NE(NewOn("Tables"), nullptr);
    auto* table = Opened<AOracleTableChildFrame>();
    ASSERT_NE(table, nullptr);
    Type(table->GetForm(), AOracleTableDlg::Table, QStringLiteral("emp_dues"));
    const QList<QStringList> rows = {{"ID", "NUMBER", "4"},
                                     {"DUE", "DATE", "", "", "0", "'01-JAN-21'"},
                                     {"NEXT_DAY", "DATE", "", "", "0", "TRUNC(SYSDATE) + 1"},
                                     {"COPIES", "NUMBER", "4", "", "0", "2 * 3"}};
    FillColumns(table, rows);
    table->GetForm()->setFocus();
    SaveObject();
    ASSERT_TRUE(WaitFor([table] { return table->GetForm()->IsAlterMode() == 1; })) << qPrintable(Output());
    EXPECT_EQ(
        ReadAsOtherSession(QStringLiteral("SELECT data_default FROM sys.all_tab_columns WHERE owner = 'HR' "
                                          "AND table_name = 'EMP_DUES' AND column_name = 'DUE'")),
        QStringList{QStringLiteral("'01-JAN-21'")});
    EXPECT_EQ(FakeOracle::statementOf("HR", "INSERT INTO hr.emp_dues (id) VALUES (1)"), "");
    for (const auto& [item, value] : {std::pair{"TO_CHAR(due, 'YYYY-MM-DD')", "2021-01-01"},
                                      {"next_day - TRUNC(SYSDATE)", "1"},
                                      {"copies", "6"}}) {
        EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT %1 FROM hr.emp_dues").arg(QLatin1String(item))),
                  QStringList{QLatin1String(value)})
            << item;
    }
}

} // namespace
