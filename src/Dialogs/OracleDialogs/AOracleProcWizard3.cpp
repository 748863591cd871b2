#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"

#include "DBUtilities/ExecutionWizardState.h"
#include "DBUtilities/OracleArgumentQueries.h"
#include "DBUtilities/OracleCallBlockText.h"
#include "Dialogs/OracleDialogs/AFuncWizardComboBox.h"
#include "Dialogs/OracleDialogs/OracleWindowRead.h"
#include "Dialogs/OracleDialogs/WizardReadNote.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/gui/ControlName.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <array>

namespace {

constexpr int VariableTitle = 452;
constexpr int TypeTitle = 453;
constexpr int ValueTitle = 454;
// "The value typed for %s is not a valid %s value."
constexpr int ValueDoesNotFit = 9253;

constexpr int Columns = 4;
constexpr int ValueColumn = 2;
constexpr std::array<int, Columns> Widths{125, 100, 60, 200};

} // namespace

AOracleProcWizard3::AOracleProcWizard3(ExecutionWizardState& state, AConnection* connection,
                                       const QString& owner, const QString& name, QWidget* parent)
    : WizardPage(parent), m_state(state), m_connection(connection), m_owner(owner), m_name(name),
      m_box(new AFuncWizardComboBox), m_list(new QTreeView), m_note(new WizardReadNote(this)) {
    m_state.values.clear();
    m_box->setObjectName(ControlName::Of(VariableId));
    m_box->FormatComboBox(Columns, 0, 2);
    m_box->SetColumnWidth({Widths[0], Widths[1], Widths[2], Widths[3]});
    m_box->SetColumnAlignStyle({0, 0, 0, 0});
    m_box->SetColumnTitle(
        {Strings::load(VariableTitle), Strings::load(TypeTitle), Strings::load(ValueTitle), QString()});
    m_box->SetSorted(true);
    // A value typed for one argument is never completed from another's.
    m_box->setCompleter(nullptr);
    // The list stays in view under the edit field, as the box's own list would when dropped.
    m_list->setModel(m_box->model());
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setColumnHidden(Columns, true);
    for (int column = 0; column < Columns; ++column) {
        m_list->setColumnWidth(column, Widths[static_cast<std::size_t>(column)]);
    }
    // The values are typed after the list opens: their column takes the room the names and types
    // leave, and the box's fourth column, which holds nothing, is not shown.
    m_list->setColumnHidden(ValueColumn + 1, true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
    auto* group = new QGroupBox;
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_box);
    groupLayout->addWidget(m_list, 1);
    groupLayout->addWidget(m_note);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);

    connect(m_box, &QComboBox::currentIndexChanged, this, &AOracleProcWizard3::OnSelchangeVariable);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != m_box->currentIndex()) {
                    m_box->setCurrentIndex(current.row());
                }
            });
    connect(m_box->lineEdit(), &QLineEdit::textEdited, this, &AOracleProcWizard3::OnEditchangeVariable);
}

bool AOracleProcWizard3::checkArgument(const QueryRows& read, int packageFlag) {
    m_state.packageFlag = packageFlag;
    return read.executed && !read.rows.isEmpty();
}

const QStringList& AOracleProcWizard3::GetInitArray() const {
    return m_state.values;
}

void AOracleProcWizard3::OnInitDialog() {
    if (HandOverState* handOver = HandOverState::Application(); handOver != nullptr) {
        handOver->SetElementOfView(nullptr, 0);
    }
    InitializeArguments();
}

void AOracleProcWizard3::InitializeArguments() {
    m_box->ResetContent();
    m_state.values.clear();
    m_arguments.clear();
    m_types.clear();
    m_selected = -1;
    const OracleArgumentQueries::Unit unit =
        m_state.packageFlag != 0
            ? OracleArgumentQueries::Unit{m_owner, m_state.memberName, m_name, m_state.memberOverload}
            : OracleArgumentQueries::Unit{m_owner, m_name, {}, {}};
    // The arguments come from the connection's worker; only the answer to the last read fills
    // the page (another member chosen meanwhile reads again).
    m_box->setEnabled(false);
    m_list->setEnabled(false);
    SetWaits(true);
    const int read = ++m_read;
    const QString what = m_owner + QLatin1Char('.') + m_name;
    m_note->Start(what);
    OracleWindowRead::Rows(m_connection, this, this, what, OracleArgumentQueries::ValueArguments(unit), 2,
                           [this, read](const QueryRows& rows) {
                               if (read == m_read) {
                                   ShowArguments(rows);
                               }
                           });
}

void AOracleProcWizard3::ShowArguments(const QueryRows& rows) {
    SetWaits(false);
    m_note->End(rows.executed ? QString() : rows.error);
    if (!rows.executed && !rows.error.isEmpty()) {
        MessageBox::showMessage(rows.error);
    }
    m_box->setEnabled(!rows.rows.isEmpty());
    m_list->setEnabled(true);
    for (const QStringList& row : rows.rows) {
        m_state.values << QString();
        m_arguments << row[0];
        m_types << row[1];
        m_box->AddRow({row[0], row[1], QString(), QString()});
    }
    m_box->setCurrentIndex(rows.rows.isEmpty() ? -1 : 0);
    OnSelchangeVariable(m_box->currentIndex());
}

bool AOracleProcWizard3::UpdateData() {
    for (qsizetype i = 0; i < m_arguments.size(); ++i) {
        if (!OracleCallBlockText::Accepts(m_types[i], m_state.values.value(i))) {
            MessageBox::showMessage(
                Strings::fill(Strings::load(ValueDoesNotFit), {m_arguments[i], m_types[i]}));
            for (int row = 0; row < m_box->count(); ++row) {
                if (ArgumentOf(row) == i) {
                    m_box->setCurrentIndex(row);
                }
            }
            return false;
        }
    }
    return true;
}

void AOracleProcWizard3::OnSelchangeVariable(int row) {
    m_selected = row;
    if (row >= 0 && m_list->currentIndex().row() != row) {
        m_list->setCurrentIndex(m_box->model()->index(row, 0));
    }
}

int AOracleProcWizard3::ArgumentOf(int row) const {
    return static_cast<int>(m_arguments.indexOf(m_box->ColumnText(row, 0)));
}

void AOracleProcWizard3::OnEditchangeVariable(const QString& text) {
    const int argument = m_selected >= 0 ? ArgumentOf(m_selected) : -1;
    if (argument < 0) {
        return;
    }
    QLineEdit* edit = m_box->lineEdit();
    const int cursor = edit->cursorPosition();
    m_box->UpdateRowColumnThree(m_selected, text);
    m_state.values[argument] = text;
    // The box shows the row's new value again; the caret stays where the user types.
    if (edit->text() != text) {
        edit->setText(text);
    }
    edit->setCursorPosition(cursor);
}
