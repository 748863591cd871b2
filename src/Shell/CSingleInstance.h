#pragma once

#include "Network/NetworkCalls.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

// Keeps a second start of the program from opening a second main window. The first instance
// listens on a local socket in a folder that only its user can reach; a second start hands its
// arguments and its working folder over to it, which then handles them as its own, and ends.
// Both ends make sure that the other runs as the same user.
class CSingleInstance : public QObject {
    Q_OBJECT
public:
    CSingleInstance();
    ~CSingleInstance() override;

    // True when this process is the first instance and now listens; false when another instance
    // took the hand-over or the server could not be set up.
    bool Create(const QStringList& arguments);
    // True when Create handed the arguments over to a running instance.
    bool HandedOver() const { return m_handedOver; }
    // The socket's name: the program's name, "Class", the user's id and a mark of the user's
    // settings store.
    QString GetClassNameA() const;
    // Where the socket of that name lies; empty when the user has no private folder for it.
    QString ServerPath() const;

signals:
    // Another start handed over its arguments; relative paths among them are relative to its
    // working folder.
    void secondStart(const QStringList& arguments, const QString& workingFolder);

private:
    bool HandOver(const QString& path, const QStringList& arguments) const;
    void OnMessage(const QByteArray& message);

    std::unique_ptr<NetworkCalls::LocalListener> m_listener;
    bool m_handedOver = false;
};
