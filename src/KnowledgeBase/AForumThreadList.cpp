/*
 * Lists the threads of one topic from all connected forums that carry it, newest first, and starts
 * the thread, new-thread and registration windows. The first initial update defines the columns
 * and connects the forums; the set-up after that reads the period and fills the headline.
 * UpdateForum then asks the forums side by side, gathers their rows and shows them when the last
 * has answered. Report rows carry indices into m_rows, so both must be changed together. Readings
 * overlap, so they are counted to hold commands back, and a listing number tells the current
 * listing from replaced ones.
 */
#include "KnowledgeBase/AForumThreadList.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/ForumDateSelector.h"
#include "Dialogs/Controls/ForumPeriods.h"
#include "Dialogs/Controls/ReportCtrl/ReportRows.h"
#include "Frames/AViewContainer.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/MySqlErrorBox.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "KnowledgeBase/ForumAccounts.h"
#include "KnowledgeBase/ForumConnectRun.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStringIds.h"
#include "KnowledgeBase/ForumText.h"
#include "KnowledgeBase/ForumTurn.h"
#include "Settings/ARegKey.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/TemplateOpeners.h"
#include "platform/ToolStates.h"
#include "platform/gui/SmileyImages.h"

#include <QPointer>
#include <iterator>

namespace {

// The report's extra style: one selected row, shown without the focus, both grid lines down to
// the bottom.
constexpr int ReportStyle = CReportCtrl::ShowSelectionAlways | CReportCtrl::HorizontalGrid |
                            CReportCtrl::VerticalGrid | CReportCtrl::GridToBottom;
constexpr int DragCursorResource = 106;
constexpr int PostIconCount = 15;
constexpr int TitleLength = 100;
constexpr int ForumErrorFormat = 1127;

// One column of the report: the string id of its heading, its width and its cell format.
struct ColumnRow {
    int title;
    int width;
    int format;
};
// A row's place here is its column number. DefineColumns walks the table up to ColumnCount and
// ShowRows fills the cells by the column names, so the order and the number of rows must agree
// with those.
constexpr ColumnRow Columns[] = {
    {StringId::ForumColumnStatus, 30, CReportCtrl::ImageColumnFormat},
    {StringId::ForumColumnThread, 200, CReportCtrl::TextColumnFormat},
    {StringId::ForumColumnStarter, 100, CReportCtrl::TextColumnFormat},
    {StringId::ForumColumnReplies, 70, CReportCtrl::TextColumnFormat},
    {StringId::ForumColumnViews, 70, CReportCtrl::TextColumnFormat},
    {StringId::ForumColumnLastPost, 200, CReportCtrl::TextColumnFormat},
};

// Does nothing while there is no work bar or the bar has no tool states yet.
void switchRefreshOn() {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (ToolStates* tools = workBar != nullptr ? workBar->GetToolStates() : nullptr; tools != nullptr)
        tools->SetToolState(ToolFlag::Refresh, true);
}

// Gives the text as the report holds it, or a null string if the report has no such cell.
QString cellText(const CReportCtrl& report, int row, int column) {
    ReportItem item;
    item.mask = ReportItem::Text;
    item.item = row;
    item.subItem = column;
    return report.GetItem(item) ? item.text : QString();
}

} // namespace

AForumThreadList::AForumThreadList(QWidget* parent)
    : CReportView(parent), m_period(Strings::load(ForumPeriods::DefaultStringId)) {
    // Starting the timer again while it runs begins the grace anew, so a listing that replaces
    // another gets its full time.
    m_readingGrace.setSingleShot(true);
    m_readingGrace.setInterval(TreeListingLane::BusyGrace);
    connect(&m_readingGrace, &QTimer::timeout, this, &AForumThreadList::ShowReading);
}

AForumThreadList::~AForumThreadList() {
    // The set is shared with the windows opened from here and can outlive the list, so the list
    // takes its listener away.
    if (m_forums)
        m_forums->SetPostedListener(nullptr);
}

AForumChildFrame* AForumThreadList::Frame() const {
    // FrameOf takes a pointer that is not const, hence the cast. The result is null when the list
    // stands in a frame of another kind.
    return qobject_cast<AForumChildFrame*>(AChildFrm::FrameOf(const_cast<AForumThreadList*>(this)));
}

