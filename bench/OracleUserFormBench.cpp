/*
 * Times the Oracle user editor in two halves, each against a baseline that does comparable work
 * without the form. It first fills the dictionary and logs on, then alternates plain fetches into
 * bare widgets with loads of the real form. The last form loaded stays open, has its grants
 * swapped through its own buttons, and supplies the statements for the second half. There the
 * switch to the DDL tab is timed against the same text loaded into a bare SQL editor. The steps
 * depend on each other: the fill precedes the logon, and the node is selected before a form opens.
 */
#include "OracleUserFormBench.h"

#include "BenchFigure.h"
#include "DBUtilities/OracleUserStatements.h"
#include "Dialogs/OracleDialogs/AOracleUserChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "Frames/Forms/FormDdl.h"
#include "Frames/Forms/RecordingForm.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "OracleFormBench.h"
#include "Shell/FormOpener.h"
#include "Tree/HandOverState.h"
#include "TreeBenchTiming.h"
#include "support/ScriptedTree.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QTabBar>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

namespace {

using namespace OracleUserStatements;

// The granted counts and the quotas are prefixes of the larger sets and share their numbering, so
// GrantedPrivileges must not exceed Privileges, GrantedRoles not Roles, and Quotas not
// Tablespaces. Otherwise the user would hold entries that the fill offers nowhere else.
constexpr int Users = 20000;
constexpr int Privileges = 250;
constexpr int Roles = 100;
constexpr int Tablespaces = 500;
constexpr int GrantedPrivileges = 200;
constexpr int GrantedRoles = 80;
constexpr int Quotas = 300;
// The SQL in Fill spells this name out as a literal, so both have to change together.
const QString User = QStringLiteral("BENCH_USER");

// A privilege name of letters and blanks only, as the form takes them.
std::string PrivilegeName(int index) {
    std::string letters;
    // Writes the index in base 26 with three places, the lowest digit first and each new one put
    // in front. Index 27 gives B, B, A and so "ABB"; 249, the last one used, gives "AJP". Names
    // stay distinct below 26 * 26 * 26 = 17,576.
    for (int rest = index, place = 0; place < 3; ++place, rest /= 26) {
        letters.insert(letters.begin(), char('A' + rest % 26));
    }
    return "BENCH PRIVILEGE " + letters;
}

// A run of rows 1 … count.
std::string Numbers(int count) {
    // The text ends in a blank because an INSERT that selects from n is appended to it. The first
    // row is there before the limit is tested, so a count below 1 still yields one row.
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count) + ") ";
}

// HR, the account the case logs on with, receives the whole set of privileges and roles, and
// BENCH_USER the first part of each. Quotas grow by 1 MiB per tablespace, so the 300th is
// 314,572,800 bytes and no two limits are alike.
bool Fill() {
    std::vector<std::string> statements = {
        "INSERT INTO sys.dba_role_privs (grantee, granted_role) VALUES ('HR', 'DBA')",
        Numbers(Users) +
            "INSERT INTO sys.dba_users (username, account_status, default_tablespace, "
            "temporary_tablespace, profile, authentication_type) SELECT printf('BENCH_U%05d', i), "
            "'OPEN', 'USERS', 'TEMP', 'DEFAULT', 'PASSWORD' FROM n",
        "INSERT INTO sys.dba_users (username, account_status, default_tablespace, temporary_tablespace, "
        "profile, "
        "authentication_type) VALUES ('BENCH_USER', 'OPEN', 'USERS', 'TEMP', 'DEFAULT', 'PASSWORD')",
        Numbers(Roles) + "INSERT INTO sys.dba_role_privs (grantee, granted_role) SELECT 'HR', "
                         "printf('BENCH_ROLE_%03d', i) FROM n",
        Numbers(GrantedRoles) + "INSERT INTO sys.dba_role_privs (grantee, granted_role) SELECT 'BENCH_USER', "
                                "printf('BENCH_ROLE_%03d', i) FROM n",
        Numbers(Tablespaces) + "INSERT INTO sys.dba_tablespaces (tablespace_name, status, contents) SELECT "
                               "printf('BENCH_TS_%03d', i), 'ONLINE', 'PERMANENT' FROM n",
        Numbers(Quotas) +
            "INSERT INTO sys.dba_ts_quotas (tablespace_name, username, bytes, max_bytes) SELECT "
            "printf('BENCH_TS_%03d', i), 'BENCH_USER', 0, 1048576 * i FROM n",
    };
    for (int index = 0; index < Privileges; ++index) {
        const std::string name = PrivilegeName(index);
        statements.push_back("INSERT INTO sys.korvane_session_privs (username, privilege) VALUES ('HR', '" +
                             name + "')");
        // The first 200 names go to the user as well, which leaves 50 that only the session holds
        // and that can still be granted.
        if (index < GrantedPrivileges) {
            statements.push_back(
                "INSERT INTO sys.dba_sys_privs (grantee, privilege) VALUES ('BENCH_USER', '" + name + "')");
        }
    }
    return AddToDictionary(statements);
}

