#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// An HTTP server on 127.0.0.1 for the download tests: each path answers as scripted (status,
// body, a body cut short, a stall, a body sent in two pieces), every other path with 404; the
// paths asked for are logged in order.
class ScriptedHttpServer : public QTcpServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        // Sends only this many bytes of the body, then closes, though the length says more.
        int cutAfter = -1;
        // Sends the headers and this many bytes, then nothing more.
        int stallAfter = -1;
        // Sends the body in two pieces, the second a little later.
        int splitAt = -1;
    };

    ScriptedHttpServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { OnRequest(socket); });
            }
        });
    }

    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    void Script(const QByteArray& path, Answer answer) { m_answers.insert(path, std::move(answer)); }
    const QList<QByteArray>& Requests() const { return m_requests; }

private:
    void OnRequest(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) {
            return;
        }
        const QByteArray path = buffer.split(' ').value(1);
        m_buffers.remove(socket);
        m_requests << path;
        const Answer answer = m_answers.value(path, Answer{404, "<html>404 Not Found</html>"});
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n";
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (answer.stallAfter >= 0) {
            socket->write(head + answer.body.left(answer.stallAfter));
            return;
        }
        if (answer.cutAfter >= 0) {
            socket->write(head + answer.body.left(answer.cutAfter));
            socket->disconnectFromHost();
            return;
        }
        if (answer.splitAt >= 0) {
            socket->write(head + answer.body.left(answer.splitAt));
            socket->flush();
            QTimer::singleShot(100, socket, [socket, rest = answer.body.mid(answer.splitAt)] {
                socket->write(rest);
                socket->disconnectFromHost();
            });
            return;
        }
        socket->write(head + answer.body);
        socket->disconnectFromHost();
    }

    QHash<QByteArray, Answer> m_answers;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QByteArray> m_requests;
};