void AForumThreadList::OnInitialUpdate() {
    // Asked before the base call, so that a control created during it cannot make the first update
    // look like a repeated one.
    const bool first = !GetReportCtrl().IsCreated();
    CReportView::OnInitialUpdate();
    if (!first)
        return;
    switchRefreshOn();
    const QString title = Strings::load(StringId::ForumTitle);
    if (AViewContainer* container = GetContainer(); container != nullptr)
        container->SetNewTitle(title);
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr)
        frame->setWindowTitle(title);
    DefineColumns();
    bool anySetUp = false;
    // A missing forum set ends the loop at once and so counts as no forum set up.
    for (int i = 0; m_forums && i < m_forums->Count(); ++i)
        anySetUp = anySetUp || m_forums->Forum(i).IsSetUp();
    CReportCtrl& report = GetReportCtrl();
    // Missing forums are reported before a missing internet connection. These texts only prepare
    // the empty list: the connecting below is started in all three cases.
    if (!anySetUp) {
        report.SetItemHeight(MessageRowHeight);
        report.SetEmptyText(Strings::load(StringId::ForumNotSetUp));
    } else if (AUtil().IsInternet() != 0) {
        report.SetItemHeight(RowHeight);
    } else {
        report.SetItemHeight(MessageRowHeight);
        report.SetEmptyText(Strings::load(StringId::ForumNoInternet));
    }
    report.setFocus();
    // The window goes on with its events while the forums connect; the list is set up after. It
    // reads meanwhile: its commands wait.
    ++m_reading;
    // The list may be closed while the forums connect, so the guarded pointer is tested before the
    // count is touched. The count goes down before the set-up, which starts readings of its own.
    ConnectToForums([list = QPointer<AForumThreadList>(this)] {
        if (list == nullptr)
            return;
        --list->m_reading;
        list->SetUpAfterConnecting();
    });
}

void AForumThreadList::SetUpAfterConnecting() {
    // A thread or reply sent from a window of this one shows in the list at once.
    if (m_forums)
        m_forums->SetPostedListener([list = QPointer<AForumThreadList>(this)] {
            if (list != nullptr)
                list->FullRefresh();
        });
    if (AForumChildFrame* frame = Frame(); frame != nullptr)
        frame->SetReportList(this);
    // Read before the selector is filled, so that the selector starts with the stored period and
    // not with the default.
    ReadPeriod();
    if (AChildFrm* frame = AChildFrm::FrameOf(this);
        frame != nullptr && frame->GetDateSelector() != nullptr) {
        // The new period is set before the refresh, because a listing works out its number of days
        // when it starts.
        frame->GetDateSelector()->SetView([this](const QString& period) {
            SetForumDateSelector(period);
            FullRefresh();
        });
        frame->GetDateSelector()->SelectPeriod(m_period);
    }
    UpdateHeadline();
}

void AForumThreadList::DefineColumns() {
    CReportCtrl& report = GetReportCtrl();
    report.ModifyStyle(0, ReportStyle);
    // A row's status image is an index into this list, so the icons go in by their number, 0 to
    // 14.
    QList<QIcon> icons;
    for (int i = 0; i < PostIconCount; ++i)
        icons << SmileyImages::table.icon(i);
    report.SetImageList(icons);
    for (int column = 0; column < ColumnCount; ++column)
        report.DefineSubItem(column, Strings::load(Columns[column].title), Columns[column].width,
                             Columns[column].format);
    // When GetProfile reports no columns, each defined column is made active at its own place in
    // the table.
    if (!report.GetProfile()) {
        for (int column = 0; column < ColumnCount; ++column)
            report.ActivateSubItem(column, column);
    }
    report.ModifyProperty(CReportCtrl::HeaderDragCursor, DragCursorResource);
    report.ModifyProperty(CReportCtrl::HeaderTips, 0);
    connect(&report, &CReportCtrl::ItemContextMenu, this, &AForumThreadList::ShowContextMenu);
    // The row in the signal is not used: opening goes by the selected row, as the menu command
    // does.
    connect(&report, &CReportCtrl::ItemDoubleClicked, this, [this](int) { OnForumOpenThread(); });
}

// Calls the given function in the short way out too, at once, since the caller has already counted
// a reading that only this function takes back.
void AForumThreadList::ConnectToForums(std::function<void()> connected) {
    AChildFrm* frame = AChildFrm::FrameOf(this);
    if (frame == nullptr || !m_forums) {
        connected();
        return;
    }
    // The connect lives with the frame, and this list with it.
    ForumConnectRun::ConnectToForums(
        m_forums, frame, {[this] { return GetStop(); }, [this] { SetStop(0); }}, [this] { SetStop(1); },
        std::move(connected));
}

