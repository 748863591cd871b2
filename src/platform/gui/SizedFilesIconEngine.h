#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QStringList>

// A picture with a PNG file for each of its sizes, each image read when its size is first drawn
// rather than all of them when the picture is made: a bar shows one size of a picture, and the
// largest files cost the most to read (only their headers are read for their sizes). It draws as
// a picture holding all the files' images would: a size asked for takes the smallest image at
// least as large by area (or the largest), scaled down to fit, and the other modes are made from
// it by the application's style.
class SizedFilesIconEngine : public QIconEngine {
public:
    explicit SizedFilesIconEngine(const QStringList& files);

    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

private:
    struct File {
        QString path;
        QSize size;
        // The file's image alone, once read.
        QIcon read;
    };
    // The files by area, their sizes read from their headers the first time.
    QList<File>& Files();
    // The file that draws the size asked for, or null when there is none.
    File* FileFor(const QSize& size);

    QList<File> m_files;
    bool m_sized = false;
};
