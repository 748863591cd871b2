/*
 * Builds the text of an anonymous PL/SQL block that declares variables for a unit's arguments,
 * gives them their first values, calls the unit and prints the results. Init clears the state,
 * ReadArguments fetches the rows and GenerateSource puts the text together, in that order. One
 * pass over the declarations writes the DECLARE part straight into the block, while assignments
 * and output lines are gathered aside until their place after BEGIN. The block is emptied only in
 * Init, so each new text starts there.
 */
#include "DBUtilities/AOracleGenerateStub.h"

#include "DBUtilities/OracleCallBlockText.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "platform/Strings.h"

namespace {

// "The value typed for %s is not a valid %s value."
constexpr int ValueDoesNotFit = 9253;

QString Plural(qsizetype count) {
    return count >= 2 ? QStringLiteral("s") : QString();
}

// "IN/OUT" satisfies both this test and IsOut, so such an argument is given a first value and is
// also printed.
bool IsIn(const QString& mode) {
    return mode == QLatin1StringView("IN") || mode == QLatin1StringView("IN/OUT");
}

bool IsOut(const QString& mode) {
    return mode == QLatin1StringView("OUT") || mode == QLatin1StringView("IN/OUT");
}

// The variable of an argument: the return value has no name.
QString VariableOf(const QString& argument) {
    return argument.isEmpty() ? QStringLiteral("retValue") : OracleCallBlockText::Name(argument);
}

} // namespace

void AOracleGenerateStub::Init(AConnection* connection, const QString& owner, const QString& name,
                               int unitType, const ExecutionWizardState& state, int openInEditor) {
    m_connection = connection;
    m_owner = owner;
    m_name = name;
    m_unitType = unitType;
    m_state = state;
    m_openInEditor = openInEditor;
    // ArgumentUnit and Calls read this field, so a package member has to be selected after Init
    // and before ReadArguments.
    m_package = 0;
    m_argumentCounter = 0;
    m_failure.clear();
    m_block.clear();
    m_init.clear();
    m_outputs.clear();
    m_read = false;
    m_declarations.clear();
    m_callArguments.clear();
}

// For a package member the member's name takes the second place and the package's name the third;
// a unit of its own leaves the last two empty.
OracleArgumentQueries::Unit AOracleGenerateStub::ArgumentUnit() const {
    if (m_package != 0) {
        return {m_owner, m_state.memberName, m_name, m_state.memberOverload};
    }
    return {m_owner, m_name, {}, {}};
}

// A package counts as callable only once a member is chosen. For other unit types the block is
// still generated, but AddCall adds nothing.
bool AOracleGenerateStub::Calls() const {
    const bool packaged = m_unitType == Package || m_unitType == PackageBody;
    if (!packaged) {
        return m_unitType == Function || m_unitType == Procedure;
    }
    return m_package != 0 && !m_state.memberName.isEmpty();
}

bool AOracleGenerateStub::ReadArguments() {
    // Cleared first and set again only at the very end: if the second query fails, new
    // declarations would stand beside old call arguments, and GenerateSource must refuse them.
    m_read = false;
    // Seven columns are asked for because GetVariable reads row[0] to row[6]: name, type, mode and
    // four more for the declared type.
    m_failure.clear();
    const QueryRows declarations =
        OracleArgumentQueries::Run(m_connection, OracleArgumentQueries::Declarations(ArgumentUnit()), 7);
    if (!declarations.executed) {
        m_failure = declarations.error;
        return false;
    }
    m_declarations = declarations.rows;
    if (Calls()) {
        const QueryRows call =
            OracleArgumentQueries::Run(m_connection, OracleArgumentQueries::CallArguments(ArgumentUnit()), 3);
        if (!call.executed) {
            m_failure = call.error;
            return false;
        }
        m_callArguments = call.rows;
    }
    m_read = true;
    return true;
}

std::optional<QString> AOracleGenerateStub::GenerateSource() {
    // GetVariable has to run before BEGIN is written, since it adds the DECLARE lines and fills
    // m_init and m_outputs for the later steps. When it fails, m_failure holds the reason.
    if (!m_read || !GetVariable()) {
        return std::nullopt;
    }
    m_block << QStringLiteral("BEGIN");
    InitVariable();
    AddCall();
    AddOutputs();
    AddEnd();
    QString source;
    for (const QString& line : m_block) {
        source += line + QLatin1Char('\n');
    }
    return source;
}

