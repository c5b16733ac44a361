/*
 * Keeps the program's users in the "user" table of the application database and decides who may
 * sign in or change them. Names pass through normalName both when stored and when looked up, and
 * passwords through hash and verify, so the plain text is not written to a row. createManager
 * fills an empty table with user 1; after that, add, setRights and resetPassword ask
 * requireManager first, while changeOwnPassword relies on the current password instead. Refusals
 * are thrown as UserError, except in login, which returns nothing.
 */
#include "startup/Users.h"

#include "schema/Record.h"
#include "types/Text.h"

#include <sodium.h>

namespace vemora::users {

namespace {

const schema::Table& userTable()
{
    return *schema::Catalogue::instance().table("user");
}

// The result is a text that carries its own salt and cost settings, so the same password hashes
// differently each time and can be tested only through verify, not by comparing texts. The minimum
// length counts bytes, not characters.
std::string hash(const std::string& password)
{
    // sodium_init may be called again: it returns 1 when the library is already running, and only
    // a negative value is a failure.
    if (sodium_init() < 0)
        throw UserError("The password library could not start.");
    if (password.size() < 4)
        throw UserError("A password needs at least 4 characters.");
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw UserError("Not enough memory to protect the password.");
    return out;
}

bool verify(const std::string& stored, const std::string& password)
{
    // A row without a hash matches no password, and a library that cannot start also reads as a
    // mismatch rather than an exception.
    if (sodium_init() < 0 || stored.empty())
        return false;
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

User userOf(const schema::Row& r)
{
    User u;
    u.id = r.get("userid").toInt();
    u.name = r.get("username").toText();
    // The values fill Rights by position, so their order has to follow its members; putRights
    // writes the same six columns by name. A new right needs a place in both.
    u.rights = {r.get("dalowedit").toBool(), r.get("dalowdel").toBool(),
                r.get("drestrictpic").toBool(), r.get("dalowauth").toBool(),
                r.get("dalowdis").toBool(), r.get("dlock").toBool()};
    return u;
}

void putRights(schema::Row& r, const Rights& x)
{
    r.set("dalowedit", x.allowEdit);
    r.set("dalowdel", x.allowDelete);
    r.set("drestrictpic", x.restrictPicture);
    r.set("dalowauth", x.allowAuth);
    r.set("dalowdis", x.allowDiscount);
    r.set("dlock", x.lock);
}

void requireManager(Session& s)
{
    if (!s.isManager())
        throw UserError("Only the manager may change users and their rights.");
}

schema::Row requireRow(Session& s, int64_t id)
{
    auto r = schema::readRow(s.app(), userTable(), {id});
    if (!r)
        throw UserError("There is no user " + std::to_string(id) + ".");
    return *r;
}

// " ravi " becomes "RAVI", so blanks around a name and its letter case make no difference at login
// or in the test for a name already taken.
std::string normalName(const std::string& name)
{
    return db::upper(trim(name));
}

}  // namespace

bool any(Session& s)
{
    // In a new data folder the table may not exist yet, so the schema is brought up before
    // counting. createManager gets its table through this call too.
    schema::createOrUpgrade(s.app(), schema::Home::App);
    return s.app().scalar("SELECT count(*) FROM \"user\"").toInt() > 0;
}

std::vector<User> list(Session& s)
{
    auto c = s.app().query("SELECT * FROM \"user\" ORDER BY userid");
    std::vector<User> out;
    for (int i = 0; i < c.rowCount(); ++i)
        out.push_back(userOf(schema::rowOf(c, i, userTable())));
    return out;
}

void createManager(Session& s, const std::string& password)
{
    if (any(s))
        throw UserError("The manager has already been set up.");
    schema::Row r{{"userid", 1}, {"username", "MANAGER"}, {"pwhash", hash(password)}};
    putRights(r, Rights{});
    schema::insertRow(s.app(), userTable(), r);
}

std::optional<User> login(Session& s, const std::string& name, const std::string& password)
{
    auto c = s.app().query("SELECT * FROM \"user\" WHERE username = ?", {normalName(name)});
    // An unknown name and a wrong password both give an empty result, so the caller cannot tell
    // them apart.
    if (c.empty())
        return std::nullopt;
    auto row = schema::rowOf(c, 0, userTable());
    if (!verify(row.get("pwhash").toText(), password))
        return std::nullopt;
    return userOf(row);
}

void applyToSession(Session& s, const User& u)
{
    s.signIn(u);
}

int64_t add(Session& s, const std::string& name, const std::string& password, const Rights& r)
{
    requireManager(s);
    std::string n = normalName(name);
    if (n.empty())
        throw UserError("The user needs a name.");
    // Hashing is slow by design, so it is done before the transaction opens; a password that is
    // too short is also refused before the database is touched.
    std::string h = hash(password);
    db::Transaction tx(s.app());
    if (s.app().scalar("SELECT count(*) FROM \"user\" WHERE username = ?", {n}).toInt() > 0)
        throw UserError("There is already a user named " + n + ".");
    // The name test, the choice of the id and the insert share one transaction, since the id is
    // valid only as long as no other row takes it. Ids 1, 2 and 5 give 6.
    int64_t id = s.app().scalar("SELECT coalesce(max(userid), 0) + 1 FROM \"user\"").toInt();
    schema::Row row{{"userid", id}, {"username", n}, {"pwhash", h}};
    putRights(row, r);
    schema::insertRow(s.app(), userTable(), row);
    tx.commit();
    return id;
}

void setRights(Session& s, int64_t userId, const Rights& r)
{
    requireManager(s);
    // User 1 is refused even to the manager himself, which keeps the rights given by
    // createManager.
    if (userId == 1)
        throw UserError("The manager keeps every right.");
    auto before = requireRow(s, userId);
    auto after = before;
    putRights(after, r);
    schema::updateRow(s.app(), userTable(), before, after);
}

void resetPassword(Session& s, int64_t userId, const std::string& password)
{
    requireManager(s);
    // Unlike setRights, this accepts user 1 as well.
    auto before = requireRow(s, userId);
    auto after = before;
    after.set("pwhash", hash(password));
    schema::updateRow(s.app(), userTable(), before, after);
}

void changeOwnPassword(Session& s, const std::string& current, const std::string& next)
{
    // The row comes from the session's own user id, so no other user can be named, and the current
    // password is tested before the new one is hashed.
    auto before = requireRow(s, s.userId());
    if (!verify(before.get("pwhash").toText(), current))
        throw UserError("The current password is not right.");
    auto after = before;
    after.set("pwhash", hash(next));
    schema::updateRow(s.app(), userTable(), before, after);
}

}  // namespace vemora::users
