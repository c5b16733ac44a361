/*
 * Leaves a "MULTIDAY" run with nothing beyond the globals that prepareRun published.
 */
#include "dialogs/Multiday.h"

namespace vemora::dialogs {

void multiday(Session&) {}

}  // namespace vemora::dialogs