TreeBench::Sample Baseline(AOracleConnection& connection) {
    // Declared outside the measurement because the second callable paints the page that the first
    // one builds; it is destroyed when the function returns.
    std::unique_ptr<QWidget> page;
    return TreeBench::Measure(
        [&] {
            FetchOracleRows(connection, MainQuery(User, false), 10);
            const QStringList spaces = Texts(FetchOracleRows(connection, TablespacesQuery(), 1));
            const QStringList profiles = Texts(FetchOracleRows(connection, ProfilesQuery(), 1));
            const QList<QStringList> lists{
                Texts(FetchOracleRows(connection, GrantablePrivilegesQuery(), 1)),
                Texts(FetchOracleRows(connection, GrantedPrivilegesQuery(User), 1)),
                Texts(FetchOracleRows(connection, GrantableRolesQuery(), 1)),
                Texts(FetchOracleRows(connection, GrantedRolesQuery(User), 1)),
                Texts(FetchOracleRows(connection, TablespacesQuery(), 1)),
                Texts(FetchOracleRows(connection, QuotasQuery(User), 1)),
            };
            page = std::make_unique<QWidget>();
            auto* layout = new QVBoxLayout(page.get());
            // The tablespaces fill two boxes from a single fetch, the profiles the third.
            for (const QStringList* entries : {&spaces, &spaces, &profiles}) {
                auto* box = new QComboBox;
                box->addItems(*entries);
                layout->addWidget(box);
            }
            for (const QStringList& entries : lists) {
                auto* list = new QListWidget;
                // Sorting is switched on before the entries go in, so each is placed in order as
                // it is added and that cost is part of the time measured.
                list->setSortingEnabled(true);
                list->addItems(entries);
                layout->addWidget(list);
            }
            page->resize(900, 900);
            page->show();
        },
        [&] {
            page->grab();
            return true;
        });
}

// The frame is handed back through the reference, and the caller deletes it.
TreeBench::Sample TimedFormLoad(QMdiArea& area, AOracleUserChildFrame*& opened) {
    return TreeBench::Measure(
        [&] {
            FormOpener::OpenTabbed(&area, [&] {
                opened = new AOracleUserChildFrame;
                return opened;
            });
        },
        [&] {
            auto* form = dynamic_cast<AOracleUserDlg*>(opened->GetViewAt(0));
            // The load counts as finished only when the form lists all 300 quotas; until then the
            // answer is false and the measurement goes on. The unqualified Quotas is the constant
            // above, the qualified one names the form's list.
            if (form == nullptr || form->GetEntries(AOracleUserDlg::Quotas).size() != Quotas) {
                return false;
            }
            opened->grab();
            return true;
        });
}

// The statements the DDL tab shows for the pass, as the form answers them.
QStringList Pass(AOracleUserDlg& form) {
    QStringList statements{form.GetAlterString(1)};
    // The first statement comes from GetAlterString, the following ones by an index from 1 up.
    // Nothing else bounds the loop, so the form has to answer NoMoreStatements at some point.
    for (int index = 1;; ++index) {
        const QString next = form.GetMoreAlterStrings(index, 1);
        if (next == FormStatements::NoMoreStatements) {
            return statements;
        }
        statements << next;
    }
}

} // namespace

