#include "DBUtilities/AUtil.h"
#include "Network/HttpDownload.h"
#include "Network/InternetCheck.h"
#include "Network/TutorialServer.h"
#include "Network/TutorialStringIds.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/AppContext.h"
#include "platform/EscapeKey.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QFile>

namespace {

// Escape during a transfer asks whether to stop talking to the server.
bool UserStops() {
    return EscapeKey::WasPressed() &&
           MessageBox::question(Strings::load(StringId::TutorialStopCommunication)) == MessageBox::IdYes;
}

HttpDownload::Result Fetch(const QString& name, const HttpDownload::Sink& sink) {
    const QUrl server = TutorialServer::Address();
    if (!server.isValid()) {
        return HttpDownload::Result::Failed;
    }
    return HttpDownload::Get(TutorialServer::FileUrl(server, name), sink, TutorialServer::TimeoutSeconds(),
                             UserStops);
}

} // namespace

int AUtil::GetKorvaneServerViewletFile(QStringList* lines) const {
    if (lines == nullptr || !TutorialServer::Address().isValid()) {
        return 0;
    }
    QByteArray body;
    const auto collect = [&body](const QByteArray& data) {
        body += data;
        return true;
    };
    if (Fetch(QLatin1String(TutorialServer::IndexName), collect) != HttpDownload::Result::Ok) {
        return 0;
    }
    QList<QByteArray> read = body.split('\n');
    if (!read.isEmpty() && read.constLast().isEmpty()) {
        read.removeLast();
    }
    for (QByteArray& line : read) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        lines->append(QString::fromUtf8(line));
    }
    return 1;
}

int AUtil::CopyTutorialsFromServer(const QString* folder, const QString* file) const {
    if (folder == nullptr || file == nullptr || !TutorialServer::IsPlainFileName(*file) ||
        !TutorialServer::Address().isValid()) {
        return 0;
    }
    QFile copy(*folder + u'/' + *file + QStringLiteral("BAK"));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    const auto write = [&copy](const QByteArray& data) { return copy.write(data) == data.size(); };
    const bool arrived = Fetch(*file, write) == HttpDownload::Result::Ok;
    return arrived && copy.flush() ? 1 : 0;
}

int AUtil::IsInternet() const {
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    if (options == nullptr || options[Option::CheckInternet] != QLatin1String("1")) {
        return 1;
    }
    return IsInternetConnection();
}
