// Programs run at the same moment, as clerks on several computers would run them: for tests
// that show what two runs at once do to shared data.
#pragma once

#include <string>
#include <vector>

namespace vemora::testkit {

// Starts `program` once for each argument list, all at once, each in a process of its own,
// and waits for all of them; true when every one ended with status 0.
bool runTogether(const std::string& program, const std::vector<std::vector<std::string>>& args);

}  // namespace vemora::testkit
