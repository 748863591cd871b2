#include "Network/HttpTransfer.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr QByteArrayView Marker = "404 NOT FOUND";
constexpr int StopPollMilliseconds = 100;

// Looks for the marker across the pieces of the body, so one split between two is found too.
class MarkerScan {
public:
    bool Found(const QByteArray& data) {
        m_tail += data.toUpper();
        if (m_tail.contains(Marker)) {
            return true;
        }
        m_tail = m_tail.right(Marker.size() - 1);
        return false;
    }

private:
    QByteArray m_tail;
};

} // namespace

HttpDownload::Result HttpTransfer::Get(const QUrl& url, const HttpDownload::Sink& sink, int timeoutSeconds,
                                       const HttpDownload::StopRequest& stop) {
    using Result = HttpDownload::Result;
    QNetworkAccessManager network;
    if (QHostAddress(url.host()).isLoopback()) {
        // A peer on this machine is reached directly, never through a proxy of the environment.
        network.setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);

    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(timeoutSeconds * 1000);
    QTimer stopPoll;
    stopPoll.setInterval(StopPollMilliseconds);
    MarkerScan marker;
    Result result = Result::Ok;
    qint64 received = 0;
    const auto end = [&](Result why) {
        if (result == Result::Ok) {
            result = why;
        }
        loop.quit();
    };

    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        stall.start();
        const QByteArray data = reply->readAll();
        received += data.size();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200 || marker.Found(data) ||
            !sink(data)) {
            end(Result::Failed);
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] { loop.quit(); });
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] { end(Result::Failed); });
    QObject::connect(&stopPoll, &QTimer::timeout, &loop, [&] {
        stopPoll.stop();
        if (stop && stop()) {
            end(Result::Stopped);
        } else if (loop.isRunning()) {
            stopPoll.start();
        }
    });
    stall.start();
    stopPoll.start();
    if (!reply->isFinished()) {
        loop.exec();
    }
    stall.stop();
    stopPoll.stop();

    if (result == Result::Ok && reply->isFinished()) {
        const QByteArray rest = reply->readAll();
        received += rest.size();
        if (!rest.isEmpty() && (marker.Found(rest) || !sink(rest))) {
            result = Result::Failed;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->error() != QNetworkReply::NoError ||
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200 ||
            (length.isValid() && length.toLongLong() != received)) {
            result = Result::Failed;
        }
    } else if (result == Result::Ok) {
        result = Result::Failed;
    }
    reply->abort();
    delete reply;
    return result;
}
