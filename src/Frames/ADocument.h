#pragma once

#include "platform/ACommandTarget.h"

#include <QObject>
#include <QString>

// The plain document of the tool windows (locks, sessions, database monitor, instance): it keeps
// and stores nothing of its own. Once it has been made or opened, the window tab bar may show.
class ADocument : public QObject, public ACommandTarget {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool OnNewDocument();
    // False, after saying so, when the file cannot be read.
    virtual bool OnOpenDocument(const QString& path);

    // The title of the document's windows; the tool documents give their own.
    virtual void SetTitle(const QString& title) { m_title = title; }
    const QString& GetTitle() const { return m_title; }

    bool OnCommand(int) override { return false; }
    bool OnUpdateCommand(int, CommandState&) override { return false; }

protected:
    // Lets the window tab bar show again.
    static void UnblockTab();

private:
    QString m_title;
};
