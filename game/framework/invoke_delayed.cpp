#include "game/framework/invoke_delayed.h"

#include "game/framework/velto_logger.h"

namespace seaside::detail {

void ReportMissingDelayedCallOwner() {
    VeltoLogger::Error("InvokeDelayed needs a component to run on; the call is skipped");
}

}  // namespace seaside::detail
