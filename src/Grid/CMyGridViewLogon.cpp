#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Frames/AChildFrm.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridConnections.h"
#include "Grid/GridHost.h"
#include "Grid/GridStringIds.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/ProgressDisplay.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Who has the last word on a logon: the worker once the server has answered it, or the window
// when it gave the logon up first.
enum LogonHandOver { LogonPending = 0, LogonAnswered = 1, LogonGivenUp = 2 };

void showOutput(const QString& text) {
    if (GridHost* grid = GridHost::Instance())
        grid->ShowOutputLineText(text);
}

void showBusyText(const QString& text) {
    GridHost* grid = GridHost::Instance();
    if (ProgressDisplay* progress = grid ? grid->GetProgressDisplay() : nullptr)
        progress->SetBusyText(text);
}

} // namespace

void CMyGridView::SetConnection(AConnection* given, int dbType) {
    // Without a login (no node selected) the view keeps what it has.
    if (!given)
        return;
    m_connectionDbType = dbType;
    m_grid->SetDB(dbType);
    AConnection* session = m_connections->Session(dbType);
    if (!session) {
        // A system without a session of the window's own works on the node's connection.
        m_connection = given;
        return;
    }
    DropLogon();
    m_connection = nullptr;
    // The login is read here, where the node lives; the worker only talks to the server.
    const GridConnections::Login login = GridConnections::LoginOf(given, dbType);
    std::unique_ptr<BrowseSystem> system = MakeBrowseSystem(dbType, session, BrowseContext{});
    std::unique_ptr<CUIThreadBrowse> worker;
    try {
        // After the worker let go last, which may still close its result on the session.
        worker = std::make_unique<CUIThreadBrowse>(std::move(system), m_connections,
                                                   std::exchange(m_previousWorker, {}));
    } catch (const std::system_error&) {
        MessageBox::showMessage(tr("Could not start thread ... internal KorvaneSQL error"));
        return;
    }
    auto handOver = std::make_shared<std::atomic<int>>(LogonPending);
    const unsigned number = ++m_logon.number;
    worker->Perform(
        [connections = m_connections, login, handOver, number, self = QPointer<CMyGridView>(this)] {
            const GridConnections::Opened opened = connections->Open(login);
            int pending = LogonPending;
            if (!handOver->compare_exchange_strong(pending, LogonAnswered)) {
                // Given up by the window meanwhile: the session it would have had is not kept.
                connections->Drop(login.dbType);
                return;
            }
            QMetaObject::invokeMethod(
                qApp,
                [self, number, session = opened.connection, error = opened.error] {
                    if (self)
                        self->OnLogonAnswered(number, session, error);
                },
                Qt::QueuedConnection);
        });
    // The next worker on the session starts with the wait for this one's end.
    m_previousWorker = worker->Retire();
    m_letGoBreakLine = 0;
    m_logon.running = true;
    m_logon.handOver = std::move(handOver);
    ShowSessionWait(true);
    showBusyText(tr("Connecting ..."));
}

void CMyGridView::OnLogonAnswered(unsigned logon, AConnection* session, const QString& error) {
    if (!m_logon.running || logon != m_logon.number)
        return;
    EndLogonWait();
    m_connection = session;
    if (!session && !error.isEmpty())
        showOutput(error);
    if (std::function<void()> run = std::exchange(m_logon.runAfter, {}))
        run();
}

bool CMyGridView::GiveUpLogon() {
    if (!m_logon.running)
        return true;
    int pending = LogonPending;
    return m_logon.handOver->compare_exchange_strong(pending, LogonGivenUp);
}

bool CMyGridView::DropLogon() {
    if (!m_logon.running)
        return true;
    if (!GiveUpLogon())
        return false;
    m_logon.runAfter = {};
    EndLogonWait();
    return true;
}

void CMyGridView::EndLogonWait() {
    m_logon.running = false;
    m_logon.handOver.reset();
    showBusyText({});
    ShowSessionWait(false);
}

void CMyGridView::DropSessionOnWorker() {
    const int dbType = m_connectionDbType;
    AConnection* session = m_connections->Session(dbType);
    if (!session)
        return;
    auto drop = [connections = m_connections, dbType] {
        std::vector<MessageBox::Request> boxes;
        {
            MessageBox::HeldBoxes held;
            connections->Drop(dbType);
            boxes = held.Take();
        }
        if (boxes.empty() || QCoreApplication::instance() == nullptr)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [boxes = std::move(boxes)] {
                for (const MessageBox::Request& box : boxes)
                    MessageBox::show(box.text, box.caption, box.icon, box.buttons);
            },
            Qt::QueuedConnection);
    };
    std::unique_ptr<CUIThreadBrowse> worker;
    try {
        worker = std::make_unique<CUIThreadBrowse>(MakeBrowseSystem(dbType, session, BrowseContext{}),
                                                   m_connections, m_previousWorker);
    } catch (const std::system_error&) {
        // Without a thread of its own the logoff follows the workers before it, which hold the
        // sessions until they end.
        if (!m_previousWorker || m_previousWorker(0))
            drop();
        return;
    }
    worker->Perform(std::move(drop));
    m_previousWorker = worker->Retire();
}

void CMyGridView::InitTheGrid(int create, QWidget* focusView) {
    // The statement is the one handed over now: another window may hand over its own before
    // this one's session is in.
    HandOverState* state = HandOverState::Application();
    const QString statement = state ? state->GetSqlStatementForBrowsing(1) : QString();
    const bool start = !state || state->GetBrowserStart() != 0;
    if (!m_logon.running) {
        RunStatement(statement, start, create, focusView);
        return;
    }
    // One statement waits for the session, the one given last: the window's first one (the
    // statement it opened with) gives way to the user's, and nothing runs twice.
    m_logon.runAfter = [this, statement, start, create, focusView = QPointer<QWidget>(focusView)] {
        RunStatement(statement, start, create, focusView);
    };
}
