#include "DBUtilities/AUtilText.h"

#include "DBUtilities/BrowseStatement.h"
#include "Kernel/SqlFromList.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <iterator>

namespace {

constexpr QChar LineFeed = u'\n';
constexpr QChar ShiftOut = QChar(0x0E);
constexpr int TitleLength = 20;

const QString Ellipsis = QStringLiteral(" ...");

QString shortened(const QString& text) {
    return text.size() <= TitleLength ? text : text.left(TitleLength) + Ellipsis;
}

} // namespace

void AUtilText::PrepareStringForEditor(QString* text) const {
    if (text != nullptr) {
        text->replace(LineFeed, BrowseStatement::LineBreak);
    }
}

QString AUtilText::FilterStringBack(const QString* text) const {
    QString result;
    if (text == nullptr) {
        return result;
    }
    result.reserve(text->size());
    for (qsizetype i = 0; i < text->size(); ++i) {
        result += text->at(i);
        if (text->at(i) == LineFeed && (i + 1 >= text->size() || text->at(i + 1) != ShiftOut)) {
            result += ShiftOut;
        }
    }
    return result;
}

int AUtilText::IsStringValidVariablename(const QString* text) const {
    if (text == nullptr) {
        return 1;
    }
    for (const QChar c : *text) {
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !digit && c != u'#' && c != u'.') {
            return 0;
        }
    }
    return 1;
}

namespace {

// The characters the forum keeps as entities in its titles, and their entities.
struct ForumEntity {
    QChar character;
    QLatin1String entity;
};
const ForumEntity ForumEntities[] = {{u'&', QLatin1String("&amp;")},
                                     {u'"', QLatin1String("&quot;")},
                                     {u'<', QLatin1String("&lt;")},
                                     {u'>', QLatin1String("&gt;")}};

} // namespace

void AUtilText::ChangeForumStringForDisplay(QString* text) const {
    if (text == nullptr || !text->contains(u'&')) {
        return;
    }
    // One pass: what an entity turns into is never read again, so "&amp;lt;" reads "&lt;".
    QString decoded;
    decoded.reserve(text->size());
    for (qsizetype i = 0; i < text->size();) {
        const ForumEntity* found = nullptr;
        if (text->at(i) == u'&') {
            for (const ForumEntity& entity : ForumEntities) {
                if (QStringView(*text).mid(i).startsWith(entity.entity)) {
                    found = &entity;
                    break;
                }
            }
        }
        decoded += found != nullptr ? found->character : text->at(i);
        i += found != nullptr ? found->entity.size() : 1;
    }
    *text = decoded;
}

QString AUtilText::ForumStringForStore(const QString& text) const {
    QString encoded;
    encoded.reserve(text.size());
    for (const QChar c : text) {
        const auto* entity = std::find_if(std::begin(ForumEntities), std::end(ForumEntities),
                                          [c](const ForumEntity& e) { return e.character == c; });
        if (entity != std::end(ForumEntities))
            encoded += entity->entity;
        else
            encoded += c;
    }
    return encoded;
}

QString AUtilText::ReadTextFile(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QTextStream stream(&file);
    QString text;
    QString line;
    while (stream.readLineInto(&line)) {
        text += line;
    }
    return text;
}

bool AUtilText::ExtractTablesFromSQL(QStringList& tables, QStringList& aliases,
                                     const QString& statement) const {
    return SqlFromList::Extract(tables, aliases, statement);
}

QString AUtilText::FilterStringForBrowseTitle(const QString* statement) const {
    if (statement == nullptr) {
        return {};
    }
    QString text = *statement;
    for (QChar& c : text) {
        // Control characters, and everything outside 7-bit ASCII, cannot stand in a title.
        if (c.unicode() < 21 || c.unicode() > 0x7F) {
            c = u' ';
        }
    }
    return text.simplified().toUpper();
}

QString AUtilText::GetAssociatedTables(const QString* statement) const {
    const QString text = FilterStringForBrowseTitle(statement);
    const qsizetype from = text.indexOf(QStringLiteral("FROM"));
    if (from <= 0) {
        const qsizetype blank = text.indexOf(u' ');
        return (blank > 0 ? text.left(blank) : text.left(TitleLength)) + Ellipsis;
    }
    const qsizetype blank = text.indexOf(u' ', from);
    return blank < 0 ? QString() : shortened(text.mid(blank + 1));
}
