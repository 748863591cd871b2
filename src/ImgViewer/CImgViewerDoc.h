#pragma once

#include "Frames/ADocument.h"
#include "platform/CommandIds.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <functional>

// One opened picture file: the picture, its size in HIMETRIC units (hundredths of a millimetre)
// and its size in screen pixels. Pictures load with Qt's image readers, so every format Qt reads
// opens; a file no reader takes is refused with a message and no window.
class CImgViewerDoc : public ADocument {
    Q_OBJECT
public:
    // Hands a file to the desktop's mail program; false when it could not be started.
    using MailStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
    static constexpr int SendMail = CommandId::FrameworkSendMail;

    using ADocument::ADocument;
    ~CImgViewerDoc() override;

    // Loads the picture; false after the message when the file is no readable picture.
    bool OnOpenDocument(const QString& path) override;
    // Releases the picture.
    void DeleteContents();

    bool HasPicture() const { return !m_picture.isNull(); }
    const QImage& GetPicture() const { return m_picture; }
    QSize GetHimetricSize() const { return m_himetric; }
    QSize GetPixelSize() const { return m_pixels; }
    const QString& GetPathName() const { return m_path; }

    // Screen pixels of a HIMETRIC length, rounded to the nearest pixel (2540 units an inch).
    static int HimetricToPixels(int himetric, int dotsPerInch);
    // The screen resolution pictures are shown at.
    static QSize ScreenDotsPerInch();

    // The send-mail command: enabled while the mail program is installed.
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;
    // Tests replace the program's start and get the previous one; the default starts it detached.
    static MailStarter SetMailStarter(MailStarter starter);
    static QString MailProgram();

private:
    QImage m_picture;
    QSize m_himetric;
    QSize m_pixels;
    QString m_path;
};
