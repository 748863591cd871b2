#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

// The servers of the two knowledge base forums, as ForumSettings keeps them: per forum its host,
// port, database, login, whether it needs the internet, the CA file its TLS certificate is checked
// against and whether it may be reached without TLS; for the second forum also its alias and
// connect message; the read timeout of both. The password is never shown: an empty field keeps
// the stored one. OK stores everything (the password protected) and closes; a forum window opened
// afterwards connects with it. Each field's object name is "<subkey>.<value>" ("Maker.Host").
class ForumServersDlg : public QDialog {
    Q_OBJECT
public:
    explicit ForumServersDlg(QWidget* parent = nullptr);
    ~ForumServersDlg() override;

public slots:
    void accept() override;

private:
    struct Fields {
        QString subKey;
        QLineEdit* host = nullptr;
        QLineEdit* port = nullptr;
        QLineEdit* database = nullptr;
        QLineEdit* user = nullptr;
        QLineEdit* password = nullptr;
        QLineEdit* caFile = nullptr;
        QCheckBox* needInternet = nullptr;
        QCheckBox* allowPlain = nullptr;
        QLineEdit* alias = nullptr;
        QLineEdit* connectMessage = nullptr;
    };
    QWidget* makeGroup(Fields& fields, const QString& title, bool withAlias);
    bool store(const Fields& fields);

    Fields m_maker;
    Fields m_second;
    QSpinBox* m_readTimeout;
};
