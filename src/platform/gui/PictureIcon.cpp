/*
 * Makes icons whose pictures are scaled to the size asked for, then greyed and faded for the
 * disabled mode. An engine draws from a list of files, from an icon, or from a standard picture
 * that turns into an icon on first use. Painting and pixmap requests meet in scaledPixmap, which
 * returns a picture it has kept or has Draw make a new one. The functions at the end choose the
 * source and hand the engine to a QIcon, which owns it.
 */
#include "platform/gui/PictureIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

QImage Disabled(QImage picture) {
    constexpr double Opacity = 0.4;
    // The loop needs 32-bit pixels whose alpha is not multiplied into the colours. Opaque pure red
    // (255, 0, 0) then becomes grey 87 with alpha 102, which is 255 * 0.4.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, static_cast<int>(qAlpha(line[x]) * Opacity));
        }
    }
    return picture;
}

// Draws the picture for the size asked and keeps what it drew.
class Engine : public QIconEngine {
public:
    explicit Engine(QList<std::pair<int, QString>> files) : m_files(std::move(files)) {}
    explicit Engine(QIcon source) : m_source(std::move(source)) {}
    explicit Engine(QStyle::StandardPixmap standard) : m_standard(standard) {}

    QIconEngine* clone() const override { return new Engine(*this); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // Active and Selected pictures are drawn like Normal ones.
        const bool disabled = mode == QIcon::Disabled;
        const QSize pixels = size * scale;
        const QString key =
            QStringLiteral("%1x%2-%3").arg(pixels.width()).arg(pixels.height()).arg(int(disabled));
        if (const auto found = m_drawn.constFind(key); found != m_drawn.cend()) {
            return *found;
        }
        QImage picture = Draw(size, pixels, state);
        if (disabled) {
            picture = Disabled(picture);
        }
        QPixmap drawn = QPixmap::fromImage(picture);
        drawn.setDevicePixelRatio(scale);
        m_drawn.insert(key, drawn);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // On a device with a ratio of 2, a 16 by 16 rectangle gets a picture of 32 by 32 pixels
        // instead of an enlarged small one.
        const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    // Without files this fetches a standard picture that is still waiting; with files it does not
    // check that they exist.
    bool isNull() override { return m_files.isEmpty() && Source().isNull(); }

private:
    // The style's picture is asked for when it is first drawn: reading the style's files for
    // every command at start would cost the start what only a shown bar or menu needs.
    const QIcon& Source() {
        if (m_standard) {
            m_source = QApplication::style()->standardIcon(*m_standard);
            // Emptying the request makes this a single fetch: later calls return the icon kept in
            // m_source.
            m_standard.reset();
        }
        return m_source;
    }

    QImage Draw(const QSize& size, const QSize& pixels, QIcon::State state) {
        if (m_files.isEmpty()) {
            // An icon may give a smaller pixmap than asked for, hence the scaling to the exact
            // pixels. The mode stays Normal because the caller does the greying.
            return Source().pixmap(pixels, QIcon::Normal, state).toImage().scaled(pixels);
        }
        // The file made for this size, or the one made for the nearest size.
        const auto nearest =
            std::min_element(m_files.cbegin(), m_files.cend(), [&size](const auto& a, const auto& b) {
                // Widths are compared before the screen's scale is applied. With files for 16 and
                // 32, a width of 20 takes the first (4 against 12); at 24 both are 8 away and the
                // one listed first wins.
                return std::abs(a.first - size.width()) < std::abs(b.first - size.width());
            });
        QImageReader reader(nearest->second);
        reader.setScaledSize(pixels);
        return reader.read();
    }

    QList<std::pair<int, QString>> m_files;
    QIcon m_source;
    std::optional<QStyle::StandardPixmap> m_standard;
    QHash<QString, QPixmap> m_drawn;
};

} // namespace

namespace PictureIcon {

QIcon FromFile(const QString& file) {
    // One icon per file, shared by every menu and bar that shows it.
    static QHash<QString, QIcon> icons;
    auto found = icons.find(file);
    if (found == icons.end()) {
        // The 16 does not affect the choice, since a lone file is the nearest for every size.
        found = icons.insert(file, FromSizedFiles({{16, file}}));
    }
    return *found;
}

QIcon FromSizedFiles(const QList<std::pair<int, QString>>& files) {
    return files.isEmpty() ? QIcon() : QIcon(new Engine(files));
}

QIcon WithDisabledForm(const QIcon& icon) {
    return icon.isNull() ? icon : QIcon(new Engine(icon));
}

QIcon StandardWithDisabledForm(QStyle::StandardPixmap standard) {
    return QIcon(new Engine(standard));
}

} // namespace PictureIcon