// A stored period wins over the default from the constructor. If none is stored, the default is
// written so that the next start finds a value; if the key can't be opened, the default simply
// holds for this window.
void AForumThreadList::ReadPeriod() {
    QString stored;
    if (RegReadString(HKEY_LOCAL_MACHINE, AForumDateSelector::registryKey(), AForumDateSelector::valueName(),
                      stored)) {
        m_period = stored;
        return;
    }
    ARegKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, AForumDateSelector::registryKey(), KEY_WRITE | KEY_READ) != nullptr)
        key.WriteString(AForumDateSelector::valueName(), m_period);
}

int AForumThreadList::GetDaysOfDateSelector() const {
    return ForumPeriods::DaysOf(m_period);
}

void AForumThreadList::OnFullrefresh() {
    // UpdateForum returns early for an empty topic and leaves the rows alone, so they are cleared
    // here.
    if (m_topic.isEmpty()) {
        ClearRows();
        return;
    }
    UpdateForum(m_topic);
}

// Empties the report and m_rows together; a row left in the report would point at a thread that is
// gone.
void AForumThreadList::ClearRows() {
    GetReportCtrl().DeleteAllItems();
    m_rows.clear();
    LayOutRowsAndRepaint();
}

// Each connected forum that has the topic gets one step. The steps read on the workers, their
// answers add to one common row list, and the end function sorts and shows it, so the list changes
// once and not forum by forum.
void AForumThreadList::UpdateForum(const QString& caption) {
    if (HandOverState* state = HandOverState::Application(); state != nullptr)
        state->SetActiveForum(caption);
    m_topic = caption;
    // The empty topic is already noted above, which disables the commands for a new thread and for
    // opening one.
    if (caption.isEmpty())
        return;
    if (!m_forums) {
        ClearRows();
        return;
    }
    // A listing started later replaces this one: its answers are dropped.
    const unsigned listing = ++m_listing;
    // Fixed for the whole listing, so that all forums are asked for the same span even if the
    // period changes meanwhile.
    const int days = GetDaysOfDateSelector();
    // Shared by all answers and the end function, which may run long after this function has
    // returned. The steps themselves don't touch these lists, only their answers do.
    auto rows = std::make_shared<std::vector<ForumThreads::Row>>();
    auto failures = std::make_shared<QStringList>();
    std::vector<ForumTurn::Step> steps;
    for (int i = 0; i < m_forums->Count(); ++i) {
        // A null id means that the forum has no such topic. Forums without a connection are passed
        // over as well, so one that is down does not hold up the others.
        if (m_forums->Forum(i).GetForumId(caption) == nullptr || m_forums->ConnectedConnection(i) == nullptr)
            continue;
        steps.push_back(
            {m_forums->ViewConnection(i),
             [this, forums = m_forums.get(), i, caption, days, listing, rows, failures](AMySqlConnection&) {
                 auto read = std::make_shared<ForumThreads::ForumListing>(
                     ForumThreads::ListForum(*forums, i, caption, days));
                 return ForumTurn::Answer([this, read, i, listing, rows, failures](bool cancelled) {
                     // If listing 4 is still being read when another topic starts listing 5, the
                     // answers of 4 find 5 in m_listing and drop their rows.
                     if (listing != m_listing)
                         return;
                     std::move(read->rows.begin(), read->rows.end(), std::back_inserter(*rows));
                     // After a cancel the error is most likely the broken-off statement itself, so
                     // it is not reported as a failure; the rows that did arrive are kept.
                     if (!read->error.isEmpty() && !cancelled)
                         *failures << ForumFailure(i, read->error);
                 });
             }});
    }
    // With nobody to ask, no end function would run, so the rows of the former topic are removed
    // here.
    if (steps.empty()) {
        ClearRows();
        return;
    }
    // Started before the steps, so that EndReading stops the timer even if the steps end at once;
    // otherwise the busy text could replace a finished list.
    StartReading(tr("Reading the threads of %1 ...").arg(caption));
    RunSteps(std::move(steps), Order::SideBySide, [this, listing, rows, failures](bool cancelled) {
        // A replaced listing must not go on to EndReading either: the grace timer and the empty
        // text now belong to the later one.
        if (listing != m_listing)
            return;
        // The rows go in first, because EndReading may open message boxes and the user should see
        // the list behind them.
        ShowListing(std::move(*rows));
        EndReading(cancelled, *failures);
    });
}

