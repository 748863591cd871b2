#include "Tree/FormLoadStop.h"

#include <QObject>
#include <QString>

namespace {

QString KeptName() {
    return QStringLiteral("formLoadStop");
}

// The stop an owner's next loads share, kept with the owner under its name.
class OwnersStop final : public QObject {
public:
    explicit OwnersStop(QObject* owner) : QObject(owner) { setObjectName(KeptName()); }
    std::shared_ptr<FormLoadStop> current;
};

} // namespace

std::shared_ptr<FormLoadStop> FormLoadStop::Of(QObject* owner) {
    auto* kept = static_cast<OwnersStop*>(owner->findChild<QObject*>(KeptName(), Qt::FindDirectChildrenOnly));
    if (kept == nullptr) {
        kept = new OwnersStop(owner);
    }
    if (!kept->current || kept->current->Stopped()) {
        kept->current = std::make_shared<FormLoadStop>();
    }
    return kept->current;
}
