#pragma once

#include <QDialog>

class QPlainTextEdit;

// "Display Sql statement": one SQL text in full, read-only, closed with "&Cancel".
class AOracleStatisticFullSql : public QDialog {
    Q_OBJECT
public:
    explicit AOracleStatisticFullSql(QWidget* parent = nullptr);

    void SetSql(const QString& text);
    QPlainTextEdit* GetEdit() const { return m_edit; }

private:
    QPlainTextEdit* m_edit;
};
