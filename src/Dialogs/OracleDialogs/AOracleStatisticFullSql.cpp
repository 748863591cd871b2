/*
 * Shows one SQL text in a read-only, resizable dialog whose one button rejects it; SetSql replaces
 * the whole text, as plain text, so markup characters in a statement are shown as they are and not
 * interpreted.
 */
#include "Dialogs/OracleDialogs/AOracleStatisticFullSql.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AOracleStatisticFullSql::AOracleStatisticFullSql(QWidget* parent)
    : QDialog(parent), m_edit(new QPlainTextEdit) {
    setWindowTitle(tr("Display Sql statement"));
    m_edit->setReadOnly(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addWidget(buttons);
    resize(520, 320);
}

void AOracleStatisticFullSql::SetSql(const QString& text) {
    m_edit->setPlainText(text);
}
