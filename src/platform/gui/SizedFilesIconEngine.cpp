/*
 * Serves an icon from several PNG files while reading as little of them as it can. The constructor
 * stores paths only; the first question about sizes makes Files() read the headers, drop unusable
 * files and sort the rest by area. FileFor picks from that order, and pixmap() reads the chosen
 * image once and keeps it in the file's entry. Painting goes through pixmap() as well.
 */
#include "platform/gui/SizedFilesIconEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QtEndian>
#include <algorithm>

namespace {

qint64 Area(const QSize& size) {
    return qint64(size.width()) * size.height();
}

// The size in a PNG file's header, its first chunk: without setting the PNG reader up, which costs
// as much as reading a small image. An empty size when the file is no PNG file.
QSize PngSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // These 24 bytes are the 8-byte signature, the chunk's length and type at 8 and 12, then the
    // width at 16 and the height at 20, both big-endian.
    const QByteArray head = file.read(24);
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR") {
        return {};
    }
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    return {int(qFromBigEndian<quint32>(bytes + 16)), int(qFromBigEndian<quint32>(bytes + 20))};
}

// Read by the PNG reader alone: guessing the format would load every image plugin there is.
QImage PngImage(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

SizedFilesIconEngine::SizedFilesIconEngine(const QStringList& files) {
    for (const QString& path : files) {
        m_files.append({path, {}, {}});
    }
}

QIconEngine* SizedFilesIconEngine::clone() const {
    // The copy takes along the sizes and images read so far, so it does not read them again.
    return new SizedFilesIconEngine(*this);
}

QString SizedFilesIconEngine::key() const {
    return QStringLiteral("SizedFilesIconEngine");
}

QList<SizedFilesIconEngine::File>& SizedFilesIconEngine::Files() {
    if (!m_sized) {
        m_sized = true;
        for (File& file : m_files) {
            file.size = PngSize(file.path);
        }
        m_files.removeIf([](const File& file) { return file.size.isEmpty(); });
        // FileFor depends on this ascending order, both for its first match and for its fallback
        // to the last file. Files of equal area keep the order they were given in.
        std::stable_sort(m_files.begin(), m_files.end(),
                         [](const File& a, const File& b) { return Area(a.size) < Area(b.size); });
    }
    return m_files;
}

bool SizedFilesIconEngine::isNull() {
    // Looks at the list alone, so asking this opens no file.
    return m_files.isEmpty();
}

QList<QSize> SizedFilesIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off) {
        for (const File& file : Files()) {
            sizes << file.size;
        }
    }
    return sizes;
}

SizedFilesIconEngine::File* SizedFilesIconEngine::FileFor(const QSize& size) {
    QList<File>& files = Files();
    if (files.isEmpty()) {
        return nullptr;
    }
    // With files of 16, 32 and 128 pixels square, 24 by 24 takes the 32 one (1024 against 576),
    // and 200 by 200 falls back to the 128 one.
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&size](const File& file) { return Area(file.size) >= Area(size); });
    return found != files.end() ? &*found : &files.last();
}

QSize SizedFilesIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const File* file = FileFor(size);
    if (file == nullptr) {
        return {};
    }
    QSize actual = file->size;
    // A file can win by area and still be too tall or too wide. For 48 by 16 (768) the 32 by 32
    // file is chosen, and fitting it gives 16 by 16. A smaller file keeps its own size.
    if (actual.width() > size.width() || actual.height() > size.height()) {
        actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
}

QPixmap SizedFilesIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    File* file = FileFor(size);
    if (file == nullptr) {
        return {};
    }
    // A failed read leaves the icon null, so the caller gets a null pixmap and the next request
    // tries the file again.
    if (file->read.isNull()) {
        if (const QImage image = PngImage(file->path); !image.isNull()) {
            file->read.addPixmap(QPixmap::fromImage(image));
        }
    }
    // In the pixels asked for: this engine's caller has applied the screen's pixel ratio.
    return file->read.pixmap(size, 1.0, mode, state);
}

void SizedFilesIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const QPaintDevice* device = painter->device();
    const qreal scale = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    // The pixmap is asked for in device pixels and then drawn into the whole rectangle, so one
    // smaller than that is stretched to fill it.
    painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
}
