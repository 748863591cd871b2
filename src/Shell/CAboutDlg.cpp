/*
 * Builds the About dialog once, in its constructor, from registry settings, the program version
 * and the resource measures; nothing is refreshed while it is open. The helpers above the
 * constructor turn each source into shown text, and a missing value ends as a hidden link or as
 * the "not available" text. The free memory comes from the system's meminfo file first and from
 * AUtil only if that gives nothing.
 */
#include "Shell/CAboutDlg.h"

#include "DBUtilities/AUtil.h"
#include "Shell/CKorvaneApp.h"
#include "platform/RegistryText.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The index is the resource kind, so the order must match ResourceText() and m_fields. The macro
// only marks the texts for translation; aboutText() translates them later, under the same
// "AboutDialog" context.
const char* const kResourceLabels[] = {QT_TRANSLATE_NOOP("AboutDialog", "System:"),
                                       QT_TRANSLATE_NOOP("AboutDialog", "GDI:"),
                                       QT_TRANSLATE_NOOP("AboutDialog", "User:")};

QString aboutText(const char* text) {
    return QCoreApplication::translate("AboutDialog", text);
}

// The free percentage of a resource kind as the dialog shows it.
QString ResourceText(unsigned short kind) {
    // An empty text means "no measure", not zero: a computed "0" is kept and shown.
    QString text = kind == 0 ? CAboutDlg::FreeMemoryPercent() : QString();
    if (text.isEmpty()) {
        text = AUtil().GetFreeSystemResources(kind);
    }
    if (text == QStringLiteral("Error") || text == QStringLiteral("Unavailable")) {
        return Strings::load(StringId::NotAvailable);
    }
    return text;
}

// A setting of "Software\Korvane"; empty when it is missing.
QString productSetting(const char* valueName) {
    QString text;
    RegistryText::read(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QString::fromLatin1(valueName), text);
    // A setting of blanks only becomes empty too, and so hides its link.
    return text.trimmed();
}

// A label that follows its link; hidden without a target.
QLabel* linkLabel(const QString& target, const QString& shown, const QString& toolTip, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setToolTip(toolTip);
    // The shown part is inserted as HTML so that it can be a picture; a caller with plain text
    // escapes it first. Both values go into one arg() call because a second call would take a
    // "%20" inside the address for a place marker.
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown));
    label->setVisible(!target.isEmpty());
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(aboutText("About KorvaneSQL"));
    auto* layout = new QVBoxLayout(this);

    auto* product = new QGroupBox(this);
    auto* productLayout = new QVBoxLayout(product);
    auto* name =
        new QLabel(QStringLiteral("<b>KorvaneSQL %1</b>").arg(CKorvaneApp::GetProgramVersion()), product);
    productLayout->addWidget(name);
    const QString webAddress = productSetting("WebAddress");
    m_webLink = linkLabel(webAddress, webAddress.toHtmlEscaped(), webAddress, product);
    m_webLink->setObjectName(QStringLiteral("WebAddress1088"));
    productLayout->addWidget(m_webLink);
    const QString mail = productSetting("SupportMail");
    const QString mailPicture =
        QStringLiteral("<img src=\":/icons/commands/mail-16.svg\" width=\"16\" height=\"16\">");
    // The prefix is added only to a real address. A bare "mailto:" would not be empty, and
    // linkLabel() would show a link that leads nowhere.
    m_mailLink =
        linkLabel(mail.isEmpty() ? QString() : QStringLiteral("mailto:") + mail, mailPicture, mail, product);
    m_mailLink->setObjectName(QStringLiteral("SupportMail1089"));
    productLayout->addWidget(m_mailLink);
    layout->addWidget(product);

    auto* memory = new QGroupBox(aboutText("Systeminformation/Memory"), this);
    auto* form = new QFormLayout(memory);
    for (unsigned short kind = 0; kind < 3; ++kind) {
        auto* row = new QHBoxLayout;
        m_fields[kind] = new QLineEdit(ResourceText(kind), memory);
        m_fields[kind]->setReadOnly(true);
        row->addWidget(m_fields[kind]);
        row->addWidget(new QLabel(QStringLiteral("%"), memory));
        form->addRow(aboutText(kResourceLabels[kind]), row);
    }
    layout->addWidget(memory);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QString CAboutDlg::FreeMemoryPercent(const QString& meminfoPath) {
    QFile file(meminfoPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QString();
    }
    const QString text = QString::fromLatin1(file.readAll());
    const auto kilobytes = [&text](const char* key) {
        // MultilineOption lets ^ match at the start of each line, not just of the file. From
        // "MemTotal:   16000000 kB" the capture is 16000000.
        const QRegularExpression pattern(QStringLiteral("^%1:\\s+(\\d+)").arg(QLatin1String(key)),
                                         QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = pattern.match(text);
        return match.hasMatch() ? match.captured(1).toLongLong() : 0LL;
    };
    const qint64 total = kilobytes("MemTotal");
    const qint64 available = kilobytes("MemAvailable");
    // A key that is not found counts as 0, so this test also keeps a missing MemTotal from
    // becoming a division by zero.
    if (total <= 0 || available > total) {
        return QString();
    }
    // Multiplied before dividing, as the whole-number quotient alone would be 0 for less than the
    // total. With 6000000 of 16000000 kB available the result is 37, the fraction cut off.
    return QString::number(available * 100 / total);
}