// Puts the forum's alias beside the error, as several forums are read in one listing and the error
// alone would not tell which one failed.
QString AForumThreadList::ForumFailure(int forum, const QString& error) const {
    return Strings::fill(Strings::load(ForumErrorFormat),
                         {*m_forums->Forum(forum).GetRegistryAlias(), error});
}

void AForumThreadList::RunSteps(std::vector<ForumTurn::Step> steps, Order order,
                                std::function<void(bool)> ended) {
    // A count and not a flag, because runs overlap: with the headline and a listing under way it
    // is 2, and the end of one must not pass for the end of both.
    ++m_reading;
    const ForumTurn::Turn turn{this, AChildFrm::FrameOf(this), Strings::load(StringId::ForumTitle)};
    const auto run = order == Order::SideBySide ? &ForumTurn::RunSideBySide : &ForumTurn::Run;
    run(m_forums, turn, std::move(steps), [this, ended = std::move(ended)](bool cancelled) {
        // Lowered before the caller's function runs, since that may open a dialog or a window and
        // should not find its own finished run still counted.
        --m_reading;
        ended(cancelled);
    });
}

void AForumThreadList::StartReading(const QString& busyText) {
    // Kept from the first reading only. Later the control may hold a busy text or an error, which
    // must not become the text for an idle list.
    if (m_idleText.isNull())
        m_idleText = GetReportCtrl().GetEmptyText();
    m_busyText = busyText;
    m_readingGrace.start();
}

// Runs only when the answer takes longer than the grace. The old rows have to go, because the busy
// text is the text of an empty list.
void AForumThreadList::ShowReading() {
    GetReportCtrl().DeleteAllItems();
    m_rows.clear();
    GetReportCtrl().SetEmptyText(m_busyText);
    LayOutRowsAndRepaint();
}

void AForumThreadList::LayOutRowsAndRepaint() {
    // The rows laid out now: left for the paint, their layout would ask for a second paint.
    CReportCtrl& report = GetReportCtrl();
    report.doItemsLayout();
    report.viewport()->update();
}

void AForumThreadList::EndReading(bool cancelled, const QStringList& failures) {
    // Stopped first: if it fired after the end, it would wipe out the rows just shown.
    m_readingGrace.stop();
    CReportCtrl& report = GetReportCtrl();
    // An empty list says why it is empty.
    if (cancelled)
        report.SetEmptyText(ForumTurn::CancelledText());
    else if (!failures.isEmpty())
        report.SetEmptyText(failures.join(QLatin1Char('\n')));
    else
        report.SetEmptyText(m_idleText);
    report.viewport()->update();
    for (const QString& failure : failures)
        MessageBox::error(failure);
}

void AForumThreadList::ShowListing(std::vector<ForumThreads::Row> rows) {
    // Sorted before m_rows takes them, because ShowRows hands out the places in m_rows as row
    // data.
    ForumThreads::SortNewestFirst(rows);
    m_rows = std::move(rows);
    ShowRows();
}

void AForumThreadList::ShowRows() {
    CReportCtrl& report = GetReportCtrl();
    // The rows of the listing before, left in view while the answer came within the grace.
    report.DeleteAllItems();
    // Replaces the height that OnInitialUpdate may have set for a message in the empty list.
    report.SetItemHeight(RowHeight);
    // The rows go in made whole, in one change of the list.
    std::vector<ReportRow> rows(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const ForumThreads::Row& thread = m_rows[i];
        ReportRow& row = rows[i];
        // The index of the thread in m_rows, by which RowAt finds it without relying on the row's
        // place in the report.
        row.data = i;
        row.cells.resize(ColumnCount);
        row.cells[Status].image = thread.icon;
        row.cells[Thread].text = thread.title;
        row.cells[Starter].text = thread.starter;
        row.cells[Replies].text = thread.replies;
        row.cells[Views].text = thread.views;
        row.cells[LastPost].text = thread.lastPostText + QStringLiteral(" by ") + thread.lastPoster;
    }
    report.InsertRows(0, std::move(rows));
    LayOutRowsAndRepaint();
}

