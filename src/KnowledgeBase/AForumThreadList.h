#pragma once

#include "Frames/CReportView.h"
#include "KnowledgeBase/ForumThreads.h"
#include "KnowledgeBase/ForumTurn.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class AForumChildFrame;
class ForumSet;

// The forum window's list of threads: the chosen topic's threads of every connected forum
// within the chosen period, newest last post first. Its first update connects the forums and
// reads the headline; later topic and period changes list again over the same connections.
class AForumThreadList : public CReportView {
    Q_OBJECT
public:
    enum Column { Status, Thread, Starter, Replies, Views, LastPost, ColumnCount };
    static constexpr int RowHeight = 20;
    static constexpr int MessageRowHeight = 100;

    explicit AForumThreadList(QWidget* parent = nullptr);
    ~AForumThreadList() override;

    // The forums this list reads; the frame hands them over before the first update.
    void SetForumClasses(std::shared_ptr<ForumSet> forums) { m_forums = std::move(forums); }
    const std::shared_ptr<ForumSet>& GetForumClasses() const { return m_forums; }

    // Connects the forums, then sets the list up: the window answers meanwhile.
    void OnInitialUpdate() override;
    // Starts connecting the forums; connected runs once that has ended, unless the frame goes
    // first.
    void ConnectToForums(std::function<void()> connected);
    void SetActualForum(const QString& caption) { m_topic = caption; }
    const QString& GetActualForum() const { return m_topic; }
    void SetForumDateSelector(const QString& period) { m_period = period; }
    const QString& GetForumDateSelector() const { return m_period; }
    void SetStop(int stop) { m_stop = stop; }
    int GetStop() const { return m_stop.load(); }
    int GetDaysOfDateSelector() const;

    void FullRefresh() { OnFullrefresh(); }
    void OnFullrefresh();
    // Lists the topic's threads; an empty caption lists nothing.
    void UpdateForum(const QString& caption);
    // What the list does with the rows the forums answered: newest last post first, they replace
    // the rows it shows.
    void ShowListing(std::vector<ForumThreads::Row> rows);
    // The headline's newest member and member count, as the forums answer.
    void UpdateHeadline();
    // Statements of this list run or wait on the forums' connections.
    bool IsReading() const { return m_reading > 0; }
    // Hands the selected thread over to the next window and counts one view of it.
    void OnForumOpenThread();

    // The listed thread of a row; null for none.
    const ForumThreads::Row* RowAt(int row) const;

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    // What the list does once the forums are connected: listens for posts, reads the period and
    // the headline.
    void SetUpAfterConnecting();
    void DefineColumns();
    void ReadPeriod();
    void ShowRows();
    void ShowContextMenu(const QPoint& globalPosition);
    void OnRegister();
    void OnNewThread();
    AForumChildFrame* Frame() const;
    // The steps on the forums' workers, the list's busy count held meanwhile: in turn, each sent
    // once the one before has answered, or side by side (steps that need no earlier answer).
    enum class Order { InTurn, SideBySide };
    void RunSteps(std::vector<ForumTurn::Step> steps, Order order, std::function<void(bool cancelled)> ended);
    // The list empty, painted so.
    void ClearRows();
    // The empty list names the reading while it runs, and afterwards why it stayed empty. A
    // reading that answers within the lane's grace changes nothing on the screen before its rows:
    // the rows before stay in view until they are replaced (the list's commands wait meanwhile).
    void StartReading(const QString& busyText);
    // The grace is over: the list empties and names the reading.
    void ShowReading();
    // Lays out the rows changed and has the list paint them once.
    void LayOutRowsAndRepaint();
    void EndReading(bool cancelled, const QStringList& failures);
    QString ForumFailure(int forum, const QString& error) const;

    std::shared_ptr<ForumSet> m_forums;
    QString m_topic;
    QString m_period;
    std::vector<ForumThreads::Row> m_rows;
    std::atomic<int> m_stop{0};
    unsigned m_listing = 0;
    int m_reading = 0;
    // The empty list's text before the first reading.
    QString m_idleText;
    // The text that names the running reading, shown once its grace is over.
    QString m_busyText;
    QTimer m_readingGrace;
};
