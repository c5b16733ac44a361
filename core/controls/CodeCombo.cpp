/*
 * Keeps a combo box, its rows of names and codes, and a bound field in step. Init loads the rows,
 * setValue shows a value from outside, and commit checks what was typed or picked and writes it to
 * the buffer. m_shown is the box's value and is set only in show; the edit text may run ahead of
 * it until a commit. Rows need to be loaded before a default can apply, since it is looked up in
 * them.
 */
#include "controls/CodeCombo.h"

#include "controls/FormState.h"
#include "types/Text.h"

#include <QCompleter>
#include <QLineEdit>

namespace vemora::controls {

const char* const kChooseFromList = "Choose one of the listed items.";
const char* const kChooseAnItem = "An item must be chosen.";

CodeCombo::CodeCombo(Session& s, QWidget* parent) : QComboBox(parent), m_s(s)
{
    QComboBox::setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The completer belongs to the line edit, so these calls must come after the box is made
    // editable.
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // activated comes only from the user's own picks, so setting the index in code does not start
    // a commit.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] { commit(); });
}

void CodeCombo::Init()
{
    m_rows = rowsource ? rowsource(m_s) : Choices{};
    QSignalBlocker block(this);
    clear();
    for (const auto& r : m_rows)
        addItem(QString::fromStdString(r.display));
    show(m_shown);
}

bool CodeCombo::boundToText() const
{
    const schema::Field* f = buffer() ? buffer()->table().field(field()) : nullptr;
    return f && f->type == schema::Type::C;
}

bool CodeCombo::isEmptyCode(const Value& v) const
{
    // A text "0" is not empty, but a number 0 is.
    return v.isNull() || v.toText().empty() || (v.kind() != Value::Kind::Text && v.toInt() == 0);
}

Value CodeCombo::value() const
{
    if (boundToText())
        return m_shown.isNull() ? Value(std::string()) : m_shown;
    return m_shown.isNull() ? Value(0) : m_shown;
}

void CodeCombo::show(const Value& v)
{
    QSignalBlocker block(this);
    m_shown = v;
    // With a text field the name is itself the value, so an unlisted name still appears as typed
    // text; an unlisted code leaves the box blank.
    std::optional<size_t> at = boundToText() ? findName(m_rows, v.toText()) : findCode(m_rows, v);
    setCurrentIndex(at ? int(*at) : -1);
    if (!at)
        setEditText(boundToText() ? QString::fromStdString(v.toText()) : QString());
}

void CodeCombo::setValue(const Value& v)
{
    Value taken = v;
    // -1 needs its own test because isEmptyCode takes it for a real code. With value 0 and default
    // 5, the box takes 5 if a row has that code and otherwise stays at 0.
    if (isEmptyCode(v) && !isEmptyCode(defaultitem) && defaultitem.toInt() != -1) {
        std::optional<size_t> at = findCode(m_rows, defaultitem);
        if (at)
            taken = boundToText() ? Value(m_rows[*at].display) : m_rows[*at].code;
    }
    show(taken);
    // the default is the field's value too, once the screen edits the row
    if (!(taken == v) && !isEmptyCode(taken) && mayAct(this))
        writeToBuffer();
}

void CodeCombo::setEditable(bool e)
{
    setEnabled(e);
}

std::optional<Value> CodeCombo::acceptNew(const std::string&)
{
    return std::nullopt;
}

bool CodeCombo::refuse(const char* message)
{
    m_s.msgbox(message);
    show(ovalue);
    return false;
}

bool CodeCombo::commit()
{
    // Qt has already changed the text by now, so the old value is shown again to undo a pick made
    // while browsing.
    if (!mayAct(this)) {
        show(m_shown);
        return false;
    }
    std::string typed = trim(currentText().toStdString());
    Value chosen;
    if (typed.empty()) {
        if (!allowblank)
            return refuse(kChooseAnItem);
        chosen = boundToText() ? Value(std::string()) : Value(0);
    } else if (auto at = findName(m_rows, typed)) {
        // The value comes from the row, not from the typing: "cash" is stored as the listed
        // "Cash".
        chosen = boundToText() ? Value(m_rows[*at].display) : m_rows[*at].code;
    } else {
        std::optional<Value> added = llimittolist ? std::nullopt : acceptNew(typed);
        if (!added)
            return refuse(kChooseFromList);
        // The rows are loaded again so that show can find the new item; without this its code
        // would have no row and the box would go blank.
        Init();
        chosen = *added;
    }
    show(chosen);
    writeToBuffer();
    // Picking the entry value again raises no signal. The changed hook runs first, so listeners
    // find its work done, such as a cleared sub-account.
    if (!(value() == ovalue)) {
        changed();
        emit valueChanged(value());
    }
    return true;
}

void CodeCombo::takeTyped()
{
    if (mayAct(this) && currentText() != shownText())
        commit();
    else
        writeToBuffer();
}

void CodeCombo::focusInEvent(QFocusEvent* e)
{
    takeOvalue();
    QComboBox::focusInEvent(e);
}

void CodeCombo::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (mayAct(this) && currentText() != shownText())
        commit();
}

// The text m_shown should give, compared with the edit text to detect uncommitted typing. An
// unlisted code 7 gives an empty text equal to the blank box, so merely leaving the box does not
// turn 7 into 0.
QString CodeCombo::shownText() const
{
    if (boundToText())
        return QString::fromStdString(m_shown.toText());
    auto at = findCode(m_rows, m_shown);
    return at ? QString::fromStdString(m_rows[*at].display) : QString();
}

}  // namespace vemora::controls
