#include "support/Screens.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString grabToPng(QWidget* widget, const QString& name) {
    const QString folder = QStringLiteral(KORVANE_SCREEN_DIR);
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}
