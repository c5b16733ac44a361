/*
 * Edits one acmast row at a time beside a tree of the chart, with the toolbar driving moves, adds
 * and saves. The tree and the toolbar follow each other: choosing an item seeks its row, and
 * navrefreshed() marks the item of the row shown. On a save addorsave() checks the row in the
 * eacmast buffer, and updateit() passes a changed classification down through the separate
 * esubtree buffer. The Kannada name lives in a third buffer, ekacmast, and is copied into the head
 * as accountk.
 */
#include "ui/HeadScreen.h"

#include "library/Tree.h"
#include "ui/HeadFind.h"
#include "ui/HeadRows.h"
#include "ui/KannadaComponent.h"
#include "widgets/Columns.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace vemora::ui {

const char* const kHeadNameMissing = "Please enter the name of the group or head.";
const char* const kHeadParentMissing = "Please enter the group it belongs to (an existing group).";
const char* const kHeadInUse =
    "This head has accounts or posted lines under it and cannot be deleted.";

namespace {

// Each field is paired by position with its caption in the next array, so the two must be changed
// together. The field name also becomes the object name and the key for box().
constexpr const char* kTextFields[] = {"account", "groupcode", "mastergrp", "supergrp", "noid"};
constexpr const char* kTextCaptions[] = {"&Name", "&Group", "&Master group", "S&upergroup",
                                         "Number &series"};
constexpr const char* kFlags[] = {"hassubac", "linksub", "balsheet", "drcr", "f2auto4dr",
                                  "f2auto4cr"};
constexpr const char* kFlagCaptions[] = {"Has sub-\\<accounts", "\\<Linked sub-accounts",
                                         "\\<Balance-sheet head", "\\<Debit/credit side",
                                         "Auto-fill debit", "Auto-fill credit"};

// The codes the toolbar moves through, in code order. The types are the same ones the tree lists,
// so a row reached by moving also has an item there.
std::vector<Value> headKeys(db::Connection& c)
{
    std::vector<Value> keys;
    auto rows = c.query("SELECT accode FROM acmast WHERE type IN (1, 2, 4) ORDER BY accode");
    for (auto& r : rows.rows())
        keys.push_back(r[0]);
    return keys;
}

}  // namespace

HeadScreen::HeadScreen(Session& s, QWidget* parent) : OurForm(s, parent)
{
    setWindowTitle("GROUPS AND HEADS");
    workspace().open("eacmast", "acmast");
    // A second buffer over the same table, so the rows below a group can be loaded and changed
    // without disturbing the row being edited.
    workspace().open("esubtree", "acmast");
    workspace().open("ekacmast", "kacmast");  // the Roman-letter and Kannada name
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderLabels({"Group / Head", "Code"});
    body->addWidget(m_tree, 1);

    auto* form = new QFormLayout;
    m_type = new controls::CodeCombo(s, this);
    m_type->setObjectName("type");
    m_type->rowsource = [](Session&) {
        // The stored numbers are the ones used elsewhere in this screen: 1 and 4 may have heads
        // below them, and 2 is the default for a new row.
        return controls::Choices{{"Group", Value(1), {}},
                                 {"Head", Value(2), {}},
                                 {"Master group", Value(4), {}}};
    };
    m_type->llimittolist = true;
    m_type->allowblank = false;
    m_type->Init();
    m_type->bind(&head(), "type");
    addBound(m_type);
    form->addRow("&Type", m_type);
    for (size_t i = 0; i < std::size(kTextFields); ++i) {
        auto* b = new widgets::TextBox(this);
        b->setObjectName(kTextFields[i]);
        form->addRow(kTextCaptions[i], b);
        b->bind(&head(), kTextFields[i]);
        addBound(b);
        m_boxes.push_back(b);
    }
    m_kannada = new controls::KannadaPair(
        s, [](const std::string& roman) { return KannadaComponent::instance().getbashe(roman); },
        this);
    m_kannada->bind(&workspace().buffer("ekacmast"), "name", "kname");
    addBound(m_kannada->modienglish);
    addBound(m_kannada->trnskannada);
    form->addRow("&Kannada name", m_kannada);
    for (size_t i = 0; i < std::size(kFlags); ++i) {
        auto* c = new widgets::CheckBox(kFlagCaptions[i], this);
        c->setObjectName(kFlags[i]);
        form->addRow(c);
        c->bind(&head(), kFlags[i]);
        addBound(c);
    }
    body->addLayout(form, 1);
    layout->addLayout(body);

    forms::ToolbarConfig config;
    config.masterAlias = "eacmast";
    config.keyField = "accode";
    config.masterKeys = headKeys;
    config.children = {{"ekacmast", false, "", ""}};
    m_btns = new widgets::TxtBtns(*this, config, this);
    m_btns->setfocusnumberorname = "account";
    m_btns->finder = [this] { return Value(headfind(session(), this)); };
    m_btns->printer = [this] { printHeads(session()); };
    layout->addWidget(m_btns);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // During an edit the tree may be clicked without the toolbar leaving the row being
        // changed. The code is read back from the text of column 1.
        if (item && !m_btns->bar().editmode())
            m_btns->bar().seek(Value(item->data(1, Qt::DisplayRole).toLongLong()));
        m_btns->Refresh();
    });
    m_btns->Init();
    // The tree is filled before the move to the first row, so that navrefreshed() has an item to
    // mark.
    reloadTree();
    m_btns->bar().navigate(forms::Direction::First);
    m_btns->Refresh();
    resize(900, 600);
}

