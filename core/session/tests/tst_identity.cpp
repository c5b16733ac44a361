// The logged-in user and his rights: nobody and no right before a login; the login alone sets
// them, and the globals that name them only read them.
#include "session/Session.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vemora;

TEST(Identity, BeforeALoginThereIsNoUserAndNoRight)
{
    ScriptedPrompter p;
    // The folder need not exist, since a session opens no database until one is asked for.
    Session s(p, "/nonexistent");
    EXPECT_FALSE(s.signedIn());
    EXPECT_EQ(s.userId(), 0);
    EXPECT_FALSE(s.isManager());
    EXPECT_FALSE(s.mayEdit());
    EXPECT_FALSE(s.mayDelete());
    EXPECT_TRUE(s.restrictPicture());
    EXPECT_EQ(s.integer("duserid"), 0);
    EXPECT_EQ(s.text("dusername"), "");
    for (const char* right : {"dalowedit", "dalowdel", "dalowauth", "dalowdis", "dlock"})
        EXPECT_EQ(s.integer(right), 0) << right;
    // The one identity flag that is 1 without a user, because it takes something away instead of
    // granting it.
    EXPECT_EQ(s.integer("drestrictpic"), 1);
}

TEST(Identity, TheLoginSetsTheUserAndTheGlobalsOnlyReadHim)
{
    ScriptedPrompter p;
    Session s(p, "/nonexistent");
    // Rights not named here keep the defaults of the struct, which is why mayEdit() is true below
    // although only two rights are given.
    s.signIn({5, "RAVI", {.allowDelete = false, .restrictPicture = true}});
    EXPECT_EQ(s.userId(), 5);
    EXPECT_EQ(s.userName(), "RAVI");
    EXPECT_TRUE(s.mayEdit());
    EXPECT_FALSE(s.mayDelete());
    EXPECT_TRUE(s.restrictPicture());
    EXPECT_EQ(s.integer("DUSERID"), 5);
    EXPECT_EQ(s.integer("dalowdel"), 0);
    EXPECT_TRUE(s.hasGlobal("dlock"));
    for (const char* name : {"duserid", "DUSERNAME", "dalowedit", "dalowdel", "drestrictpic",
                             "dalowauth", "dalowdis", "dlock"}) {
        EXPECT_TRUE(Session::isIdentityName(name)) << name;
        EXPECT_THROW(s.setGlobal(name, Value(1)), std::logic_error) << name;
    }
    // The refused writes above must not have changed the user on their way to throwing.
    EXPECT_EQ(s.userId(), 5);
    EXPECT_FALSE(s.mayDelete());
    // Names are compared whole, so the beginning of an identity name is still free for ordinary
    // use.
    EXPECT_FALSE(Session::isIdentityName("duser"));
    s.setGlobal("dcust", "BANK");  // other globals stay the settings'
    EXPECT_EQ(s.text("dcust"), "BANK");
}
