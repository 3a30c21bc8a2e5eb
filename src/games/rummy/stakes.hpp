#pragma once

namespace orlimar::rummy {

// Whether the wallet holds an ante. If not, the person is told so and sent to the lobby.
bool AdmitToTable();
// A new table, for a new ante; the pot of this one is lost.
void RestartTable();

}  // namespace orlimar::rummy
