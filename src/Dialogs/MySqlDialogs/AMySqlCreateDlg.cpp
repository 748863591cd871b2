#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int DialogId = 381;

} // namespace

AMySqlCreateDlg::AMySqlCreateDlg(QWidget* parent) : QDialog(parent), m_nameEdit(new QLineEdit) {
    setObjectName(QString::number(DialogId));
    setWindowTitle(tr("Create MySql Database"));
    m_nameEdit->setObjectName(QString::number(DatabaseName));
    m_nameEdit->setMinimumWidth(260);

    auto* group = new QGroupBox(tr("Database name:"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_nameEdit);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    m_nameEdit->setFocus();
}

void AMySqlCreateDlg::accept() {
    m_databaseName = m_nameEdit->text();
    QDialog::accept();
}
