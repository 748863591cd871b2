#include "ImgViewer/CImgViewerDoc.h"

#include "ImgViewer/ImgViewerStringIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>
#include <utility>

namespace {

constexpr double HimetricPerMetre = 100000.0;

CImgViewerDoc::MailStarter& mailStarter() {
    static CImgViewerDoc::MailStarter starter = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    return starter;
}

// The picture's own resolution, or the screen's where it stores none.
int HimetricOf(int pixels, int dotsPerMetre, int screenDotsPerInch) {
    const double perMetre = dotsPerMetre > 0 ? dotsPerMetre : screenDotsPerInch / 0.0254;
    return static_cast<int>(std::lround(pixels * HimetricPerMetre / perMetre));
}

} // namespace

CImgViewerDoc::~CImgViewerDoc() = default;

int CImgViewerDoc::HimetricToPixels(int himetric, int dotsPerInch) {
    return (dotsPerInch * himetric + 1270) / 2540;
}

QSize CImgViewerDoc::ScreenDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {96, 96};
    }
    return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())};
}

bool CImgViewerDoc::OnOpenDocument(const QString& path) {
    DeleteContents();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) {
        MessageBox::show(Strings::fill(Strings::load(StringId::ImageUnreadable), {path}),
                         Strings::load(StringId::ImageViewerError), MessageBox::Icon::Warning,
                         MessageBox::Buttons::Ok);
        return false;
    }
    const QSize dpi = ScreenDotsPerInch();
    m_picture = std::move(picture);
    m_path = path;
    m_himetric = {HimetricOf(m_picture.width(), m_picture.dotsPerMeterX(), dpi.width()),
                  HimetricOf(m_picture.height(), m_picture.dotsPerMeterY(), dpi.height())};
    m_pixels = {HimetricToPixels(m_himetric.width(), dpi.width()),
                HimetricToPixels(m_himetric.height(), dpi.height())};
    UnblockTab();
    return true;
}

void CImgViewerDoc::DeleteContents() {
    m_picture = QImage();
    m_himetric = QSize();
    m_pixels = QSize();
}

QString CImgViewerDoc::MailProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

CImgViewerDoc::MailStarter CImgViewerDoc::SetMailStarter(MailStarter starter) {
    return std::exchange(mailStarter(), std::move(starter));
}

bool CImgViewerDoc::OnCommand(int commandId) {
    if (commandId != SendMail) {
        return false;
    }
    const QString program = MailProgram();
    if (!program.isEmpty() && !m_path.isEmpty()) {
        // The path is one argument of its own: no shell ever reads it.
        mailStarter()(program, {QStringLiteral("--attach"), m_path});
    }
    return true;
}

bool CImgViewerDoc::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId != SendMail) {
        return false;
    }
    state.enabled = !m_path.isEmpty() && !MailProgram().isEmpty();
    return true;
}
