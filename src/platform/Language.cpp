#include "platform/Language.h"

#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

namespace Language {

QStringList defaultSearchPath() {
    return {QStringLiteral(":/i18n"),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

bool install(const QString& language, const QStringList& searchPath) {
    uninstall();
    if (language == English)
        return false;
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : searchPath) {
        if (translator->load(QStringLiteral("German"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            installed() = std::move(translator);
            return true;
        }
    }
    MessageBox::showMessage(Strings::load(StringId::GermanLibraryMissing));
    return false;
}

void uninstall() {
    if (auto& translator = installed()) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace Language
