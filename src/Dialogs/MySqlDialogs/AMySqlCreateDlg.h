#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// Asks for the name of a new MySQL database. The name is taken as typed: no trimming, no check
// for emptiness, since the server says what it makes of it.
class AMySqlCreateDlg : public QDialog {
    Q_OBJECT

public:
    enum Control { DatabaseName = 381 };

    explicit AMySqlCreateDlg(QWidget* parent = nullptr);

    // The name typed when the dialog was closed with OK; empty before.
    QString* GetDatabaseName() { return &m_databaseName; }

    void accept() override;

private:
    QLineEdit* m_nameEdit;
    QString m_databaseName;
};