// Gives null for a row the report doesn't have and for an index past the end of m_rows. The
// pointer holds only until m_rows is next filled or cleared.
const ForumThreads::Row* AForumThreadList::RowAt(int row) const {
    ReportItem item;
    item.mask = ReportItem::Data;
    item.item = row;
    if (!const_cast<AForumThreadList*>(this)->GetReportCtrl().GetItem(item) || item.data >= m_rows.size())
        return nullptr;
    return &m_rows[item.data];
}

void AForumThreadList::OnForumOpenThread() {
    CReportCtrl& report = GetReportCtrl();
    const int selected = report.GetFirstSelectedItem();
    const ForumThreads::Row* row = selected >= 0 ? RowAt(selected) : nullptr;
    // Nothing selected, no thread behind the row or no forum set: the command ends without
    // touching the hand-over state.
    if (row == nullptr || !m_forums)
        return;
    AMySqlConnection* connection = m_forums->ViewConnection(row->forum);
    const QString database = *m_forums->Forum(row->forum).GetDatabase();
    // The whole hand-over is filled before the window opens at the end, since the thread view
    // picks it up in its first initial update.
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetThreadId(row->threadId);
        state->SetThreadConnection(connection);
        state->SetThreadDatabase(database);
        state->SetThreadTitle(ForumText::FirstCharacters(cellText(report, selected, Thread), TitleLength));
        state->SetForumClasses(m_forums);
        state->SetThreadForum(row->forum);
    }
    // The view is counted on the connection's worker, before the thread window's own statements.
    std::vector<ForumTurn::Step> steps;
    // The thread id is copied, because row points into m_rows and a new listing may replace that
    // before the worker gets to the statement.
    steps.push_back({connection, [database, threadId = row->threadId](AMySqlConnection& session) {
                         auto error = std::make_shared<QString>();
                         ForumThreads::IncreaseViewCounter(&session, database, threadId, error.get());
                         return ForumTurn::Answer([error](bool cancelled) {
                             if (!error->isEmpty() && !cancelled)
                                 ShowMySqlError(*error);
                         });
                     }});
    RunSteps(std::move(steps), Order::InTurn, [](bool) {});
    if (TemplateOpeners* openers = TemplateOpeners::Application(); openers != nullptr)
        openers->OpenTemplate(TemplateKind::ForumThread);
}

void AForumThreadList::UpdateHeadline() {
    AChildFrm* frame = AChildFrm::FrameOf(this);
    // The welcome label stands for the whole headline: a frame without it gets none of the texts
    // below.
    if (frame == nullptr || frame->GetWelcomeLabel() == nullptr)
        return;
    frame->GetWelcomeLabel()->setText(Strings::load(StringId::ForumWelcome));
    CLabel* newest = frame->GetWelcomeUser();
    // Placeholders for the time until the forums answer; they also remain when there is no forum
    // set.
    newest->setText(Strings::load(StringId::ForumUnknown));
    newest->SetFontBold(true);
    newest->SetFontUnderline(true);
    newest->SetLink(true);
    frame->GetRegisteredLabel()->setText(Strings::load(StringId::ForumRegisteredMembers));
    frame->GetRegisteredMember()->setText(QStringLiteral("0"));
    frame->GetRegisteredMember()->SetFontBold(true);
    if (!m_forums)
        return;
    // The newest member of every forum, then every forum's member count.
    auto headline = std::make_shared<ForumThreads::Headline>();
    auto failures = std::make_shared<QStringList>();
    std::vector<ForumTurn::Step> steps;
    // Builds one step around either reading function. The answer's type follows from the function
    // passed in, so the same code serves the newest member and the member count.
    const auto stepOf = [&](int forum, auto read) {
        steps.push_back({m_forums->ViewConnection(forum),
                         [forums = m_forums.get(), forum, read, headline, failures](AMySqlConnection&) {
                             auto answer =
                                 std::make_shared<decltype(read(*forums, forum))>(read(*forums, forum));
                             return ForumTurn::Answer([answer, headline, failures](bool cancelled) {
                                 // Added even after an error or a cancel; only the error text
                                 // depends on the run not having been cancelled.
                                 headline->Add(*answer);
                                 if (!answer->error.isEmpty() && !cancelled)
                                     *failures << answer->error;
                             });
                         }});
    };
    for (int i = 0; i < m_forums->Count(); ++i) {
        if (m_forums->ConnectedConnection(i) != nullptr)
            stepOf(i, &ForumThreads::NewestMember);
    }
    for (int i = 0; i < m_forums->Count(); ++i) {
        if (m_forums->ConnectedConnection(i) != nullptr)
            stepOf(i, &ForumThreads::CountMembers);
    }
    RunSteps(std::move(steps), Order::SideBySide,
             [frame = QPointer<AChildFrm>(frame), headline, failures](bool) {
                 // The frame may have been closed while the forums were read; its labels would be
                 // gone with it.
                 if (frame.isNull())
                     return;
                 frame->GetWelcomeUser()->setText(headline->LatestUser());
                 frame->GetRegisteredMember()->setText(headline->CountUser());
                 for (const QString& failure : *failures)
                     ShowMySqlError(failure);
             });
}

