// The first failure of a record's check before a save: the clerk is told why and the field at
// fault is named, for the screen to put the focus on it. It answers false, the check's answer:
//     forms::Refuse refuse{session(), focus};
//     if (...) return refuse("Give the date.", "dt");
#pragma once

#include "session/Session.h"

#include <string>

namespace vemora::forms {

struct Refuse {
    Session& session;
    std::string& focus;

    bool operator()(const std::string& message, const std::string& field) const
    {
        session.msgbox(message, mb::IconExclamation);
        focus = field;
        return false;
    }
};

}  // namespace vemora::forms
