#pragma once

#include "app/Singletons.h"

namespace testing_support {

// Every process-wide singleton dropped: the next use starts as a new process would.
inline void resetSession() { app::resetSingletons(); }

}  // namespace testing_support
