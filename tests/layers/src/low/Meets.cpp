#include "high/Meet.h"
#include "low/Low.h"
