#pragma once

#include "platform/notifications/notifications.hpp"

namespace orlimar {

// Hands it to the desktop's notify-send, with no shell between. Logs a warning if there is none.
void ShowOnDesktop(const LocalNotification& notification);

}  // namespace orlimar
