#include "KnowledgeBase/ForumTopics.h"

namespace ForumTopics {

const std::array<const char*, Count> Captions = {
    "News",
    "Tips and Tricks",
    "General questions",
    "Oracle",
    "MySQL",
    "Sybase",
    "PostgreSQL",
    "Microsoft SQL Server",
    "DB2",
    "Informix",
    "Birdstep RDM",
    "Others",
    "SQL and PL/SQL",
    "Java",
    "Perl and the DBI",
    "Unix Shell Scripts",
    "PHP",
    "ASP",
    "Delphi, Visual Basic, C etc.",
    "Microsoft Access",
    "Filemaker",
    "Corel paradox",
    "Other PC databases",
    "Applications and Tools",
    "Database concept and design",
    "Chit Chat",
    "Marketplace",
    "Suggestions and Feedback",
};

const std::array<Folder, 5> Folders = {{
    {"KorvaneSQL", 0, 3, 0},
    {"DB server software", 3, 9, 2},
    {"Languages", 12, 7, 5},
    {"PC database", 19, 4, 3},
    {"General", 23, 5, 4},
}};

int IndexOf(const QString& caption) {
    for (int i = 0; i < Count; ++i) {
        if (caption == QLatin1String(Captions[i]))
            return i;
    }
    return -1;
}

} // namespace ForumTopics