void AForumThreadList::OnRegister() {
    AForumRegistrationDlg dialog(this);
    dialog.SetForums(m_forums);
    dialog.exec();
}

void AForumThreadList::OnNewThread() {
    // OnCommand calls this without asking OnUpdateCommand, so the reading check is repeated here.
    if (!m_forums || IsReading())
        return;
    // The stored accounts are checked on the forums' workers; the new-thread window opens once a
    // forum holds a valid one.
    auto found = std::make_shared<ForumAccounts::Registration>();
    // Asked in turn and not side by side; the outcome is gathered in found, which the end function
    // reads once the run is over.
    RunSteps(ForumAccounts::RegistrationSteps(*m_forums, found), Order::InTurn,
             [this, found](bool cancelled) {
                 if (cancelled) {
                     MessageBox::information(ForumTurn::CancelledText());
                     return;
                 }
                 switch (*found) {
                 // No window opens, as it is not known whether an account is valid.
                 case ForumAccounts::Registration::Failed:
                     return;
                 case ForumAccounts::Registration::NotRegistered:
                     // The dialog only ends with Cancel: the user gives the command again once registered.
                     OnRegister();
                     return;
                 case ForumAccounts::Registration::Registered:
                     break;
                 }
                 // Set before the new-thread window is opened, so that the window can find the
                 // forums there.
                 if (HandOverState* state = HandOverState::Application(); state != nullptr)
                     state->SetForumClasses(m_forums);
                 if (TemplateOpeners* openers = TemplateOpeners::Application(); openers != nullptr)
                     openers->OpenTemplate(TemplateKind::ForumEditThread);
             });
}

// True means that the command was dealt with here, even if it had no effect, as with a refresh
// during a reading; unknown commands go to the base view.
bool AForumThreadList::OnCommand(int commandId) {
    switchRefreshOn();
    switch (commandId) {
    case CommandId::ForumNewThread:
        OnNewThread();
        return true;
    case CommandId::ForumOpenThread:
        OnForumOpenThread();
        return true;
    case CommandId::ForumMarkAllRead:
        return true;
    case CommandId::ForumRegister:
        OnRegister();
        return true;
    case CommandId::Refresh:
        if (!IsReading())
            OnFullrefresh();
        return true;
    default:
        return CReportView::OnCommand(commandId);
    }
}

bool AForumThreadList::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case CommandId::ForumNewThread:
        // A new thread needs a chosen topic and waits for running readings, while registering
        // below is possible at any time.
        state.enabled = !m_topic.isEmpty() && !IsReading();
        return true;
    case CommandId::ForumOpenThread:
        // It opens the selected thread: without one it has nothing to open.
        state.enabled = !m_topic.isEmpty() && !IsReading() && GetReportCtrl().GetFirstSelectedItem() >= 0;
        return true;
    case CommandId::ForumMarkAllRead:
        state.enabled = false;
        return true;
    case CommandId::ForumRegister:
        state.enabled = true;
        return true;
    case CommandId::Refresh:
        state.enabled = !IsReading();
        return true;
    default:
        return CReportView::OnUpdateCommand(commandId, state);
    }
}

void AForumThreadList::ShowContextMenu(const QPoint& globalPosition) {
    AMenu menu(this);
    menu.CreatePopupMenu();
    menu.AppendMenuItem(CommandId::Refresh, StringId::ForumRefreshEntries);
    menu.TrackPopupMenu(globalPosition, this);
}

void AForumThreadList::focusInEvent(QFocusEvent* event) {
    // The tool belongs to the one work bar, so the list switches it on again each time it gets the
    // focus.
    switchRefreshOn();
    CReportView::focusInEvent(event);
}
