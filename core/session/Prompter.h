// Everything a procedure must ask or tell the clerk goes through a Prompter, so that
// procedures never open windows and tests can answer with a script.
#pragma once

#include "db/Cursor.h"

#include <deque>
#include <string>
#include <vector>

namespace vemora {

// Message box types and results as the screens use them (Windows codes).
namespace mb {
constexpr int Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
              RetryCancel = 5;
constexpr int IconStop = 16, IconQuestion = 32, IconExclamation = 48, IconInformation = 64;
constexpr int Default2 = 256, Default3 = 512;
constexpr int ResultOk = 1, ResultCancel = 2, ResultAbort = 3, ResultRetry = 4, ResultIgnore = 5,
              ResultYes = 6, ResultNo = 7;
// The result of the default button of a box of that type (the first, or the second with
// Default2 on a Yes/No box): what a box answers when nobody is there to press a button.
int defaultResult(int type);
}  // namespace mb

class Prompter {
public:
    virtual ~Prompter() = default;
    // A message box; returns the result code of the button pressed.
    virtual int message(const std::string& text, int type, const std::string& title) = 0;
    // A passing note that needs no answer ("LOADING ", "Checking Data...").
    virtual void note(const std::string& text) = 0;
    // A list of rows to move in; returns the row left on, or -1 when there is none.
    virtual int chooseRow(const std::string& title, const db::Cursor& rows, int start) = 0;
    // How far long work has come: `done` of `total` (a total of 0: busy, no measure). Called
    // often; a window shows a bar and keeps painting.
    virtual void progress(const std::string& what, int64_t done, int64_t total) {}
    // `getvalue`: one value asked in the window "Input", a caption and a remark over a box that
    // starts with `initial`; returns what the box holds when the clerk leaves it. A prompter
    // that cannot ask gives `initial` back, as a clerk leaving the box unchanged would.
    virtual Value input(const Value& initial, const std::string& caption,
                        const std::string& remark);
};

// Answers from a script and remembers what was shown; for tests and unattended runs.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        std::string text;
        int type;
        std::string title;
    };

    int message(const std::string& text, int type, const std::string& title) override;
    void note(const std::string& text) override { notes.push_back(text); }
    int chooseRow(const std::string& title, const db::Cursor& rows, int start) override;
    void progress(const std::string& what, int64_t done, int64_t total) override
    {
        progressShown.push_back({what, done, total});
    }
    Value input(const Value& initial, const std::string& caption,
                const std::string& remark) override;

    struct Asked {
        Value initial;
        std::string caption, remark;
    };

    struct Progress {
        std::string what;
        int64_t done, total;
    };
    std::deque<int> answers;  // message results to give, in order; then the default button
    std::deque<int> rowChoices;
    std::deque<Value> inputs;  // values typed at the input window, in order; then `initial`
    std::vector<Shown> shown;
    std::vector<Asked> asked;
    std::vector<std::string> notes;
    std::vector<Progress> progressShown;
};

}  // namespace vemora
