#include "platform/MessageBox.h"

#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <cstdio>

namespace {

QMutex responderLock;

thread_local MessageBox::HeldBoxes* heldOnThisThread = nullptr;

MessageBox::Responder& currentResponder() {
    static MessageBox::Responder responder;
    return responder;
}

} // namespace

namespace MessageBox {

HeldBoxes::HeldBoxes() {
    Q_ASSERT(heldOnThisThread == nullptr);
    heldOnThisThread = this;
}

HeldBoxes::~HeldBoxes() {
    heldOnThisThread = nullptr;
}

Responder setResponder(Responder responder) {
    QMutexLocker lock(&responderLock);
    Responder previous = std::move(currentResponder());
    currentResponder() = std::move(responder);
    return previous;
}

int safestAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return IdOk;
    case Buttons::YesNo:
        return IdNo;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel:
        return IdCancel;
    }
    return IdCancel;
}

int show(const QString& text, const QString& caption, Icon icon, Buttons buttons) {
    if (heldOnThisThread != nullptr) {
        heldOnThisThread->m_requests.push_back({text, caption, icon, buttons});
        return safestAnswer(buttons);
    }
    Responder responder;
    {
        QMutexLocker lock(&responderLock);
        responder = currentResponder();
    }
    const Request request{text, caption, icon, buttons};
    if (!responder) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
        return safestAnswer(buttons);
    }
    // A box asked for on a worker thread is shown on the user-interface thread, and the worker
    // waits for the answer there: widgets are never made off that thread.
    QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() != app->thread()) {
        int answer = safestAnswer(buttons);
        QMetaObject::invokeMethod(
            app, [&] { answer = responder(request); }, Qt::BlockingQueuedConnection);
        return answer;
    }
    return responder(request);
}

int error(const QString& text) {
    return show(text, Strings::load(StringId::ErrorCaption), Icon::Error, Buttons::Ok);
}

int information(const QString& text) {
    return show(text, Strings::load(StringId::InformationCaption), Icon::Information, Buttons::Ok);
}

int question(const QString& text, bool withCancel) {
    return show(text, Strings::load(StringId::QuestionCaption), Icon::Question,
                withCancel ? Buttons::YesNoCancel : Buttons::YesNo);
}

int pureMessageBox(const QString& text, Icon icon, Buttons buttons) {
    return show(text, ApplicationTitle, icon, buttons);
}

int showMessage(const QString& text) {
    return pureMessageBox(text, Icon::None, Buttons::Ok);
}

} // namespace MessageBox
