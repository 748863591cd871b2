#include "Shell/FieldChooserBar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>

FieldChooserBar::FieldChooserBar(QMainWindow* frame)
    : QDockWidget(QCoreApplication::translate("CMainFrame", "Field Chooser"), frame) {
    setObjectName(QStringLiteral("FieldChooser"));
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("FieldList"));
    setWidget(list);
    setAllowedAreas(Qt::NoDockWidgetArea);
    frame->addDockWidget(Qt::LeftDockWidgetArea, this);
    hide();
    setFloating(true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(100, screen != nullptr ? screen->geometry().height() / 3 : 0);
}
