/*
 * Supplies answers when no clerk is asked. The scripted prompter takes them from the front of its
 * queues and, once a queue is empty, falls back to the default button, the initial value or the
 * starting row.
 */
#include "session/Prompter.h"

namespace vemora {

int mb::defaultResult(int type)
{
    // The low four bits are the button set: 4 + 32 + 256 = 292, and 292 & 15 = 4, a Yes/No box,
    // where Default2 makes the answer No.
    switch (type & 0x0f) {  // the first button
    case OkCancel: return ResultOk;
    case AbortRetryIgnore: return ResultAbort;
    case YesNoCancel:
    case YesNo: return (type & Default2) ? ResultNo : ResultYes;
    case RetryCancel: return ResultRetry;
    default: return ResultOk;
    }
}

int ScriptedPrompter::message(const std::string& text, int type, const std::string& title)
{
    shown.push_back({text, type, title});
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    return mb::defaultResult(type);
}

Value Prompter::input(const Value& initial, const std::string&, const std::string&)
{
    return initial;
}

Value ScriptedPrompter::input(const Value& initial, const std::string& caption,
                              const std::string& remark)
{
    asked.push_back({initial, caption, remark});
    if (inputs.empty())
        return initial;
    Value v = std::move(inputs.front());
    inputs.pop_front();
    return v;
}

// A scripted row is returned as it stands, without a look at the rows.
int ScriptedPrompter::chooseRow(const std::string&, const db::Cursor& rows, int start)
{
    if (!rowChoices.empty()) {
        int r = rowChoices.front();
        rowChoices.pop_front();
        return r;
    }
    return rows.empty() ? -1 : start;
}

}  // namespace vemora
