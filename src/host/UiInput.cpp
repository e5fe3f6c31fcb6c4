#include "host/UiInput.h"

namespace host {

void dispatchUiInput(Scene&) {}

}  // namespace host
