#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The tutorial index "installedviewlet.ivl": one line per tutorial, in columns counted in bytes:
// 0 the status letter ("I" installed, "U" newer on the server, "N" new on the server), 1 to 10
// the date, 11 to 28 the name padded with blanks, from 29 the description.
namespace TutorialIndex {

inline constexpr int DateColumn = 1;
inline constexpr int DateWidth = 10;
inline constexpr int NameColumn = 11;
inline constexpr int NameWidth = 18;
inline constexpr int DescriptionColumn = 29;
// A line of this many bytes or fewer (its line feed counted) has no description.
inline constexpr int ShortestDescribedLine = 30;

enum Status { Installed = 0, Update = 1, New = 2 };

struct Entry {
    char letter = 'I';
    int status = Installed;
    bool knownStatus = true;
    QString date;
    QString name;
    // Empty when the line is too short to carry one.
    QString description;
    bool hasDescription = false;
};

// One line as read (without its line feed).
Entry Parse(const QByteArray& line);
// The line for the letter, date, name and description, without a line feed.
QByteArray Format(char letter, const QByteArray& date, const QString& name, const QByteArray& description);
// The name of a line: columns 11 to 28, blanks on the right removed.
QString NameOf(const QByteArray& line);

// The lines of the index file (whole lines, however long); false when it cannot be read.
bool Read(const QString& path, QList<QByteArray>& lines);
// Writes the lines to the rewrite file and renames it over the index in one step; the old index
// stays whole when anything fails.
bool Replace(const QString& indexPath, const QString& newPath, const QList<QByteArray>& lines);

struct Merged {
    QList<QByteArray> lines;
    bool changed = false;
};
// The index after the server's lines: exactly the tutorials the server lists, a new name as "N",
// a known one with a later server date as "U", else with its local letter; each with the
// server's date and description. Short lines and names that are no plain file names are
// skipped.
Merged Merge(const QList<QByteArray>& local, const QList<QByteArray>& server);
// Line row becomes installed today: status "I", the date's year, month and day in their columns.
QList<QByteArray> Activate(QList<QByteArray> lines, int row, const QDate& today);
// Every line whose name is not the given one.
QList<QByteArray> WithoutName(const QList<QByteArray>& lines, const QString& name);

} // namespace TutorialIndex
