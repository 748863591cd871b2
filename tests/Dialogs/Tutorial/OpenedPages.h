#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the local pages the program hands to the desktop while it lives, and keeps them.
class OpenedPages : public QObject {
    Q_OBJECT
public:
    OpenedPages() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedPages() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList pages;
public slots:
    void open(const QUrl& url) { pages << url.toLocalFile(); }
};
