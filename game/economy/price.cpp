/*
 * Registers the price fields and holds the logging branch of CanAfford.
 */
#include "game/economy/price.h"

#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(Price) {
    t.Field("_resource", &Price::_resource).Field("_amount", &Price::_amount);
}

// Returns false so that CanAfford can log and refuse in one expression.
bool Price::ReportMissingResource() const {
    VeltoLogger::Error("Price of " + std::to_string(_amount) + " has no resource!");
    return false;
}

}  // namespace seaside
