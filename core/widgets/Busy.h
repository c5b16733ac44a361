// Long work off the interface thread: while it runs the clerk sees the busy cursor and the
// screens keep painting, and what he types or clicks waits until it is done. The work may
// still ask the interface thread to show a dialog (a scanner's settings); that one takes input.
#pragma once

#include <functional>

namespace vemora::widgets {

// Runs `work` on a thread of its own and returns when it is done; an exception it throws is
// thrown here. Without an interface (no application) it runs here and now.
void runBusy(const std::function<void()>& work);

}  // namespace vemora::widgets