forms::EditBuffer& HeadScreen::head()
{
    return workspace().buffer("eacmast");
}

widgets::TextBox* HeadScreen::box(const std::string& field) const
{
    for (auto* b : m_boxes)
        if (b->field() == field)
            return b;
    return nullptr;
}

void HeadScreen::reloadTree()
{
    // Clearing and filling would otherwise report changes of the current item and make the toolbar
    // seek.
    QSignalBlocker block(m_tree);
    m_tree->clear();
    auto rows = session().year().query(
        "SELECT accode, groupcode, account FROM acmast WHERE type IN (1, 2, 4) ORDER BY account");
    // Two passes are needed because the rows come sorted by name: a group may come after its own
    // members, so all items must exist before they are linked.
    std::map<int64_t, QTreeWidgetItem*> items;
    for (auto& r : rows.rows()) {
        auto* item = new QTreeWidgetItem({QString::fromStdString(r[2].toText()),
                                          QString::number(r[0].toInt())});
        items[r[0].toInt()] = item;
    }
    for (auto& r : rows.rows()) {
        auto parent = items.find(r[1].toInt());
        // A row that is its own group, or whose group is not listed, goes to the top level; an
        // item cannot be its own child.
        if (parent != items.end() && parent->first != r[0].toInt())
            parent->second->addChild(items[r[0].toInt()]);
        else
            m_tree->addTopLevelItem(items[r[0].toInt()]);
    }
    m_tree->expandToDepth(1);
    widgets::fitColumns(m_tree);
}

void HeadScreen::navrefreshed()
{
    // the tree follows the row shown (after a find or a move)
    if (head().empty())
        return;
    QString code = QString::number(head().get("accode").toInt());
    // Without the block, marking the item would run the handler that seeks the row, though the
    // toolbar is already on it.
    QSignalBlocker block(m_tree);
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->text(1) == code) {
            m_tree->setCurrentItem(*it);
            m_tree->scrollToItem(*it);
        }
}

// Acts at two moments. After an add has begun it fills in the defaults, and before a save it
// gathers the controls and checks them. A refusal shows a message, moves the focus to the field
// and clears mdodefaultok.
void HeadScreen::addorsave(const std::string& phase)
{
    auto& bar = m_btns->bar();
    if (phase == "ADDORSAVEAFTER" && bar.addmode()) {
        // A new head under the group chosen in the tree.
        auto* item = m_tree->currentItem();
        head().set("type", 2);
        // With nothing chosen in the tree the new head goes under 1, the top of the chart. If the
        // item chosen is itself a plain head, the group check refuses it at save time.
        head().set("groupcode", item ? item->text(1).toLongLong() : 1);
        m_btns->Refresh();
        return;
    }
    if (phase != "ADDORSAVEBEFORE" || !bar.editmode())
        return;
    // The checks below read the buffer, so text still sitting only in the controls must be written
    // there first.
    for (auto* b : m_boxes)
        b->writeToBuffer();
    m_type->writeToBuffer();
    auto& twin = workspace().buffer("ekacmast");
    head().set("accountk", twin.empty() ? Value(Bytes{}) : twin.get("kname"));
    // A name made of blanks alone counts as missing.
    if (head().get("account").toText().find_first_not_of(' ') == std::string::npos) {
        session().msgbox(kHeadNameMissing, mb::IconExclamation);
        focusField("account");
        bar.mdodefaultok = false;
        return;
    }
    int64_t parent = head().get("groupcode").toInt();
    bool root = parent == 0 && head().get("accode").toInt() == 1;  // "ACCOUNTS" has no group
    // Group 1 is accepted without a query. Otherwise the group must exist with type 1 or 4 and be
    // another row: head 40 with group 40 counts 0 and is refused.
    bool parentIsGroup =
        parent == 1 || root
        || session().year().scalar("SELECT count(*) FROM acmast WHERE accode = ? AND type IN "
                                   "(1, 4) AND accode <> ?",
                                   {parent, head().get("accode").toInt()}).toInt() > 0;
    if (!parentIsGroup) {
        session().msgbox(kHeadParentMissing, mb::IconExclamation);
        focusField("groupcode");
        bar.mdodefaultok = false;
    }
}

// Compares the row with its values as read, so it has to run before the buffer takes the saved row
// as its new original. The subtree is written through the connection passed in, the one used for
// this save.
void HeadScreen::updateit(db::Connection& conn)
{
    // A group whose classification changed passes it on to everything below it.
    const auto& now = head().row(0);
    const auto& read = head().original(0);
    bool changed = !(now.get("mastergrp") == read.get("mastergrp"))
        || !(now.get("supergrp") == read.get("supergrp"));
    // A new head has nothing below it yet, so there is nothing to pass on.
    if (!changed || head().isNew(0))
        return;
    auto& subtree = workspace().buffer("esubtree");
    if (chainSubtree(session(), subtree, now.get("accode").toInt(), now.get("mastergrp"),
                     now.get("supergrp"))
        > 0) {
        subtree.save(conn);
        // Follows the save, so the buffer treats the written rows as unchanged and does not hold
        // them as pending edits.
        subtree.acceptSaved();
    }
}

// Shows the reason itself before returning false, so the caller has no message to give.
bool HeadScreen::mayDelete()
{
    if (headInUse(session(), head().get("accode").toInt())) {
        session().msgbox(kHeadInUse, mb::IconExclamation);
        return false;
    }
    return true;
}

}  // namespace vemora::ui
