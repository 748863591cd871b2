#include "Frames/KorvaneLogo.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

QImage LoadKorvaneLogo() {
    QImage logo(236, 142, QImage::Format_RGB888);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    // Plain shapes only, no smoothing: the tint keys on every pixel that is not pure white, so
    // blended edges would tint as solid as the rest.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    // A database drum above the name.
    painter.drawRect(92, 22, 52, 44);
    painter.drawEllipse(92, 12, 52, 20);
    painter.drawEllipse(92, 56, 52, 20);
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setBold(true);
    // As large as the width allows, whatever face stands in for Times on this machine.
    font.setPixelSize(40);
    const QString name = QStringLiteral("KorvaneSQL");
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(name) > 224) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    painter.drawText(QRect(0, 84, 236, 54), Qt::AlignCenter, name);
    return logo;
}

QImage TintKorvaneLogo(const QImage& logo, const QColor& background, int alpha) {
    const auto scale = [alpha](int channel) { return (channel * alpha / 100) & 0xFF; };
    const QColor tint(scale(background.red()), scale(background.green()), scale(background.blue()));
    if (logo.isNull() || tint.rgb() == background.rgb()) {
        return {};
    }
    QImage tinted = logo.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            line[x] = (line[x] & 0xFFFFFF) == 0xFFFFFF ? qRgba(0, 0, 0, 0) : tint.rgb();
        }
    }
    return tinted;
}