int RunOracleUserFormCase(QMdiArea& area, ScriptedTree& tree) {
    if (!Fill()) {
        return 1;
    }
    // A session of its own, which holds the DBA role from its logon on.
    AOracleConnection connection;
    if (connection.connect(QStringLiteral("hr"), QStringLiteral("hr"), QStringLiteral("ORCL")) != 0) {
        std::fprintf(stderr, "no logon\n");
        return 1;
    }
    ScriptedNode* node = tree.add(User, QString(), User);
    node->SetType(197);
    node->SetConnection(&connection, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The frame is constructed without arguments, so the user to edit and the choice of altering
    // over creating reach it through the selected node and the hand-over state. Both must be set
    // before the first load.
    tree.select({node});
    HandOverState::Application()->SetModifyObject(true);

    std::vector<TreeBench::Sample> baseline, form;
    std::vector<double> baselineMs;
    AOracleUserChildFrame* opened = nullptr;
    // Baseline and form take turns within each run, so a slow spell of the machine tends to touch
    // both medians.
    for (int run = 0; run < TreeBench::Runs; ++run) {
        baseline.push_back(Baseline(connection));
        baselineMs.push_back(baseline.back().totalMs);
        form.push_back(TimedFormLoad(area, opened));
        // The frame of the last run is kept, since the rest of the case works on it.
        if (run + 1 < TreeBench::Runs) {
            delete opened;
        }
    }
    ReportLoad("user editor ALTER load, 200 privileges, 80 roles and 300 quotas among 20,000 users", form,
               TreeBench::Median(baselineMs), "ten fetches, bare lists and boxes painted");

    // Every grant the user has taken back and every other one given: a REVOKE or GRANT for each,
    // after an ALTER USER with its 300 quotas.
    auto* user = dynamic_cast<AOracleUserDlg*>(opened->GetViewAt(0));
    const struct {
        int available;
        int granted;
        int leftAll;
        int right;
    } groups[] = {
        {AOracleUserDlg::PrivilegesAvailable, AOracleUserDlg::PrivilegesGranted,
         AOracleUserDlg::PrivilegeLeftAll, AOracleUserDlg::PrivilegeRight},
        {AOracleUserDlg::RolesAvailable, AOracleUserDlg::RolesGranted, AOracleUserDlg::RoleLeftAll,
         AOracleUserDlg::RoleRight},
    };
    for (const auto& group : groups) {
        // Read before the click, because the click empties the granted list and this is then the
        // only record of what the user held.
        const QStringList loaded = user->GetEntries(group.granted);
        qobject_cast<QAbstractButton*>(user->GetDlgItem(group.leftAll))->click();
        auto* widget = qobject_cast<QListWidget*>(user->GetDlgItem(group.available));
        for (int row = 0; row < widget->count(); ++row) {
            // Selects what the user did not hold. Of the 250 privileges filled in, the 200 loaded
            // ones stay on the left and the other 50 move right; of the 100 roles, 80 stay and 20
            // move.
            widget->item(row)->setSelected(!loaded.contains(widget->item(row)->text()));
        }
        qobject_cast<QAbstractButton*>(user->GetDlgItem(group.right))->click();
    }
    // Collected once, after the grants are swapped, so that each recording form below replays the
    // same statements.
    const QStringList statements = Pass(*user);
    // The baseline does the same kind of work as the tab: the text built from the statements,
    // loaded into an SQL editor of the tab's size and painted.
    opened->GetTabCtrl()->setCurrentIndex(1);
    // Lets the switch of tabs take effect before the view is asked for, as its size sets that of
    // the bare editor.
    QCoreApplication::processEvents();
    QWidget* ddlView = opened->GetViewAt(1);
    if (ddlView == nullptr) {
        std::fprintf(stderr, "no \"Show DDL\" view\n");
        return 1;
    }
    CSampleView bare(new CSampleDoc);
    // Makes the document a child of the view, which then deletes it.
    bare.GetDocument()->setParent(&bare);
    bare.SetFileType(CSampleView::Oracle);
    bare.resize(ddlView->size());
    bare.show();
    std::vector<double> tabMs, textMs, passMs;
    double gap = 0;
    for (int run = 0; run < TreeBench::Runs; ++run) {
        // Back to the first tab off the clock: choosing a tab that is already current changes
        // nothing, so the timed switch would have no work to do.
        opened->GetTabCtrl()->setCurrentIndex(0);
        QCoreApplication::processEvents();
        const TreeBench::Sample tab = TreeBench::Measure([&] { opened->GetTabCtrl()->setCurrentIndex(1); },
                                                         [&] {
                                                             opened->GetViewAt(1)->grab();
                                                             return true;
                                                         });
        tabMs.push_back(tab.totalMs);
        // The worst gap of all the runs is kept, whereas the times are reduced to their median.
        gap = std::max(gap, tab.stallMs);
        RecordingForm recording(statements);
        const TreeBench::Sample text = TreeBench::Measure(
            [&] {
                CCrystalTextBuffer& buffer = bare.GetDocument()->GetTextBuffer();
                // The run before left the buffer read-only, so this is lifted before the old text
                // is freed and the new one loaded, then set again.
                buffer.SetReadOnly(false);
                buffer.FreeAll();
                buffer.LoadFromStringA(FormDdl::Text(recording, true));
                buffer.SetReadOnly(true);
                bare.ResetView();
            },
            [&] {
                bare.grab();
                return true;
            });
        textMs.push_back(text.totalMs);
        // Times the text built from the live form alone, without editor or paint, to show how much
        // of the tab's time the form itself takes. An empty text ends the case as failed.
        QElapsedTimer clock;
        clock.start();
        if (FormDdl::Text(*user, true).isEmpty()) {
            return 1;
        }
        passMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    const double tab = TreeBench::Median(tabMs), text = TreeBench::Median(textMs);
    std::printf(
        "user editor \"Show DDL\" of %lld statements: %.1f ms, the same text built from a recording form, "
        "loaded into a bare SQL editor and painted %.1f ms, ratio %.2f (target <= 2); longest heartbeat gap "
        "%.1f ms; of the tab's time the form's own pass (FormDdl::Text over the form) %.1f ms\n",
        static_cast<long long>(statements.size()), tab, text, text > 0 ? tab / text : 0.0, gap,
        TreeBench::Median(passMs));
    BenchFigure::Ratio("user editor Show DDL", tab, text, 2);
    // The form goes while the connection its node was given is still logged on.
    delete opened;
    connection.disconnect();
    return 0;
}
