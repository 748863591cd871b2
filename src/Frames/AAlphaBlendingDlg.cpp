#include "Frames/AAlphaBlendingDlg.h"

#include "Frames/CMDIClient.h"
#include "Settings/ARegKey.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

AAlphaBlendingDlg::AAlphaBlendingDlg(CMDIClient* client, QWidget* parent)
    : QDialog(parent), m_client(client), m_slider(new QSlider(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("862"));
    setWindowTitle(QCoreApplication::translate("AAlphaBlendingDlg", "Alphablending"));
    m_slider->setObjectName(QString::number(SliderId));
    m_slider->setRange(0, 100);
    m_slider->setTickInterval(5);
    m_slider->setTickPosition(QSlider::TicksBothSides);
    // The top is 100 % of the logo's tint.
    m_slider->setInvertedAppearance(true);
    m_slider->setValue(100 - (client != nullptr ? client->GetKorvaneColor() : CMDIClient::DefaultAlpha));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_slider, 0, 0, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("100%"), this), 0, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("50%"), this), 1, 1, Qt::AlignVCenter);
    layout->addWidget(new QLabel(QStringLiteral("0%"), this), 2, 1, Qt::AlignBottom);
    connect(m_slider, &QSlider::sliderReleased, this, &AAlphaBlendingDlg::OnReleased);
}

void AAlphaBlendingDlg::OnReleased() {
    const int alpha = 100 - m_slider->value();
    if (m_client != nullptr) {
        m_client->SetKorvaneColor(alpha);
        m_client->DrawKorvaneLogo();
    }
    RegisterAlphaBlending(alpha);
}

void AAlphaBlendingDlg::RegisterAlphaBlending(int alpha) {
    RegWriteString(HKEY_CURRENT_USER, QStringLiteral("Software\\Korvane"), QStringLiteral("AlphaBlending"),
                   QString::number(alpha));
}
