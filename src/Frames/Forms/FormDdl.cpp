#include "Frames/Forms/FormDdl.h"

#include "DBUtilities/GeneratedText.h"
#include "Frames/Forms/FormStatements.h"

#include <QStringList>

namespace FormDdl {

namespace {

const QString Separator = QStringLiteral("/") + GeneratedText::LineBreak;

// Appends the text's lines, its trailing white space dropped.
void AppendLines(QStringList& lines, const QString& text) {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1].isSpace()) {
        --length;
    }
    lines += text.left(length).split(QLatin1Char('\n'));
}

} // namespace

QString EditorText(const QString& generated) {
    const qsizetype firstBlank = generated.indexOf(QLatin1Char(' '));
    const QString indent(firstBlank > 0 ? firstBlank : 0, QLatin1Char(' '));
    QString text = generated;
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.replace(GeneratedText::IndentMark, indent);
    text.replace(GeneratedText::LineBreak, QStringLiteral("\n"));
    return text;
}

QString Text(FormStatements& form, bool alterMode) {
    QStringList lines;
    AppendLines(lines, EditorText(alterMode ? form.GetAlterString(1) : form.GetCreateString(1)));
    bool further = false;
    for (int index = 1;; ++index) {
        const QString next =
            alterMode ? form.GetMoreAlterStrings(index, 1) : form.GetMoreCreateStrings(index, 1);
        if (next == FormStatements::NoMoreStatements) {
            break;
        }
        further = true;
        AppendLines(lines, EditorText(Separator));
        AppendLines(lines, EditorText(next));
    }
    if (further) {
        AppendLines(lines, EditorText(Separator));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace FormDdl
