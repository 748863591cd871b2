#include "Tree/NodeCount.h"

namespace NodeCount {

namespace {

QString Suffix(int count) {
    return QStringLiteral(" [%1]").arg(count);
}

} // namespace

QString WithCount(const QString& label, int count) {
    return count > 0 ? label + Suffix(count) : label;
}

QString LabelOf(const QString& text, int shownCount) {
    if (shownCount > 0 && text.endsWith(Suffix(shownCount))) {
        return text.chopped(Suffix(shownCount).size());
    }
    return text;
}

} // namespace NodeCount
