/*
 * Fills the hooks of a member screen with the program's actions: linked addresses, photographs,
 * ledger, find, print and pictures. The actions work on the row current when they are called, so
 * nothing has to be wired again when the clerk moves on.
 */
#include "member/MemberWiring.h"

#include "actions/MemberActions.h"
#include "photos/Capture.h"
#include "photos/PictureButtons.h"

namespace vemora::member {

namespace {

int64_t currentAccount(Sharemast& m)
{
    // 0 stands for no current member.
    return m.bar().master().empty() ? 0 : m.bar().master().get("accode").toInt();
}

int64_t currentHead(Sharemast& m)
{
    // The row's own head comes first; the head list answers only when there is no row or its
    // groupcode is still 0.
    if (!m.bar().master().empty() && m.bar().master().get("groupcode").toInt() != 0)
        return m.bar().master().get("groupcode").toInt();
    return m.cboHead->value().toInt();
}

}  // namespace

void wireMemberActions(Sharemast& m, const ui::ScreenRegistry& screens)
{
    m.addressupdate = [&m] { actions::addressupdate(m.workspace()); };
    m.writeLinked = [&m](db::Connection& c) { actions::writeAddressUpdate(m.workspace(), c); };
    m.photo = [&m](int64_t accode) { actions::photoSheet(m.session(), accode); };
    // The registry is captured by reference and used when the ledger is opened, so it must outlive
    // the screen.
    m.ledger = [&m, &screens](int64_t head, int64_t accode) {
        actions::openLedger(m.session(), screens, &m, head, accode, m.bar().addmode());
    };
    screens.offer(m.cmdLedger, "subledger", "The sub-account ledger");
    m.btns->finder = [&m] { return Value(actions::findMember(m.session(), currentHead(m), &m)); };
    m.btns->printer = [&m] {
        int64_t head = currentHead(m);
        // Looked up at each print, for the head of the row then shown.
        int64_t mastergrp =
            m.session().year().scalar("SELECT mastergrp FROM acmast WHERE accode = ?", {head})
                .toInt();
        actions::printMemberSheet(m.session(), currentAccount(m), mastergrp);
    };

    auto* pictures = new photos::PictureButtons(m.session(), photos::Master::Member, &m);
    m.actionRow->addWidget(pictures);
    pictures->party = [&m] {
        photos::PictureParty p;
        p.code = currentAccount(m);
        p.sheetAccount = p.code;
        // the letter of the head the screen was opened with ("A" without one)
        p.webcamName = photos::webcamName(m.acname(), m.txtaccount->text().toStdString());
        return p;
    };
    m.refreshed = [&m, pictures] {
        // The buttons are in browsing state only with a member on screen and no edit under way.
        pictures->setBrowsing(!m.bar().editmode() && !m.bar().master().empty());
    };
    // The screen's constructor did its own refresh before this hook was set, so it is run once
    // here to give the buttons their first state.
    m.refreshed();
}

}  // namespace vemora::member
