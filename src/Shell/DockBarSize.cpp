#include "Shell/DockBarSize.h"

#include "Settings/ARegKey.h"

#include <QDockWidget>
#include <QMainWindow>
#include <algorithm>
#include <cstdint>

namespace {

const QString WidthValue = QStringLiteral("Width");
const QString HeightValue = QStringLiteral("Height");

int Stored(const QString& key, const QString& value, int firstStart) {
    auto number = static_cast<std::uint32_t>(firstStart);
    RegReadNumber(HKEY_CURRENT_USER, key, value, number);
    return static_cast<int>(number);
}

} // namespace

DockBarSize::DockBarSize(QMainWindow* window, QDockWidget* bar, QString key, QSize firstStart)
    : QObject(bar), m_window(window), m_bar(bar), m_key(std::move(key)),
      m_size(Stored(m_key, WidthValue, firstStart.width()), Stored(m_key, HeightValue, firstStart.height())) {
    connect(bar, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && !m_shown) {
            m_shown = true;
            // Once the show has laid out the window.
            QMetaObject::invokeMethod(this, &DockBarSize::Apply, Qt::QueuedConnection);
        }
    });
}

void DockBarSize::Apply() {
    if (m_bar->isFloating()) {
        return;
    }
    const Qt::DockWidgetArea area = m_window->dockWidgetArea(m_bar);
    if (SharesItsArea(area)) {
        return;
    }
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        m_window->resizeDocks({m_bar}, {m_size.width()}, Qt::Horizontal);
    } else {
        m_window->resizeDocks({m_bar}, {m_size.height()}, Qt::Vertical);
    }
}

bool DockBarSize::SharesItsArea(Qt::DockWidgetArea area) const {
    // A bar that joins others shown in its area takes the size they have: its own would move
    // theirs.
    const QList<QDockWidget*> bars = m_window->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(bars.cbegin(), bars.cend(), [this, area](QDockWidget* other) {
        return other != m_bar && other->isVisible() && !other->isFloating() &&
               m_window->dockWidgetArea(other) == area;
    });
}

void DockBarSize::Save() const {
    if (!m_shown) {
        return;
    }
    RegWriteNumber(HKEY_CURRENT_USER, m_key, WidthValue, static_cast<std::uint32_t>(m_bar->width()));
    RegWriteNumber(HKEY_CURRENT_USER, m_key, HeightValue, static_cast<std::uint32_t>(m_bar->height()));
}
