#include "game/customers/order_stage.h"

namespace seaside::OrderStage {
namespace {
constinit Reader installed = nullptr;  // constant-initialised: safe to set from a static initialiser
}  // namespace

void InstallReader(Reader reader) { installed = reader; }
int Current() { return installed ? installed() : 0; }

}  // namespace seaside::OrderStage
