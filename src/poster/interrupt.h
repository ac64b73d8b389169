// Ctrl+C (SIGINT), SIGTERM and SIGHUP (a closed terminal, an ended remote
// job) as a request to stop cleanly: the run notices it between steps,
// removes what it left unfinished and ends.
#pragma once

namespace interrupt {

void catch_stop_signals();  // without restarting calls, so a waiting read returns
bool requested();

}  // namespace interrupt
