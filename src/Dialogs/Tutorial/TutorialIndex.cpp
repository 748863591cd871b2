/*
 * Reads, edits and rewrites the tutorial index as raw byte lines, so that the column offsets stay
 * valid for text outside ASCII. Read delivers lines without their ends; Merge, Activate and
 * WithoutName work on such lists in memory and return a new one; Replace puts a list on disk.
 * Merge and WithoutName recognise a tutorial by what NameOf returns.
 */
#include "Dialogs/Tutorial/TutorialIndex.h"

#include <QFile>
#include <cstdio>

namespace TutorialIndex {

namespace {

QByteArray RightTrimmed(QByteArray text) {
    while (!text.isEmpty() && (text.endsWith(' ') || text.endsWith('\t') || text.endsWith('\r'))) {
        text.chop(1);
    }
    return text;
}

// Tutorial names become file names, so a separator, a drive colon or ".." could lead out of the
// tutorial folder.
bool IsPlainName(const QString& name) {
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
           !name.contains(QLatin1String(".."));
}

// Pads with zeros on the left, so 7 in width 2 gives "07"; the columns depend on the exact width.
QByteArray Digits(int value, int width) {
    return QByteArray::number(value).rightJustified(width, '0', true);
}

} // namespace

Entry Parse(const QByteArray& line) {
    Entry entry;
    entry.letter = line.isEmpty() ? '\0' : line.at(0);
    switch (entry.letter) {
    case 'I':
        entry.status = Installed;
        break;
    case 'U':
        entry.status = Update;
        break;
    case 'N':
        entry.status = New;
        break;
    default:
        // An unknown letter is treated as installed, and knownStatus lets the caller tell the
        // difference.
        entry.status = Installed;
        entry.knownStatus = false;
        break;
    }
    entry.date = QString::fromUtf8(RightTrimmed(line.mid(DateColumn, DateWidth)));
    entry.name = NameOf(line);
    // The line feed counts towards the length the description needs.
    entry.hasDescription = line.size() + 1 > ShortestDescribedLine;
    // A line of 29 bytes ends with the name column and has no description; one of 30 bytes has a
    // description of one byte.
    if (entry.hasDescription) {
        QByteArray description = line.mid(DescriptionColumn);
        description.replace('\n', ' ');
        entry.description = QString::fromUtf8(RightTrimmed(description));
    }
    return entry;
}

QString NameOf(const QByteArray& line) {
    return QString::fromUtf8(RightTrimmed(line.mid(NameColumn, NameWidth)));
}

// Date and name are padded or cut to their exact widths, so 1 + 10 + 18 puts the description at
// column 29, where Parse looks for it.
QByteArray Format(char letter, const QByteArray& date, const QString& name, const QByteArray& description) {
    return QByteArray(1, letter) + date.leftJustified(DateWidth, ' ', true) +
           name.toUtf8().leftJustified(NameWidth, ' ', true) + description;
}

bool Read(const QString& path, QList<QByteArray>& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    lines = all.split('\n');
    // Text ending in a line feed splits into one empty piece too many. The same step turns an
    // empty file into an empty list.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    return true;
}

bool Replace(const QString& indexPath, const QString& newPath, const QList<QByteArray>& lines) {
    QFile rewrite(newPath);
    if (!rewrite.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    for (const QByteArray& line : lines) {
        if (rewrite.write(line + '\n') != line.size() + 1) {
            rewrite.close();
            QFile::remove(newPath);
            return false;
        }
    }
    // Writes are buffered, so a full disk may show up only here; the check has to come before the
    // rename.
    if (!rewrite.flush()) {
        rewrite.close();
        QFile::remove(newPath);
        return false;
    }
    rewrite.close();
    // One rename replaces the index: there is never a moment without one.
    return std::rename(QFile::encodeName(newPath).constData(), QFile::encodeName(indexPath).constData()) == 0;
}

Merged Merge(const QList<QByteArray>& local, const QList<QByteArray>& server) {
    Merged merged;
    for (const QByteArray& line : server) {
        const QString name = NameOf(line);
        if (line.size() < ShortestDescribedLine || !IsPlainName(name)) {
            continue;
        }
        const QByteArray date = line.mid(DateColumn, DateWidth);
        const QByteArray description = line.mid(DescriptionColumn);
        char letter = 'N';
        // A name with no local match keeps these starting values, which makes it new and counts as
        // a change.
        bool changed = true;
        for (const QByteArray& installed : local) {
            if (NameOf(installed) != name) {
                continue;
            }
            // Bytes are compared in order, which works for dates with the year first: 2024-05-10
            // is later than 2024-04-30. On an equal or earlier date the local letter stays, so an
            // "N" not yet downloaded remains "N".
            changed = date > RightTrimmed(installed.mid(DateColumn, DateWidth));
            letter = changed ? 'U' : installed.at(0);
            break;
        }
        merged.changed = merged.changed || changed;
        merged.lines << Format(letter, date, name, description);
    }
    return merged;
}

QList<QByteArray> Activate(QList<QByteArray> lines, int row, const QDate& today) {
    if (row < 0 || row >= lines.size()) {
        return lines;
    }
    QByteArray& line = lines[row];
    // Short lines are padded through column 10, because the replacements below need those bytes to
    // be there.
    if (line.size() < NameColumn) {
        line = line.leftJustified(NameColumn, ' ');
    }
    line[0] = 'I';
    // Only the digits are overwritten; columns 5 and 8 keep whatever separators the line had.
    line.replace(1, 4, Digits(today.year(), 4));
    line.replace(6, 2, Digits(today.month(), 2));
    line.replace(9, 2, Digits(today.day(), 2));
    return lines;
}

QList<QByteArray> WithoutName(const QList<QByteArray>& lines, const QString& name) {
    QList<QByteArray> kept;
    for (const QByteArray& line : lines) {
        // Names are compared exactly, case included, and duplicates all go.
        if (NameOf(line) != name) {
            kept << line;
        }
    }
    return kept;
}

} // namespace TutorialIndex
