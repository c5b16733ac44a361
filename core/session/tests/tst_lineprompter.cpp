// A run without a window tells each message on one line and answers with the default button.
#include "session/LinePrompter.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vemora;

TEST(LinePrompter, EachMessageIsOneLineAndTheDefaultButtonAnswers)
{
    std::ostringstream out;
    LinePrompter p("backup", out);
    // Two blanks inside a line stay as they are; only line breaks are folded.
    EXPECT_EQ(p.message("Over  RoboCopy", mb::Ok, "backup"), mb::ResultOk);
    // A run of line breaks becomes one blank, so the empty line between the sentences leaves no
    // gap. Without button flags the answer is OK.
    EXPECT_EQ(p.message("The folder /x does not exist.\n\nNothing was copied.", mb::IconStop,
                        "backup"),
              mb::ResultOk);
    EXPECT_EQ(p.message("Copied.\nThe date was not stamped.", mb::IconExclamation, "t"),
              mb::ResultOk);
    // The first button, Yes, is the default; Default2 moves it to No, and the printed line is the
    // same for both.
    EXPECT_EQ(p.message("Replace?", mb::YesNo | mb::IconQuestion, "t"), mb::ResultYes);
    EXPECT_EQ(p.message("Replace?", mb::YesNo | mb::Default2, "t"), mb::ResultNo);
    EXPECT_EQ(out.str(), "backup: Over  RoboCopy\n"
                         "backup: error: The folder /x does not exist. Nothing was copied.\n"
                         "backup: warning: Copied. The date was not stamped.\n"
                         "backup: Replace?\n"
                         "backup: Replace?\n");
}
