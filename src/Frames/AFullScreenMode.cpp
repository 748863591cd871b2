#include "Frames/AFullScreenMode.h"

#include "AMenu/CommandIcon.h"
#include "AMenu/CommandTable.h"
#include "Frames/AChildFrm.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

AFullScreenMode::AFullScreenMode(QMainWindow* frame, QMdiArea* area, QList<QWidget*> bars)
    : QObject(frame), m_frame(frame), m_area(area) {
    for (QWidget* bar : bars) {
        m_bars << bar;
    }
    if (m_area) {
        // Closing the last document window leaves the mode.
        connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
            if (m_on && window == nullptr && m_area->subWindowList().isEmpty()) {
                FullScreenModeOff();
            }
        });
    }
}

AFullScreenMode::~AFullScreenMode() {
    FullScreenModeOff();
}

void AFullScreenMode::SetFullScreenMode() {
    if (m_on) {
        FullScreenModeOff();
    } else {
        FullScreenModeOn();
    }
}

bool AFullScreenMode::FullScreenModeOn() {
    QMdiSubWindow* child = m_area ? m_area->activeSubWindow() : nullptr;
    if (m_on || m_frame == nullptr || child == nullptr) {
        return false;
    }
    m_wasVisible.clear();
    for (const QPointer<QWidget>& bar : m_bars) {
        m_wasVisible << (bar && bar->isVisibleTo(m_frame));
        if (bar) {
            bar->hide();
        }
    }
    m_toolBar = new QToolBar(m_frame);
    m_toolBar->setObjectName(QStringLiteral("FullScreenToolBar"));
    m_toolBar->setIconSize(QSize(18, 18));
    m_toolBar->setMovable(false);
    m_toolBar->setAllowedAreas(Qt::NoToolBarArea);
    if (const CommandRow* row = FindCommand(CommandId::FullScreen); row != nullptr) {
        QAction* off = m_toolBar->addAction(CommandIcon(*row), CommandCaption(*row));
        connect(off, &QAction::triggered, this, &AFullScreenMode::FullScreenModeOff);
    } else {
        QAction* off = m_toolBar->addAction(QStringLiteral("F12"));
        connect(off, &QAction::triggered, this, &AFullScreenMode::FullScreenModeOff);
    }

    m_savedGeometry = m_frame->geometry();
    m_wasMaximisedFrame = m_frame->isMaximized();
    m_childWasMaximised = child->isMaximized();
    m_on = true;
    // The desktop's own full-screen state: the frame's borders and the panels leave the screen.
    m_frame->showFullScreen();
    child->showMaximized();

    // The bar floats at the top right of the document window.
    m_toolBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    const QRect area = QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
    m_toolBar->adjustSize();
    m_toolBar->move(area.right() - 65, area.top() + 5);
    m_toolBar->show();
    child->setFocus();
    // A view that goes away leaves the mode; the connections end with the bar.
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (auto* frame = qobject_cast<AChildFrm*>(window); frame != nullptr) {
            connect(frame, &AChildFrm::frameClosing, m_toolBar, [this] { FullScreenModeOff(); });
        }
    }
    qApp->installEventFilter(this);
    emit modeChanged(true);
    return true;
}

void AFullScreenMode::FullScreenModeOff() {
    if (!m_on) {
        return;
    }
    qApp->removeEventFilter(this);
    QMdiSubWindow* child = m_area ? m_area->activeSubWindow() : nullptr;
    delete m_toolBar;
    for (qsizetype i = 0; i < m_bars.size() && i < m_wasVisible.size(); ++i) {
        if (m_bars[i] && m_wasVisible[i]) {
            m_bars[i]->show();
        }
    }
    if (m_frame) {
        if (m_wasMaximisedFrame) {
            m_frame->showMaximized();
        } else {
            m_frame->showNormal();
            m_frame->setGeometry(m_savedGeometry);
        }
    }
    if (child != nullptr) {
        if (m_childWasMaximised) {
            child->showMaximized();
        } else {
            child->showNormal();
        }
    }
    m_on = false;
    if (child != nullptr) {
        child->setFocus();
    }
    emit modeChanged(false);
}

bool AFullScreenMode::eventFilter(QObject* watched, QEvent* event) {
    if (m_on && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        FullScreenModeOff();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
