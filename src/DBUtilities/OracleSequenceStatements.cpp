#include "DBUtilities/OracleSequenceStatements.h"

#include <QRegularExpression>

namespace OracleSequenceStatements {

namespace {

using OracleDdlValues::Refusal;

// A cache size of two values or more; its digits may run beyond a 64-bit number.
bool AtLeastTwo(const QString& size) {
    if (!IsSequenceNumber(size) || size.startsWith(QLatin1Char('-'))) {
        return false;
    }
    QString digits = size;
    while (digits.startsWith(QLatin1Char('0'))) {
        digits.remove(0, 1);
    }
    return !digits.isEmpty() && digits != QLatin1String("1");
}

// The first refusal of a build, names first, then the numbers in the form's order.
class SequenceCheck {
public:
    QString Name(const QString& name) { return m_names.Name(name); }

    void Number(const QString& text, const char* field) {
        if (!text.isEmpty() && !IsSequenceNumber(text)) {
            Refuse(OracleDdlValues::NotAWholeNumber, QString::fromLatin1(field));
        }
    }

    void Numbers(const Values& values, bool withStart) {
        Number(values.increment, "Increment by");
        if (withStart) {
            Number(values.start, "Start with");
        }
        Number(values.minValue, "Minimum Value");
        Number(values.maxValue, "Maximum Value");
        if (values.cache) {
            Number(values.cacheSize, "Cache Size");
            if (!AtLeastTwo(values.cacheSize)) {
                Refuse(CacheTooSmall, QString());
            }
        }
    }

    Built Finish(const QString& statement) const {
        Built built;
        built.refusal = m_names.GetRefusal() ? m_names.GetRefusal() : m_refusal;
        if (!built.refusal) {
            built.statement = statement;
        }
        return built;
    }

private:
    void Refuse(int messageId, const QString& argument) {
        if (!m_refusal) {
            m_refusal = Refusal{messageId, argument};
        }
    }

    OracleDdlValues::Checker m_names;
    std::optional<Refusal> m_refusal;
};

QString Limit(const char* keyword, const QString& value) {
    const QString word = QString::fromLatin1(keyword);
    return value.isEmpty() ? QStringLiteral("NO") + word : word + QLatin1Char(' ') + value;
}

QString Switch(const char* keyword, bool on) {
    const QString word = QString::fromLatin1(keyword);
    return on ? word : QStringLiteral("NO") + word;
}

QString Cache(const Values& values) {
    return values.cache ? QStringLiteral("CACHE ") + values.cacheSize : QStringLiteral("NOCACHE");
}

} // namespace

bool IsSequenceNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,%1}$").arg(MaxDigits));
    return number.match(text).hasMatch();
}

Built Create(const Form& form) {
    SequenceCheck check;
    const QString name = check.Name(form.schema) + QLatin1Char('.') + check.Name(form.sequence);
    const Values& values = form.values;
    check.Numbers(values, true);
    const QString head = QStringLiteral("CREATE SEQUENCE %1 INCREMENT BY %2 START WITH %3 ")
                             .arg(name, values.increment, values.start);
    return check.Finish(QStringList{head, Limit("MAXVALUE", values.maxValue),
                                    Limit("MINVALUE", values.minValue), Switch("CYCLE", values.cycle),
                                    Cache(values), Switch("ORDER", values.order)}
                            .join(QLatin1Char(' ')));
}

Built Alter(const Form& form) {
    SequenceCheck check;
    const QString name = check.Name(form.schema) + QLatin1Char('.') + check.Name(form.sequence);
    const Values& values = form.values;
    const Values& loaded = form.loaded;
    check.Numbers(values, false);
    QString statement = QStringLiteral("ALTER SEQUENCE %1 ").arg(name);
    bool changed = false;
    if (values.increment != loaded.increment) {
        statement = QStringLiteral("%1 INCREMENT BY %2 ").arg(statement, values.increment);
        changed = true;
    }
    const auto append = [&statement, &changed](bool differs, const QString& clause) {
        if (differs) {
            statement += QLatin1Char(' ') + clause;
            changed = true;
        }
    };
    append(values.maxValue != loaded.maxValue, Limit("MAXVALUE", values.maxValue));
    append(values.minValue != loaded.minValue, Limit("MINVALUE", values.minValue));
    append(values.cycle != loaded.cycle, Switch("CYCLE", values.cycle));
    // While the cache is on, a new size is a change of its own.
    append(values.cache != loaded.cache || (values.cache && values.cacheSize != loaded.cacheSize),
           Cache(values));
    append(values.order != loaded.order, Switch("ORDER", values.order));
    if (!changed) {
        return check.Finish(QString());
    }
    return check.Finish(statement);
}

} // namespace OracleSequenceStatements
