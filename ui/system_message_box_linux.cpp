#include "ui/system_message_box.h"

namespace ui {

bool ShowSystemBox(const BoxRequest &) { return false; }

}  // namespace ui
