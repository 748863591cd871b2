#pragma once

#include "Kernel/ConnectionHandle.h"

#include <QIcon>
#include <QString>

class AConnection;
class ATreeElement;
class QWidget;

// What an open view shows: its view and window, the object (schema, name, element type), its
// title for the window tabs, its connection, and the marks of editor-with-grid windows. A
// container is in the application's view container list exactly as long as it exists.
class AViewContainer {
public:
    // Takes the application's short title for the next container when one is set, else the
    // title and type of the work bar's selected node; the node's connection in either case.
    explicit AViewContainer(QWidget* view);
    ~AViewContainer();
    AViewContainer(const AViewContainer&) = delete;
    AViewContainer& operator=(const AViewContainer&) = delete;

    void SetNewTitle(const QString& title) { m_title = title; }
    // The title becomes "schema.object", or the object alone without a schema.
    void SetNewTitle(const QString& schema, const QString& object);
    const QString& GetShortTitle() const { return m_title; }
    // Schema and object of what the view edits; the title stays.
    void SetInternalIdentifier(const QString& schema, const QString& object);

    QWidget* GetView() const { return m_view; }
    QWidget* GetTheWindow() const { return m_window; }
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    const QString& GetSchema() const { return m_schema; }
    const QString& GetObjectA() const { return m_object; }
    void SetConnection(AConnection* connection) { m_connection = connection; }
    // Null once the connection is gone.
    AConnection* GetConnection() const { return m_connection.get(); }
    void SetStarterView(int starter) { m_starter = starter; }
    int GetStarterView() const { return m_starter; }
    void SetBrowser(int browser) { m_browser = browser; }
    int GetBrowser() const { return m_browser; }
    void SetNewIcon(const QIcon& icon) { m_icon = icon; }
    const QIcon& GetNewIcon() const { return m_icon; }

private:
    // "schema.object" of the node; the object only while a window alters it, else "<undefined>".
    void TitleFromNode(ATreeElement& node, bool altering);

    QWidget* m_view;
    int m_type = 0;
    QString m_title;
    QWidget* m_window;
    ConnectionHandle m_connection;
    QString m_schema;
    QString m_object;
    int m_starter = 0;
    int m_browser = 0;
    QIcon m_icon;
};
