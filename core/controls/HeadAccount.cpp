/*
 * Ties a head box and an account box to one buffer, so that a head chosen by the clerk clears the
 * account and becomes its search prefix. A head that changes because the record moved raises no
 * valueChanged, so the caller must run sync after such a move.
 */
#include "controls/HeadAccount.h"

#include "controls/RowSources.h"

namespace vemora::controls {

const char* const kNoAccountUnderHead = "There is no such account under this head.";

HeadAccount::HeadAccount(Session& s, forms::EditBuffer* buffer, const std::string& headField,
                         const std::string& accountField, QWidget* parent, RowSource heads)
    : head(new TsifCombo(s, parent)), account(new SubNo(s, parent))
{
    head->setObjectName(QString::fromStdString(headField));
    account->setObjectName(QString::fromStdString(accountField));
    head->rowsource = heads ? std::move(heads) : [](Session& ses) { return acmastHeads(ses); };
    head->Init();
    head->bind(buffer, headField);
    account->bind(buffer, accountField);
    head->linkedchild = account;
    SubNo* acc = account;
    // The lambda holds the account pointer and not this, so the boxes keep working after the
    // struct itself is gone.
    QObject::connect(head, &CodeCombo::valueChanged, account,
                     [acc](const Value& v) { acc->searchprefix = v.toInt(); });
    // Returns 0 for no account, and stays silent for an empty text or when downclk is set. The
    // session is held by reference and must outlive the account box.
    account->onNotFound = [&s](int64_t, const std::string& typed, bool downclk) -> int64_t {
        if (!downclk && !typed.empty())
            s.msgbox(kNoAccountUnderHead, mb::IconExclamation);
        return 0;
    };
}

void HeadAccount::sync() { account->searchprefix = head->value().toInt(); }

}  // namespace vemora::controls
