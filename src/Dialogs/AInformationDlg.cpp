#include "Dialogs/AInformationDlg.h"

#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Settings/ARegKey.h"
#include "platform/MessageBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int DialogId = 5194;
constexpr int IconSize = 32;

QString hiddenDialogsKey() {
    return QStringLiteral("Software\\Korvane\\HiddenDialogs");
}

QString valueName(int noticeId) {
    return QStringLiteral("Dialog_%1").arg(noticeId);
}

} // namespace

AInformationDlg::AInformationDlg(QWidget* parent)
    : ADialog(DialogId, parent), m_label(new CLabel(QString(), this)),
      m_neverShow(new ACheckBox(tr("Never show this message again ..."), this)) {
    setWindowTitle(MessageBox::ApplicationTitle);
    m_label->setObjectName(QString::number(MessageLabel));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_neverShow->setObjectName(QString::number(NeverShow));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize));
    icon->setAlignment(Qt::AlignTop);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AInformationDlg::accept);
    auto* message = new QHBoxLayout;
    message->addWidget(icon);
    message->addWidget(m_label, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addWidget(m_neverShow);
    layout->addWidget(buttons);
}

void AInformationDlg::SetText(const QString& text, int noticeId) {
    m_text = text;
    m_noticeId = noticeId;
    m_label->setText(text);
}

int AInformationDlg::CheckResourceId(int noticeId) {
    ARegKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, hiddenDialogsKey(), KEY_READ) == nullptr)
        return 1;
    QString value;
    return key.ReadString(valueName(noticeId), value) && value == QLatin1String("hidden") ? 0 : 1;
}

void AInformationDlg::SaveDialogAsNeverShow() {
    ARegKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, hiddenDialogsKey(), KEY_WRITE) == nullptr &&
        key.Create(HKEY_LOCAL_MACHINE, hiddenDialogsKey(), KEY_WRITE) == nullptr)
        return;
    key.WriteString(valueName(m_noticeId), QStringLiteral("hidden"));
}

void AInformationDlg::accept() {
    if (m_neverShow->GetCheck() != 0)
        SaveDialogAsNeverShow();
    ADialog::accept();
}
