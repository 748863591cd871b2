#pragma once

#include "Editor/CSampleDoc.h"

// The document of the MySQL list windows (process manager, user manager). It keeps no text; its
// title names the server of the selected tree node ("MySQL Server : host:port - user at
// database"), or is the text given when no node is selected.
class AMySqlServerDoc : public CSampleDoc {
    Q_OBJECT
public:
    explicit AMySqlServerDoc(QObject* parent = nullptr);

    void SetTitle(const QString& title) override;
    bool OnNewDocument() override;
};
