/*
 * Paints the welcome window in code and opens the page of the connection tutorial on request. The
 * constructor places a picture widget and a button as siblings, with the button on top, and
 * settles the page's path once; a click then runs OnShowmemore, which checks that the file exists
 * before handing it to the desktop. The picture is rendered into a pixmap at the first paint and
 * reused afterwards. The button paints itself afresh from its current state. The position
 * constants tie the two together, because the invitation inside the picture is placed relative to
 * the button.
 */
#include "Dialogs/Tutorial/AWelcome.h"

#include "Dialogs/Tutorial/TutorialFolder.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QUrl>

namespace {

constexpr QSize PictureSize(545, 312);
constexpr QSize ButtonSize(118, 30);
// Both positions are in the window's coordinates. The button covers 380 to 498 across and 268 to
// 298 down, inside the picture, which reaches to 556 and 323; a change to one size or position has
// to be checked against the others.
constexpr QPoint PictureAt(11, 11);
constexpr QPoint ShowMeAt(380, 268);
// The button's top in the picture's coordinates.
constexpr int ShowMeTop = ShowMeAt.y() - PictureAt.y();

// The fixed context lets the free functions and the local widget classes, which have no Q_OBJECT
// of their own, find their texts under the same context as the dialog.
QString Translated(const char* text) {
    return QCoreApplication::translate("AWelcome", text);
}

// A database drum: the program's sign on the welcome picture.
void DrawDrum(QPainter& painter, const QRectF& box, const QColor& colour) {
    const qreal lid = box.height() / 5;
    QPainterPath body;
    body.moveTo(box.left(), box.top() + lid / 2);
    body.lineTo(box.left(), box.bottom() - lid / 2);
    // Angles run counterclockwise from three o'clock, so this arc goes from the left side through
    // the bottom to the right. The one at the top sweeps by -180 and follows the front edge of the
    // lid back to the left, where the path began.
    body.arcTo(QRectF(box.left(), box.bottom() - lid, box.width(), lid), 180, 180);
    body.lineTo(box.right(), box.top() + lid / 2);
    body.arcTo(QRectF(box.left(), box.top(), box.width(), lid), 0, -180);
    painter.fillPath(body, colour);
    painter.setPen(QPen(colour.lighter(160), 1.5));
    painter.setBrush(colour.lighter(120));
    painter.drawEllipse(QRectF(box.left(), box.top(), box.width(), lid));
    painter.setBrush(Qt::NoBrush);
    for (int band = 1; band < 3; ++band) {
        // The bands divide the height below the lid into thirds: a drum 120 high has a lid of 24,
        // so they lie 32 and 64 below its top. drawArc counts in sixteenths of a degree, hence the
        // factor 16, and draws just the lower, visible half.
        const qreal y = box.top() + band * (box.height() - lid) / 3;
        painter.drawArc(QRectF(box.left(), y, box.width(), lid), 180 * 16, 180 * 16);
    }
}

// Picture 997: the greeting.
QPixmap WelcomePicture() {
    QPixmap picture(PictureSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, PictureSize.width(), PictureSize.height());
    sky.setColorAt(0, QColor(18, 40, 82));
    sky.setColorAt(1, QColor(22, 120, 140));
    // A new pixmap starts with undefined content, so the gradient has to cover all of it before
    // anything else is drawn.
    painter.fillRect(picture.rect(), sky);
    DrawDrum(painter, QRectF(40, 85, 90, 120), QColor(240, 170, 40));
    DrawDrum(painter, QRectF(100, 135, 70, 95), QColor(90, 190, 110));
    painter.setPen(Qt::white);
    const QRect titleBox(195, 50, 340, 50);
    const QString titleText = Translated("Welcome to KorvaneSQL");
    QFont title = painter.font();
    title.setBold(true);
    // As large as fits: a translated greeting may be longer than the English one.
    for (int size = 17; size >= 10; --size) {
        title.setPointSize(size);
        // When even size 10 is too wide, the loop ends with 10 still set and the title is drawn at
        // that size.
        if (QFontMetrics(title).horizontalAdvance(titleText) <= titleBox.width()) {
            break;
        }
    }
    painter.setFont(title);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, titleText);
    QFont text = painter.font();
    text.setPointSize(11);
    text.setBold(false);
    painter.setFont(text);
    painter.drawText(
        QRect(197, 105, 330, 90), Qt::AlignLeft | Qt::TextWordWrap,
        Translated("Your workbench for Oracle, MySQL, InterBase, PostgreSQL, MS SQL Server and Velocis."));
    // The invitation stands right above the show-me button, which the window puts at the
    // picture's lower right.
    painter.drawText(QRect(197, ShowMeTop - 50, 330, 44), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                     Translated("See how to connect to your first database:"));
    return picture;
}

