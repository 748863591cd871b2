#include "KnowledgeBase/ForumConnectRun.h"

#include "DBUtilities/AUtil.h"
#include "Kernel/ParkedThreads.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/AForumMessage.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStringIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace ForumConnectRun {

namespace {

// The connect of the forums, one attempt after the other, each answered on the window's thread.
// It lives with the parent: a parent that goes takes it, and a late answer finds nobody.
class ForumConnecting final : public QObject {
public:
    ForumConnecting(std::shared_ptr<ForumSet> forums, QWidget* parent, StopRequest request,
                    const std::function<void()>& stop, std::function<void()> connected)
        : QObject(parent), m_forums(std::move(forums)), m_request(std::move(request)),
          m_connected(std::move(connected)), m_message(parent) {
        m_util.SetStandardCursor(true);
        m_request.clear();
        // Nothing else may be done with the window while it connects; Cancel stays at hand.
        m_message.setWindowModality(Qt::ApplicationModal);
        m_message.SetForum(stop);
        m_message.show();
    }
    ~ForumConnecting() override {
        if (!m_ended) {
            m_util.SetStandardCursor(false);
        }
    }
    ForumConnecting(const ForumConnecting&) = delete;
    ForumConnecting& operator=(const ForumConnecting&) = delete;

    // Tries the next forum on a worker, or ends after the last.
    void Next() {
        if (m_index >= m_forums->Count()) {
            End();
            return;
        }
        const AForumClass& forum = m_forums->Forum(m_index);
        m_message.SetMessage(*forum.GetConnectMessage());
        // The internet check reads the options: asked here, for a forum that could be tried.
        const int internet = forum.IsSetUp() && forum.GetNeedInternet() != 0 ? m_util.IsInternet() : 1;
        ParkedThreads::Run(
            [forums = m_forums, index = m_index, internet, self = QPointer<ForumConnecting>(this)] {
                const bool attempted = forums->ConnectForum(index, [internet] { return internet; });
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, attempted] {
                        if (!self.isNull()) {
                            self->Answered(attempted);
                        }
                    },
                    Qt::QueuedConnection);
            });
    }

private:
    void Answered(bool attempted) {
        const int index = m_index++;
        if (attempted) {
            m_attempted = true;
            if (m_request.pending() == 0) {
                // A connect that failed on its own says why; one the user broke off does not.
                const QString failure = m_forums->ConnectFailure(index);
                m_failureShown = m_failureShown || !failure.isEmpty();
                if (!failure.isEmpty()) {
                    MessageBox::error(failure);
                }
            } else if (MessageBox::question(Strings::load(StringId::ForumStopConnecting), true) ==
                       MessageBox::IdYes) {
                End();
                return;
            } else {
                m_request.clear();
            }
        }
        Next();
    }

    void End() {
        m_ended = true;
        m_message.hide();
        m_util.SetStandardCursor(false);
        bool anyConnected = false;
        for (int i = 0; i < m_forums->Count(); ++i)
            anyConnected = anyConnected || m_forums->ConnectedConnection(i) != nullptr;
        if (m_attempted && !anyConnected && !m_failureShown)
            MessageBox::information(Strings::load(StringId::ForumNoneConnected));
        // What followed the connect may close the window: this goes after it, in the next turn.
        const std::function<void()> connected = std::move(m_connected);
        deleteLater();
        if (connected)
            connected();
    }

    std::shared_ptr<ForumSet> m_forums;
    StopRequest m_request;
    std::function<void()> m_connected;
    const AUtil m_util;
    AForumMessage m_message;
    int m_index = 0;
    bool m_attempted = false;
    bool m_failureShown = false;
    bool m_ended = false;
};

} // namespace

void ConnectToForums(const std::shared_ptr<ForumSet>& forums, QWidget* parent, const StopRequest& request,
                     const std::function<void()>& stop, std::function<void()> connected) {
    (new ForumConnecting(forums, parent, request, stop, std::move(connected)))->Next();
}

} // namespace ForumConnectRun
