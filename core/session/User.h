// Who runs the program and what he may do: the user as the login found him in the user
// table, with his rights. The session holds it; published values never write it.
#pragma once

#include <cstdint>
#include <string>

namespace vemora {

struct Rights {
    bool allowEdit = true;         // dalowedit
    bool allowDelete = true;       // dalowdel
    bool restrictPicture = false;  // drestrictpic
    bool allowAuth = true;         // dalowauth
    bool allowDiscount = true;     // dalowdis
    bool lock = true;              // dlock
};

struct User {
    int64_t id = 0;
    std::string name;
    Rights rights;
};

}  // namespace vemora
