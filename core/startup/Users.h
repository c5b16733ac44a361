// Users of the program and their rights. Passwords are kept only as libsodium hashes; the
// manager (user 1) is created with a password chosen at the first run of a data folder.
#pragma once

#include "session/Session.h"
#include "session/User.h"

#include <optional>
#include <stdexcept>

namespace vemora {

class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace users {

bool any(Session& s);
std::vector<User> list(Session& s);
// The first run: user 1, "MANAGER", with the given password.
void createManager(Session& s, const std::string& password);
// The user whose name and password match, or nothing.
std::optional<User> login(Session& s, const std::string& name, const std::string& password);
// Makes `u` the session's user: his id, name and rights (`duserid`, `dusername`,
// `dalowedit` ...). The login is the only caller.
void applyToSession(Session& s, const User& u);

// Manager only: new users, rights, and a new password for a user who forgot his.
int64_t add(Session& s, const std::string& name, const std::string& password, const Rights& r);
void setRights(Session& s, int64_t userId, const Rights& r);
void resetPassword(Session& s, int64_t userId, const std::string& password);
// Any user, for himself, with his current password.
void changeOwnPassword(Session& s, const std::string& current, const std::string& next);

}  // namespace users
}  // namespace vemora
