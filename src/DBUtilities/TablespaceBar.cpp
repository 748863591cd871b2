#include "DBUtilities/TablespaceBar.h"

#include <QLocale>

namespace {

double NumberOf(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

} // namespace

TablespaceBar TablespaceBar::FromRow(const QString& name, const QString& status, const QString& used,
                                     const QString& total) {
    TablespaceBar bar;
    const double usedMb = NumberOf(used);
    const double totalMb = NumberOf(total);
    bar.percentage = usedMb != 0.0 && totalMb != 0.0 ? usedMb * 100.0 / totalMb : 0.0;
    bar.value = static_cast<int>(bar.percentage);
    if (bar.percentage < 50.0) {
        bar.colour = {0, 128, 0};
    } else if (bar.percentage < 75.0) {
        bar.colour = {215, 215, 0};
    } else {
        bar.colour = {215, 0, 0};
    }
    bar.wholeLabel = QStringLiteral("%1 (%2 /%3 MB)").arg(name, used.trimmed(), total.trimmed());
    bar.label = (bar.wholeLabel + QString(LabelLength, QLatin1Char(' '))).left(LabelLength);
    bar.icon = status.trimmed() == QLatin1String("ONLINE") ? Online : NotOnline;
    return bar;
}
