#pragma once

// Private to platform/: lets tests stand in for a clipboard another program holds open.

namespace tablyx::platform {

// While true, every write fails as when the clipboard cannot be opened.
bool& ClipboardRefusesWrites();

}  // namespace tablyx::platform
