#include "DBUtilities/GeneratedText.h"

namespace GeneratedText {

namespace {

const QString Blank = QStringLiteral(" ");

QString ForDisplay(int display, const QString& marks) {
    return display != 0 ? marks : Blank;
}

} // namespace

QString SetNewLine(int display) {
    return ForDisplay(display, LineBreak);
}

QString SetNewTab(int display) {
    return ForDisplay(display, IndentMark);
}

QString SetNewLineTab(int display) {
    return ForDisplay(display, LineBreak + IndentMark);
}

QString SetNewDoubleLineTab(int display) {
    return ForDisplay(display, LineBreak + LineBreak + IndentMark);
}

QString Secret(const QString& value, int display) {
    return display != 0 ? SecretMask : value;
}

} // namespace GeneratedText
