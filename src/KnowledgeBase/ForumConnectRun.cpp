#include "KnowledgeBase/ForumConnectRun.h"

#include "DBUtilities/AUtil.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/AForumMessage.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStringIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

namespace ForumConnectRun {

namespace {

// One attempt on a worker while the message keeps being painted; true when a connect ran.
bool attempt(const std::shared_ptr<ForumSet>& forums, int index, int internet) {
    QEventLoop loop;
    bool attempted = false;
    std::thread worker([&forums, &loop, &attempted, index, internet] {
        attempted = forums->ConnectForum(index, [internet] { return internet; });
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    return attempted;
}

} // namespace

void ConnectToForums(const std::shared_ptr<ForumSet>& forums, QWidget* parent, const StopRequest& request,
                     const std::function<void()>& stop) {
    const AUtil util;
    util.SetStandardCursor(true);
    request.clear();
    AForumMessage message(parent);
    // Nothing else may be done with the window while it connects; Cancel stays at hand.
    message.setWindowModality(Qt::ApplicationModal);
    message.SetForum(stop);
    message.show();
    bool attempted = false;
    bool failureShown = false;
    for (int i = 0; i < forums->Count(); ++i) {
        const AForumClass& forum = forums->Forum(i);
        message.SetMessage(*forum.GetConnectMessage());
        // The internet check reads the options: asked here, for a forum that could be tried.
        const int internet = forum.IsSetUp() && forum.GetNeedInternet() != 0 ? util.IsInternet() : 1;
        if (!attempt(forums, i, internet))
            continue;
        attempted = true;
        if (request.pending() == 0) {
            // A connect that failed on its own says why; one the user broke off does not.
            const QString failure = forums->ConnectFailure(i);
            failureShown = failureShown || !failure.isEmpty();
            if (!failure.isEmpty())
                MessageBox::error(failure);
            continue;
        }
        if (MessageBox::question(Strings::load(StringId::ForumStopConnecting), true) == MessageBox::IdYes)
            break;
        request.clear();
    }
    message.hide();
    util.SetStandardCursor(false);
    bool anyConnected = false;
    for (int i = 0; i < forums->Count(); ++i)
        anyConnected = anyConnected || forums->ConnectedConnection(i) != nullptr;
    if (attempted && !anyConnected && !failureShown)
        MessageBox::information(Strings::load(StringId::ForumNoneConnected));
}

} // namespace ForumConnectRun