bool AOracleGenerateStub::GetVariable() {
    for (const QStringList& row : std::as_const(m_declarations)) {
        // DECLARE is written with the first row only, so a unit without arguments gives a block
        // that starts at BEGIN.
        if (m_block.isEmpty()) {
            m_block << QStringLiteral("DECLARE");
        }
        const QString variable = VariableOf(row[0]);
        const QString& type = row[1];
        const QString& mode = row[2];
        m_block << QStringLiteral("   ") + variable + QLatin1Char(' ') +
                       OracleCallBlockText::DeclaredType({type, row[3], row[4], row[5], row[6]}) +
                       QLatin1Char(';');
        if (IsIn(mode)) {
            // Every IN argument takes its entry, whether or not its type gets a first value.
            const QString entry = m_state.values.value(m_argumentCounter++);
            // With neither a value nor an entry the variable is only declared, and PL/SQL starts
            // it as NULL.
            const std::optional<QString> value = OracleCallBlockText::InitialValue(type, entry);
            if (value) {
                m_init << QStringLiteral("   ") + variable + QStringLiteral(" := ") + *value +
                              QLatin1Char(';');
            } else if (!entry.isEmpty()) {
                // A typed value the block cannot hold is never left out in silence.
                m_failure = Strings::fill(Strings::load(ValueDoesNotFit), {row[0], type});
                return false;
            }
        }
        if (IsOut(mode)) {
            m_outputs << OracleCallBlockText::OutputLines(type, variable);
        }
    }
    return true;
}

void AOracleGenerateStub::InitVariable() {
    if (m_init.isEmpty()) {
        return;
    }
    m_block << QStringLiteral("   /* initialize variable") + Plural(m_init.size()) + QStringLiteral(" */");
    m_block << m_init;
}

QString AOracleGenerateStub::CallOwner() const {
    auto* oracle = dynamic_cast<AOracleConnection*>(m_connection);
    // Only the owner is lowered, so a match relies on GetUser giving lower-case text. On a match
    // the prefix is dropped; a connection of another kind, or none, keeps it.
    if (oracle != nullptr && m_owner.toLower() == *oracle->GetUser()) {
        return QString();
    }
    return OracleCallBlockText::Name(m_owner) + QLatin1Char('.');
}

void AOracleGenerateStub::AddCall() {
    if (!Calls()) {
        return;
    }
    const QList<QStringList>& rows = m_callArguments;
    // A function's first row without a name is its return value, which the list leaves out.
    const bool returns = m_unitType != Procedure && !rows.isEmpty() && rows.front()[0].isEmpty();
    QStringList arguments;
    for (qsizetype i = returns ? 1 : 0; i < rows.size(); ++i) {
        const QString& name = rows[i][0];
        arguments << (name.isEmpty() ? QString() : OracleCallBlockText::Name(name));
    }
    // Without arguments the parentheses are left out as well, which PL/SQL accepts.
    const QString list = arguments.isEmpty()
                             ? QString()
                             : QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
    QString comment;
    QString call;
    if (m_unitType == Procedure) {
        comment = QStringLiteral("   /* now call the stored procedure */");
        call = QStringLiteral("   ") + OracleCallBlockText::Name(m_owner) + QLatin1Char('.') +
               OracleCallBlockText::Name(m_name);
    } else if (m_unitType == Function) {
        comment = QStringLiteral("   /* now call the stored function */");
        call = QStringLiteral("   retValue := ") + CallOwner() + OracleCallBlockText::Name(m_name);
    } else {
        comment = returns ? QStringLiteral("   /* now call the stored function in the package */")
                          : QStringLiteral("   /* now call the stored procedure in the package */");
        call = (returns ? QStringLiteral("   retValue := ") : QStringLiteral("   ")) + CallOwner() +
               OracleCallBlockText::Name(m_name) + QLatin1Char('.') +
               OracleCallBlockText::Name(m_state.memberName);
    }
    m_block << QString() << comment << call + list + QLatin1Char(';') << QString();
}

void AOracleGenerateStub::AddOutputs() {
    // The lines were gathered whatever the option says; here it decides whether they are written.
    if (m_state.output == 0 || m_outputs.isEmpty()) {
        return;
    }
    m_block << QStringLiteral("   /* output the result") + Plural(m_outputs.size()) + QStringLiteral(" */");
    m_block << m_outputs << QString();
}

void AOracleGenerateStub::AddEnd() {
    // Commit wins when both options are set. The line stands after the call and before EXCEPTION,
    // so an error in the call skips it.
    if (m_state.commit != 0) {
        m_block << QStringLiteral("   COMMIT;");
    } else if (m_state.rollback != 0) {
        m_block << QStringLiteral("   ROLLBACK;");
    }
    // The handler must be the last section before END. It prints the error and does not raise it
    // again, so the block itself ends normally; without the output option the error reaches the
    // client.
    if (m_state.output != 0) {
        m_block << QStringLiteral("EXCEPTION") << QStringLiteral("   WHEN OTHERS THEN")
                << QStringLiteral("      dbms_output.put_line('Error : ' || SQLERRM || ' - ' || SQLCODE);");
    }
    m_block << QStringLiteral("END;");
}
