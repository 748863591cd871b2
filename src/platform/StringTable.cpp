#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

struct Message {
    const char* text;
    const char* disambiguation;
};

struct Entry {
    int id;
    Message message;
};

// Sorted by id. The disambiguation is the id itself, so two ids with the same English text can
// still carry different translations.
#define KORVANE_STRING(id, text)                                                                             \
    { id, QT_TRANSLATE_NOOP3("Strings", text, #id) }

constexpr Entry table[] = {
    KORVANE_STRING(309, "<none>"),
    KORVANE_STRING(316, "The Oracle connection is busy. Please stop the running process or open a new connection."),
    KORVANE_STRING(323, "The Interbase connection is busy. Please stop the running process or open a new "
                        "connection."),
    KORVANE_STRING(357, "If you want to popup a special startup connection dialog, please select a preferred "
                        "database.\nThe option 'Show Connectiondialog at Startup ?' will be unchecked."),
    KORVANE_STRING(463, "(default)"),
    KORVANE_STRING(550, "Preferences"),
    KORVANE_STRING(708, "An error occurred during creation of output transcoder"),
    KORVANE_STRING(709, "Preferencefile could not be save. Perhaps it is marked as read-only."),
    KORVANE_STRING(738,
                   "The changes of option \"Simulate Toolbar background ...\" will be activated after the "
                   "next programstart."),
    KORVANE_STRING(740, "The changes of option \"Draw WindowsXP Menustyle ...\" will be activated after the "
                        "next programstart."),
    KORVANE_STRING(866, "Your account has been locked. Please contact your database systemadminstrator."),
    KORVANE_STRING(867, "Your password is not correct or has been expired. Please contact your database "
                        "systemadminstrator."),
    KORVANE_STRING(913, "KorvaneSQL has activated the trace. Your tracefile will be located at %s/%s."),
    KORVANE_STRING(917,
                   "The german language library could not be found.\nInstead of the user defined language "
                   "the standard language english will be loaded."),
    KORVANE_STRING(946, "The PostgreSQL connection is busy. Please stop the running process or open a new "
                        "connection."),
    KORVANE_STRING(1064, "The MSSQL Server connection is busy. Please stop the running process or open a new "
                         "connection."),
    KORVANE_STRING(1485, "Can not connect to MSSQL Server.\nPerhaps user or password is wrong."),
    KORVANE_STRING(5000,
                   "KorvaneSQL has not be installed correctly.\n\nCould not load preference file. Please "
                   "reinstall KorvaneSQL."),
    KORVANE_STRING(5001, "KorvaneSQL Error"),
    KORVANE_STRING(5003,
                   "The preference file has been changed by another program.\n Would you like to reload "
                   "the preferences ? "),
    KORVANE_STRING(5004, "KorvaneSQL Question"),
    KORVANE_STRING(5005, "KorvaneSQL Information"),
    KORVANE_STRING(5006, "Maximal stored connections reached."),
    KORVANE_STRING(5016, "Tag %s not found. The Preference might be corrupted."),
    KORVANE_STRING(5020, "Could not read filestatistic and/or file. Perhaps file has been moved or deleted."),
    KORVANE_STRING(5040, "The preference file is not well formed. Could not load preference file."),
};

#undef KORVANE_STRING

static_assert(std::is_sorted(std::begin(table), std::end(table),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }),
              "the string table is searched by id and must stay sorted");

const Entry* find(int id) {
    const auto* it = std::lower_bound(std::begin(table), std::end(table), id,
                                      [](const Entry& e, int wanted) { return e.id < wanted; });
    return it != std::end(table) && it->id == id ? it : nullptr;
}

} // namespace

namespace Strings {

QString load(int id) {
    const Entry* e = find(id);
    return e ? QCoreApplication::translate("Strings", e->message.text, e->message.disambiguation) : QString();
}

QString english(int id) {
    const Entry* e = find(id);
    return e ? QString::fromUtf8(e->message.text) : QString();
}

bool contains(int id) {
    return find(id) != nullptr;
}

QString fill(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%' || i + 1 >= pattern.size()) {
            out += c;
            continue;
        }
        const QChar conversion = pattern.at(i + 1);
        if (conversion == u'%') {
            out += u'%';
            ++i;
        } else if (conversion == u's' || conversion == u'd' || conversion == u'i') {
            if (next < args.size())
                out += args.at(next);
            ++next;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace Strings
