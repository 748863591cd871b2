#include "Editor/AGotoLineDlg.h"

#include "Editor/CCrystalTextView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

AGotoLineDlg::AGotoLineDlg(CCrystalTextView* view, QWidget* parent) : QDialog(parent), m_view(view) {
    setObjectName(QStringLiteral("AGotoLineDlg"));
    setWindowTitle(tr("Goto"));
    m_line = new QLineEdit;
    m_line->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_line));
    auto* label = new QLabel(tr("Goto Line :"));
    label->setBuddy(m_line);
    auto* ok = new QPushButton(tr("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_line, 0, 1);
    layout->addWidget(ok, 0, 2);
    layout->addWidget(cancel, 1, 2);
    connect(ok, &QPushButton::clicked, this, &AGotoLineDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &AGotoLineDlg::OnCancel);
}

// The leading digits of the field; none give 0.
void AGotoLineDlg::OnOK() {
    const QString text = m_line->text().trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit()) {
        ++digits;
    }
    bool ok = false;
    const int number = text.left(digits).toInt(&ok);
    m_view->SetGotoLineValue((ok ? number : 0) - 1);
    accept();
}

void AGotoLineDlg::OnCancel() {
    m_view->SetGotoLineValue(-1);
    QDialog::reject();
}
