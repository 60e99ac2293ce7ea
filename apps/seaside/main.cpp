#include "engine/core/application.h"
int main() { return 0; }
