/*
 * Walks one session through the life of its user accounts: the manager is created, a clerk is
 * added with narrower rights, and each signs in with login. A login only returns the user;
 * applyToSession makes that user the session's current one, and the later permission checks go by
 * it, so the order of the calls matters.
 */
#include "startup/Users.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;

TEST(Users, ManagerFirstThenUsersWithRights)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    EXPECT_FALSE(users::any(s));
    users::createManager(s, "secret1");
    EXPECT_THROW(users::createManager(s, "again"), UserError);
    EXPECT_FALSE(users::login(s, "MANAGER", "wrong"));
    // The lower-case name with a trailing space still finds MANAGER.
    auto m = users::login(s, "manager ", "secret1");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, 1);
    // no password is ever stored as typed
    auto stored = s.app().scalar("SELECT pwhash FROM \"user\" WHERE userid = 1").toText();
    EXPECT_EQ(stored.find("secret1"), std::string::npos);
    users::applyToSession(s, *m);

    Rights clerk;
    clerk.allowDelete = false;
    clerk.restrictPicture = true;
    int64_t id = users::add(s, "ravi", "clerk-pw", clerk);
    EXPECT_EQ(id, 2);
    // RAVI clashes with the ravi just added, as case does not tell names apart.
    EXPECT_THROW(users::add(s, "RAVI", "other", clerk), UserError);

    auto ravi = users::login(s, "RAVI", "clerk-pw");
    ASSERT_TRUE(ravi);
    users::applyToSession(s, *ravi);
    EXPECT_EQ(s.userName(), "RAVI");
    EXPECT_TRUE(s.mayEdit());
    EXPECT_FALSE(s.mayDelete());
    EXPECT_TRUE(s.restrictPicture());
    // a clerk changes his own password but nobody else's, nor rights
    EXPECT_THROW(users::resetPassword(s, 1, "taken"), UserError);
    EXPECT_THROW(users::setRights(s, 2, Rights{}), UserError);
    EXPECT_THROW(users::changeOwnPassword(s, "bad", "new-pw"), UserError);
    users::changeOwnPassword(s, "clerk-pw", "new-pw");
    EXPECT_TRUE(users::login(s, "RAVI", "new-pw"));

    // The manager has to be applied again, since the session still acts as the clerk.
    users::applyToSession(s, *m);
    users::resetPassword(s, 2, "reset-pw");
    EXPECT_TRUE(users::login(s, "RAVI", "reset-pw"));
    users::setRights(s, 2, Rights{});
    EXPECT_TRUE(users::login(s, "RAVI", "reset-pw")->rights.allowDelete);
}
