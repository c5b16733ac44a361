#include "account/AccountRecord.h"

#include "controls/Declared.h"
#include "party/PartyCopy.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::account {

const char* const kInJointMembers = "SUCH MNO FOUND IN ADDITIONAL MEMBER ! Retry ";
const char* const kVerifiedBy = "Sorry ..! This entry authonticated by:";
const char* const kCantEdit = " you can't edit ";
const char* const kNoEditRight = "Sorry ..! You can't edit ";
const char* const kClosedAccount = "Sorry ..! This account is closed, you can't edit ";
const char* const kEditTitle = "Message...";

controls::Choices memberHeads(Session& s, int64_t leftOut)
{
    const auto& t = controls::declared("acmast");
    auto c = s.year().query(
        fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = 2 AND ({4} IN (2, 3, 4, 5, 6, 1501) "
                    "OR {5} = 2) ORDER BY {1}, {0}",
                    controls::col(t, "accode"), controls::col(t, "account"), controls::tab(t),
                    controls::col(t, "type"), controls::col(t, "mastergrp"),
                    controls::col(t, "supergrp")));
    controls::Choices rows;
    for (int r = 0; r < c.rowCount(); ++r)
        if (c.at(r, 0).toInt() != leftOut || leftOut == 0)
            rows.push_back({trim(c.at(r, 1).toText()), Value(c.at(r, 0).toInt()), {}});
    return rows;
}

std::string userName(Session& s, int64_t userid)
{
    if (userid == 0)
        return {};
    return trim(
        s.app().scalar("SELECT username FROM \"user\" WHERE userid = ?", {userid}).toText());
}

std::string verifierRefusal(Session& s, int64_t vuserid)
{
    if (vuserid == 0 || vuserid == s.userId())
        return {};
    return kVerifiedBy + userName(s, vuserid) + kCantEdit;
}

AccountRecord::AccountRecord(forms::Workspace& ws, party::Master master)
    : m_ws(ws), m_master(master)
{
}

int64_t AccountRecord::memberKind(int64_t memhead)
{
    if (memhead == 0)
        return 0;
    return session().year().scalar("SELECT mastergrp FROM acmast WHERE accode = ?", {memhead})
        .toInt();
}

void AccountRecord::clearMemberLink()
{
    if (!hasRow())
        return;
    eacmast().set("memhead", 0);
    eacmast().set("mno", 0);
}

bool AccountRecord::clearsLink(int64_t memhead, const std::string& typed)
{
    return memberKind(memhead) == kNonMembers && trim(typed).empty();
}

AccountRecord::MemberCopied AccountRecord::memberNumberTaken()
{
    MemberCopied c;
    if (!hasRow())
        return c;
    int64_t mno = eacmast().get("mno").toInt();
    if (mno != 0 && m_ws.has("vaddmember")) {
        auto& joint = m_ws.buffer("vaddmember");
        for (int r = 0; r < joint.rowCount() && !c.inJointMembers; ++r)
            c.inJointMembers = joint.get(r, "mno").toInt() == mno;
        if (c.inJointMembers)
            session().note(kInJointMembers);
    }
    c.block = party::copyFromMember(m_ws);
    if (m_ws.has("vnominee") && party::memberNomineesWanted(session(), m_master, mno, c.block))
        c.nominees = party::copyMemberNominees(m_ws, mno);
    return c;
}

bool AccountRecord::memberOpenable()
{
    int64_t mno = hasRow() ? eacmast().get("mno").toInt() : 0;
    if (mno <= 0)
        return false;
    return session().year().scalar("SELECT supergrp FROM acmast WHERE accode = ?", {mno})
               .toInt()
           == party::kMembers;
}

std::string AccountRecord::editRefusal()
{
    if (!hasRow())
        return {};
    auto& e = eacmast();
    Session& s = session();
    if (std::string verified = verifierRefusal(s, e.get("vuserid").toInt()); !verified.empty())
        return verified;
    if (!s.mayEdit())
        return kNoEditRight;
    if (e.get("cllp").toInt() != 0)
        return kClosedAccount;
    return {};
}

void AccountRecord::alignMemberHead()
{
    if (!hasRow())
        return;
    int64_t mno = eacmast().get("mno").toInt();
    if (mno <= 0)
        return;
    auto own = session().year().query("SELECT groupcode FROM acmast WHERE accode = ?", {mno});
    if (!own.empty() && own.at(0, 0).toInt() != eacmast().get("memhead").toInt())
        eacmast().set("memhead", own.at(0, 0).toInt());
}

void AccountRecord::settleMemberLink()
{
    if (!hasRow())
        return;
    auto& e = eacmast();
    if (e.get("mno").toInt() < 1 || e.get("memhead").toInt() < 1) {
        e.set("mno", 0);
        e.set("memhead", 0);
    }
}

void AccountRecord::takeHead()
{
    if (!hasRow())
        return;
    auto& e = eacmast();
    e.set("mastergrp", m_head.mastergrp);
    e.set("supergrp", m_head.supergrp);
    e.set("balsheet", m_head.balsheet);
    e.set("groupcode", m_head.accode);
    e.set("aclevel", m_head.aclevel + 1);
    e.set("type", 3);
    e.set("noid", m_head.noid);
}

void AccountRecord::completeAccountRow(int64_t source)
{
    if (!hasRow())
        return;
    takeHead();
    auto& e = eacmast();
    e.set("entrydt", session().today());
    e.set("source", source);
    if (e.get("location").toInt() == 0)
        e.set("location", kHeadOffice);
}

std::string AccountRecord::linesRefusal(const std::string& what, int64_t ownLp)
{
    if (!hasRow())
        return {};
    int64_t code = eacmast().get("accode").toInt();
    int64_t lines = session()
                        .year()
                        .scalar("SELECT count(*) FROM voucher WHERE (acno = ? OR accode = ?) "
                                "AND lp <> ?",
                                {code, code, ownLp})
                        .toInt();
    if (lines == 0)
        return {};
    return "This " + what + " account has " + std::to_string(lines)
           + (lines == 1 ? " voucher line" : " voucher lines") + " and cannot be deleted.";
}

photos::PictureParty AccountRecord::pictureParty(const std::string& memberHeadName,
                                                 const std::string& memberNumber,
                                                 const std::string& accountNumber)
{
    photos::PictureParty p;
    if (!hasRow())
        return p;
    int64_t accode = eacmast().get("accode").toInt();
    int64_t mno = eacmast().get("mno").toInt();
    p.sheetAccount = accode;
    if (mno > 0) {
        p.code = mno;
        p.webcamName = photos::webcamName(memberHeadName, memberNumber);
    } else {
        p.code = accode;
        p.webcamName = photos::webcamName(m_head.name, accountNumber);
    }
    return p;
}

}  // namespace vemora::account
