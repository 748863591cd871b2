#include "KnowledgeBase/AForumClass.h"

#include <initializer_list>

namespace {

void assign(std::array<QString, ForumTopics::Count>& ids, std::size_t first,
            std::initializer_list<const QString*> values) {
    for (const QString* value : values)
        ids[first++] = *value;
}

} // namespace

AForumClass::AForumClass() = default;
AForumClass::~AForumClass() = default;

void AForumClass::SetKorvaneSQLForum(const QString& news, const QString& tipsTricks,
                                     const QString& generalQuestions) {
    assign(m_topicIds, 0, {&news, &tipsTricks, &generalQuestions});
}

void AForumClass::SetServerSoftwareForum(const QString& oracle, const QString& mySql, const QString& sybase,
                                         const QString& postgreSql, const QString& sqlServer,
                                         const QString& db2, const QString& informix, const QString& birdstep,
                                         const QString& others) {
    assign(m_topicIds, 3,
           {&oracle, &mySql, &sybase, &postgreSql, &sqlServer, &db2, &informix, &birdstep, &others});
}

void AForumClass::SetLanguageForum(const QString& sql, const QString& java, const QString& perl,
                                   const QString& unixShell, const QString& php, const QString& asp,
                                   const QString& otherLanguage) {
    assign(m_topicIds, 12, {&sql, &java, &perl, &unixShell, &php, &asp, &otherLanguage});
}

void AForumClass::SetPCForum(const QString& access, const QString& filemaker, const QString& paradox,
                             const QString& otherPcDatabases) {
    assign(m_topicIds, 19, {&access, &filemaker, &paradox, &otherPcDatabases});
}

void AForumClass::SetGeneralForum(const QString& tools, const QString& databaseConcept,
                                  const QString& chitChat, const QString& marketplace,
                                  const QString& feedback) {
    assign(m_topicIds, 23, {&tools, &databaseConcept, &chitChat, &marketplace, &feedback});
}

const QString* AForumClass::GetForumId(const QString& caption) const {
    const int index = ForumTopics::IndexOf(caption);
    if (index < 0)
        return nullptr;
    const QString* id = topic(index);
    return *id == QLatin1String("-1") ? nullptr : id;
}