// The greeting, drawn when the window first shows it rather than while the program starts.
class WelcomePictureView : public QWidget {
public:
    explicit WelcomePictureView(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // The null pixmap marks that nothing was drawn yet. The texts are translated at that
        // moment, so a later change of language does not reach the cached picture.
        if (m_picture.isNull()) {
            m_picture = WelcomePicture();
        }
        QPainter(this).drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// The four pictures of the show-me button: up, down, focused and disabled.
class ShowMeButton : public QAbstractButton {
public:
    explicit ShowMeButton(QWidget* parent) : QAbstractButton(parent) {
        setText(Translated("Show me"));
        setFixedSize(ButtonSize);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // QAbstractButton handles clicks and keys but has no look of its own, so everything visible is
    // drawn here.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool down = isDown();
        // Disabled is tested first and wins over pressed.
        const QColor face = !isEnabled() ? QColor(170, 170, 170)
                            : down       ? QColor(200, 120, 10)
                                         : QColor(245, 160, 30);
        // The inset of one pixel keeps the smoothed outline from being cut off at the widget's
        // edge.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        // Pressing turns the shading round, dark above and light below, and moves the text by one
        // pixel, so that the button seems to sink.
        shade.setColorAt(0, down ? face.darker(115) : face.lighter(125));
        shade.setColorAt(1, down ? face.lighter(110) : face.darker(115));
        painter.setPen(QPen(face.darker(160), 1));
        painter.setBrush(shade);
        painter.drawRoundedRect(box, 8, 8);
        if (hasFocus() && isEnabled()) {
            painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(3, 3, -3, -3), 6, 6);
        }
        painter.setPen(isEnabled() ? Qt::white : QColor(235, 235, 235));
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(rect().translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
    }
};

} // namespace

AWelcome::AWelcome(QWidget* parent) : QDialog(parent), m_showMe(new ShowMeButton(this)) {
    setObjectName(QStringLiteral("462"));
    // Closing deletes the object, so the window must be created with new and never on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(Translated("Welcome to KorvaneSQL"));
    auto* picture = new WelcomePictureView(this);
    picture->setObjectName(QString::number(Picture));
    picture->setGeometry(QRect(PictureAt, PictureSize));
    m_showMe->setObjectName(QString::number(ShowMe));
    m_showMe->move(ShowMeAt);
    // The button was created in the initializer list, before the picture, and later siblings are
    // stacked higher; without this call the picture would cover it.
    m_showMe->raise();
    // PictureAt also serves as the margin on the far sides: 545 + 2 * 11 = 567 wide and 312 + 2 *
    // 11 = 334 high.
    setFixedSize(PictureSize.width() + 2 * PictureAt.x(), PictureSize.height() + 2 * PictureAt.y());
    m_tutorialPage = TutorialFolder::Path() + QStringLiteral("/connect_viewlet.html");
    connect(m_showMe, &QAbstractButton::clicked, this, &AWelcome::OnShowmemore);
}

void AWelcome::OnShowmemore() {
    // The desktop opens a missing file without a word: the window says what is wrong and how to
    // get the tutorial.
    if (!QFileInfo::exists(m_tutorialPage)) {
        // The path is filled in after the translation, because the lookup needs the text with its
        // %1 unchanged.
        MessageBox::error(
            Translated(
                "The tutorial on connecting to a database is not installed: %1 is missing.\n"
                "Open Help, Tutorials, click \"Look for new\", tick the tutorial \"connect\" and click "
                "\"Download\".")
                .arg(QDir::toNativeSeparators(m_tutorialPage)));
        return;
    }
    // A true result says only that the desktop accepted the request, not that the page was
    // displayed.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_tutorialPage))) {
        MessageBox::error(Translated("The tutorial page %1 could not be opened.")
                              .arg(QDir::toNativeSeparators(m_tutorialPage)));
    }
}
