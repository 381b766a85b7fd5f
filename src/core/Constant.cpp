#include "core/Constant.h"
