// The prompter of a run without a window (a scheduled run, a run from a terminal): every
// message becomes one line on a stream, standard error by default, and every question is
// answered with its default button. The program's exit status tells how the run ended.
#pragma once

#include "session/Prompter.h"

#include <iosfwd>
#include <string>

namespace vemora {

class LinePrompter : public Prompter {
public:
    // Lines begin with `program` and ": ".
    explicit LinePrompter(std::string program);
    LinePrompter(std::string program, std::ostream& out);

    int message(const std::string& text, int type, const std::string& title) override;
    void note(const std::string&) override {}
    int chooseRow(const std::string& title, const db::Cursor& rows, int start) override;

    // The line of a message: the program, "error: " or "warning: " for a stop or an
    // exclamation icon, and the text with its line breaks joined by blanks.
    static std::string line(const std::string& program, const std::string& text, int type);

private:
    std::string m_program;
    std::ostream& m_out;
};

}  // namespace vemora
