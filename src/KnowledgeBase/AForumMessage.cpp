#include "KnowledgeBase/AForumMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int IconSize = 32;
constexpr int MessageWidth = 320;

} // namespace

AForumMessage::AForumMessage(QWidget* parent)
    : QDialog(parent), m_message(new QLineEdit(this)), m_cancel(new QPushButton(tr("&Cancel"), this)) {
    setWindowTitle(tr("Knowledge Base Message"));
    m_message->setObjectName(QString::number(Message));
    m_message->setReadOnly(true);
    m_message->setMinimumWidth(MessageWidth);
    m_cancel->setObjectName(QString::number(CancelButton));
    connect(m_cancel, &QPushButton::clicked, this, &AForumMessage::reject);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize));
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(m_message, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
}

void AForumMessage::SetMessage(const QString& text) {
    m_message->setText(text);
    repaint();
}

void AForumMessage::reject() {
    if (m_stop)
        m_stop();
}
